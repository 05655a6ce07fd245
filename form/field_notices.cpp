// Notices from the control table's words and the field's state.
#include "field_notices.h"

#include "controls.h"
#include "form_model.h"

namespace orbit {
namespace {

// A number as it is read out: a minus sign, not a hyphen.
std::string spokenNumber(std::string text) {
    // Only a leading hyphen is replaced, so "-90.00" reads "−90.00" while a hyphen further in
    // stays. The text is taken by value, so the caller's string keeps its own sign.
    if (!text.empty() && text[0] == '-') text.replace(0, 1, "\u2212");
    return text;
}

// "100 km", "90.00 degrees", "0.001 × 10^23 kg".
std::string amount(const std::string &number, std::string_view unit) {
    std::string text = spokenNumber(number);
    if (unit.empty()) return text;
    // A unit that starts with a digit is itself a factor, so a times sign keeps it from reading as
    // a second number after the first.
    text += (unit[0] >= '0' && unit[0] <= '9') ? " \u00d7 " : " ";
    return text.append(unit);
}

// The field an input control shows; nullptr for any other control.
const NumericField *inputOf(const FormModel &form, const Control *control) {
    // The result points into the form's own fields and lives no longer than the form does.
    return control != nullptr && control->input != nullptr ? &(form.fields().*(control->input))
                                                           : nullptr;
}

}  // namespace

std::string emptyFieldPlaceholder(const NumericField &field) {
    return "empty: " + spokenNumber(field.valueText());
}

std::string faultCause(const FormModel &form, std::string_view control) {
    std::string cause;
    const Control *c = controlNamed(control);
    const NumericField *field = inputOf(form, c);
    // An unknown control, one that is no input, or a text that is not a number skips the
    // comparison, so the line then holds just the closing sentence.
    if (field != nullptr && field->parses()) {
        const Extended value = field->read();
        const std::string name(spokenNameIn(*c, form.fields().frame));
        const std::string typed = amount(field->text(), c->unit);
        // Both comparisons are strict, since leaving a field whose value equals a bound changes
        // nothing. With a lower bound of 100 and 50 typed, the sentence names 50 as the value and
        // 100 twice, as the bound and as what leaving the field takes.
        if (value < field->lower()) {
            const std::string least = amount(field->textOf(field->lower()), c->unit);
            cause = name + " " + typed + " is below " + std::string(c->lowest) + ", " + least +
                    "; leaving the field takes " + least + ". ";
        } else if (value > field->upper()) {
            const std::string most = amount(field->textOf(field->upper()), c->unit);
            cause = name + " " + typed + " is above " + most +
                    ", the most it takes; leaving the field takes " + most + ". ";
        }
    }
    // A cause found above already ends in a space, so the two sentences join without a further
    // one.
    return cause + "What this change did not reach is struck through until a change goes through.";
}

std::string rangeText(const FormModel &form, std::string_view control) {
    const Control *c = controlNamed(control);
    const NumericField *field = inputOf(form, c);
    if (field == nullptr) return {};
    // The unit is said once, after the upper bound; amount gives that bound the same minus sign as
    // the lower one gets here.
    return spokenNumber(field->textOf(field->lower())) + " to " +
           amount(field->textOf(field->upper()), c->unit);
}

std::string fieldNotice(const FormModel &form, std::string_view control, bool focused) {
    const Control *c = controlNamed(control);
    return c == nullptr ? std::string() : fieldNotice(form, *c, focused);
}

std::string fieldNotice(const FormModel &form, const Control &control, bool focused) {
    const Control *c = &control;
    const NumericField *field = inputOf(form, c);
    if (field == nullptr) return {};
    // A correction is told ahead of the warning below, so a field with both shows the correction.
    // The number comes from the field's current text, and toLower picks which of the control's two
    // reasons follows the colon.
    if (const auto &corrected = field->correction()) {
        std::string notice(spokenNameIn(*c, form.fields().frame));
        notice += " limited to " + amount(field->text(), c->unit);
        const std::string_view reason = corrected->toLower ? c->belowReason : c->aboveReason;
        if (!reason.empty()) notice.append(": ").append(reason);
        return notice + ".";
    }
    if (field->warns(focused)) {
        std::string notice = "Not a number: the orbit uses " + amount(field->valueText(), c->unit);
        if (!c->lowest.empty()) notice.append(" (").append(c->lowest).append(")");
        return notice + ".";
    }
    return {};
}

}  // namespace orbit
