// A read-only multi-line box for an apsis state text: a tab stop that Tab
// leaves, that announces each entry of the focus from another control, and
// whose copy is the plain lines shown.
#pragma once

#include <QPlainTextEdit>

class DetailBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit DetailBox(QWidget *parent);

    void mirror(const std::string &text);

Q_SIGNALS:
    // The focus came in from another control, by Tab or by the mouse. For a
    // left click it is raised once the click is over (its release places the
    // cursor), so a selection made by the handler stays; for any other button
    // at once, so that the context menu that button opens can copy it.
    void entered();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    void announceMouseEntry();
    void hideInactiveSelection();

    bool enteredByMouse_ = false;
};
