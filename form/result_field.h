// The result field: a computed value held at a fixed number of decimals. A
// read parses the held text, so later steps see the rounded value.
#pragma once

#include <string>

#include "number/number_text.h"

namespace form {

class ResultField {
public:
    // decimals is 0, 2, 3 or 6. The locale must outlive the field.
    ResultField(int decimals, const number::NumberLocale &locale);
    ResultField(const ResultField &) = delete;
    ResultField &operator=(const ResultField &) = delete;

    int decimals() const { return decimals_; }
    number::Extended heldValue() const { return value_; }
    // The text shown while focused; empty for a written zero.
    const std::string &heldText() const { return text_; }

    void write(number::Extended x);
    // Whether the last run wrote the field: a run marks every result stale
    // as it starts, and each write makes its field current again, so a run
    // that a fault ends leaves the results it did not reach stale.
    bool current() const { return current_; }
    void markStale() { current_ = false; }
    // No value: both texts empty (a read gives 0) until the next write.
    void clear();
    bool cleared() const { return cleared_; }
    // Parses the held text (empty reads 0) and keeps the result as the held value.
    number::Extended read();

    // The text shown while unfocused: the held value with exactly N decimals.
    std::string displayText() const;

private:
    int decimals_;
    number::Extended value_ = 0;
    std::string text_;
    bool readSinceWrite_ = false;
    bool cleared_ = false;
    bool current_ = true;  // the held value is already the held text's
    const number::NumberLocale *locale_;
};

}  // namespace form
