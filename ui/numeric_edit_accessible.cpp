// The numeric inputs' value interface, read from the field each time, so
// that the bounds the computation rewrites are told as they stand.
#include "numeric_edit_accessible.h"

#include <QLocale>

#include "form/numeric_field.h"
#include "numeric_edit.h"

NumericEditAccessible::NumericEditAccessible(NumericEdit *edit)
    : LineEditAccessible(edit, QAccessible::SpinBox) {}

const NumericEdit *NumericEditAccessible::numeric() const {
    // The constructor takes nothing but a NumericEdit, so this downcast holds without a check.
    return static_cast<const NumericEdit *>(widget());
}

void *NumericEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast picks the address of the value interface's own base. A plain this would lose its
    // type in the void pointer and be read as the wrong base.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface *>(this);
    return LineEditAccessible::interface_cast(type);
}

QVariant NumericEditAccessible::currentValue() const {
    return numeric()->spokenValue();
}

void NumericEditAccessible::setCurrentValue(const QVariant &value) {
    auto *edit = const_cast<NumericEdit *>(numeric());
    edit->selectAll();
    // insert() replaces the selection made just before, hence the order. Seventeen significant
    // digits are enough to bring back the same double.
    edit->insert(QLocale().toString(value.toDouble(), 'g', 17));
}

QVariant NumericEditAccessible::maximumValue() const {
    return nearestDouble(numeric()->field().upper());
}

QVariant NumericEditAccessible::minimumValue() const {
    return nearestDouble(numeric()->field().lower());
}

QVariant NumericEditAccessible::minimumStepSize() const {
    return nearestDouble(numeric()->field().step());
}
