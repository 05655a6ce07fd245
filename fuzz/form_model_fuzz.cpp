// Random sequences of user actions on the headless form: typed and pasted
// texts of any bytes (megabyte-long ones too), steps, leaves, body choices,
// sense toggles, picker edits and Now at any instant from 1601 to 9999. After
// each action: a fault is one of the three messages, and with every input
// inside its bounds a recalculation raises none and every result is finite.
#include <string>
#include <string_view>
#include <vector>

#include "form/form_model.h"
#include "fuzz_input.h"
#include "number/float_fault.h"

namespace {

using form::FormModel;
using form::NumericField;
using form::OrbitFields;

// The input fields' controls, as the table names them.
std::vector<std::string_view> inputControls() {
    std::vector<std::string_view> names;
    for (const form::Control &c : form::controls()) {
        if (c.kind == form::ControlKind::Input) names.push_back(c.name);
    }
    return names;
}
const std::vector<std::string_view> kInputs = inputControls();

bool allInputsInBounds(FormModel &form) {
    for (const std::string_view name : kInputs) {
        const NumericField &field = *form.input(name);
        const number::Extended v = field.read();
        if (v < field.lower() || v > field.upper()) return false;
    }
    return true;
}

bool knownSentence(const std::string &sentence) {
    for (const char *message : {number::kInvalidOperationMessage, number::kDivisionByZeroMessage,
                                number::kOverflowMessage}) {
        if (sentence == number::withFullStop(message)) return true;
    }
    return false;
}

orbit::time::CivilDate anyDate(FuzzInput &in) {
    const int year = static_cast<int>(in.range(1601, 9999));
    const int month = static_cast<int>(in.range(1, 12));
    const int day = static_cast<int>(in.range(1, 28));
    return {year, month, day};
}

orbit::time::TimeOfDay anyTime(FuzzInput &in) {
    return {static_cast<int>(in.range(0, 23)), static_cast<int>(in.range(0, 59)),
            static_cast<int>(in.range(0, 59)), static_cast<int>(in.range(0, 999))};
}

std::string anyText(FuzzInput &in) {
    std::string text = in.text(24);
    if (in.byte() == 0xA5) {
        // Now and then a megabyte of it, as a paste might bring.
        std::string big;
        big.reserve(1 << 20);
        while (big.size() < (1u << 20)) big += text.empty() ? std::string("9") : text;
        return big;
    }
    return text;
}

void apply(FormModel &form, FuzzInput &in) {
    const std::uint8_t op = in.byte() % 10;
    const std::string_view control = kInputs[in.byte() % kInputs.size()];
    switch (op) {
        case 0:
        case 1:
            form.editText(control, anyText(in));
            break;
        case 2:
            form.editText(control, form.input(control)->text() + static_cast<char>(in.byte()));
            break;  // one typed key
        case 3:
            form.step(control, +1);
            break;
        case 4:
            form.step(control, -1);
            break;
        case 5:
            form.leave(control);
            break;
        case 6:
            form.selectBody(static_cast<int>(in.byte() % orbit::bodies::kBodyCount));
            break;
        case 7:
            form.toggleRetrograde();
            break;
        case 8:
            form.pressNow(anyDate(in), anyTime(in));
            break;
        default:
            if (in.byte() % 2 == 0) {
                form.setDate(anyDate(in));
            } else {
                form.setTime(anyTime(in));
            }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput in(data, size);
    FormModel form(in.byte() % 2 == 0 ? '.' : ',');
    form.start({2024, 5, 1}, {10, 30, 15, 123});
    for (int step = 0; step < 64 && !in.empty(); ++step) {
        const std::string fault = number::faultSentenceOf([&] { apply(form, in); });
        FUZZ_CHECK(fault.empty() || knownSentence(fault), "fault [%s]", fault.c_str());
        FUZZ_CHECK(!form.loadingBody(), "the body flag stayed set");
        const OrbitFields &f = form.fields();
        if (!allInputsInBounds(form)) continue;
        const std::string inBounds = number::faultSentenceOf([&] { form.Recalculate(); });
        FUZZ_CHECK(inBounds.empty(),
                   "fault [%s] with mass [%s] radius [%s] alt [%s]/[%s] lat [%s] lon [%s]",
                   inBounds.c_str(), f.rMass.text().c_str(), f.rRadius.text().c_str(),
                   f.PeriAlt.text().c_str(), f.ApoAlt.text().c_str(), f.Lat.text().c_str(),
                   f.Lon.text().c_str());
        for (const form::Control &c : form::controls()) {
            if (c.result != nullptr)
                FUZZ_CHECK(form.result(c.name)->heldValue().isFinite(), "%s not finite",
                           std::string(c.name).c_str());
        }
    }
    return 0;
}
