// A drop-down list of fixed entries (the bodies, the frames) with no typing,
// that screen readers hear change. A wheel turns it only while it has the
// focus, and does not give it the focus.
#pragma once

#include <QComboBox>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ChoiceList : public QComboBox {
    Q_OBJECT

public:
    ChoiceList(std::span<const std::string_view> entries, QWidget *parent);

    // Entries that follow the form (a catalogue's satellites), shown anew
    // when they change.
    void setEntries(const std::vector<std::string> &entries);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
