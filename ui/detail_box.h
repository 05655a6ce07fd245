// A read-only multi-line box for an apsis state text: a tab stop that Tab
// leaves, and that announces each entry of the focus from another control.
#pragma once

#include <QPlainTextEdit>

class DetailBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit DetailBox(QWidget *parent);

    void mirror(const std::string &text);

Q_SIGNALS:
    // The focus came in from another control, by Tab or by the mouse. For a
    // click it is raised once the click is over (its release places the
    // cursor), so a selection made by the handler stays.
    void entered();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool enteredByMouse_ = false;
};
