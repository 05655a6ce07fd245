// A drop-down list of fixed entries (the bodies, the frames) with no typing,
// that screen readers hear change. A wheel turns it only while it has the
// focus, and does not give it the focus.
#pragma once

#include <QComboBox>
#include <span>
#include <string_view>

class ChoiceList : public QComboBox {
    Q_OBJECT

public:
    ChoiceList(std::span<const std::string_view> entries, QWidget *parent);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
