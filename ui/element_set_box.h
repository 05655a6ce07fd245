// The element set's box: several lines a satellite's set is typed or pasted
// into, mirroring the form's text. Tab moves the focus on, as in every other
// field, and a user's edit is reported once per change.
#pragma once

#include <QPlainTextEdit>
#include <string>

class ElementSetBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ElementSetBox(QWidget *parent);

    // Shows the form's text when it differs from what is shown.
    void mirror(const std::string &text);

Q_SIGNALS:
    void userEdited(const QString &text);

private:
    bool mirroring_ = false;
};
