// What screen readers are told of a numeric input: a spin button whose
// value, least and greatest values are the field's, with its text as the
// single-line boxes tell theirs, so that stepping with Up and Down can be
// found and the value is read once, after the name.
#pragma once

#include "line_edit_accessible.h"

class NumericEdit;

class NumericEditAccessible : public LineEditAccessible, public QAccessibleValueInterface {
public:
    explicit NumericEditAccessible(NumericEdit *edit);

    void *interface_cast(QAccessible::InterfaceType type) override;

    // The value the orbit is computed with: a text that is not a number
    // counts as the lower bound, as the field reads it.
    QVariant currentValue() const override;
    // As if typed over the whole text.
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    const NumericEdit *numeric() const;
};
