// The body list: a drop-down list of the reference bodies, "Custom" first,
// with no typing, that screen readers hear change. A wheel turns it only
// while it has the focus, and does not give it the focus.
#pragma once

#include <QComboBox>

class BodyList : public QComboBox {
    Q_OBJECT

public:
    explicit BodyList(QWidget *parent);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
