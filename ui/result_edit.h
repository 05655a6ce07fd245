// The result widget: a read-only line edit mirroring one ResultField. Without
// the focus it shows the display pattern right-aligned; a click focuses it and
// shows the held text left-aligned, to select and copy.
#pragma once

#include <QLineEdit>

namespace form {
class ResultField;
}

class ResultEdit : public QLineEdit {
    Q_OBJECT

public:
    ResultEdit(const form::ResultField &field, QWidget *parent);

    void mirror();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    const form::ResultField &field_;
};
