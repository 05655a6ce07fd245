// Random sequences of user actions on the headless form: typed and pasted
// texts of any bytes (megabyte-long ones too), steps, leaves, body choices,
// sense toggles, picker edits and Now at any instant from 1601 to 9999. After
// each action: a fault is one of the three messages, and with every input
// inside its bounds a recalculation raises none and every result is finite.
#include <cmath>
#include <cstring>

#include "fuzz_input.h"
#include "number/float_fault.h"
#include "orbit/form_model.h"

namespace {

using orbit::FormModel;
using orbit::NumericField;
using orbit::OrbitFields;

NumericField &inputAt(OrbitFields &f, int i) {
    NumericField *fields[] = {&f.rMass, &f.rRadius, &f.PeriAlt, &f.ApoAlt, &f.Lat, &f.Lon};
    return *fields[i];
}

bool allInputsInBounds(OrbitFields &f) {
    for (int i = 0; i < 6; ++i) {
        const NumericField &field = inputAt(f, i);
        const orbit::Extended v = field.read();
        if (v < field.lower() || v > field.upper()) return false;
    }
    return true;
}

bool knownMessage(const char *message) {
    return std::strcmp(message, orbit::kInvalidOperationMessage) == 0 ||
           std::strcmp(message, orbit::kDivisionByZeroMessage) == 0 ||
           std::strcmp(message, orbit::kOverflowMessage) == 0;
}

orbit::CivilDate anyDate(FuzzInput &in) {
    const int year = static_cast<int>(in.range(1601, 9999));
    const int month = static_cast<int>(in.range(1, 12));
    const int day = static_cast<int>(in.range(1, 28));
    return {year, month, day};
}

orbit::TimeOfDay anyTime(FuzzInput &in) {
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
    OrbitFields &f = form.fields();
    const std::uint8_t op = in.byte() % 10;
    NumericField &field = inputAt(f, static_cast<int>(in.byte() % 6));
    switch (op) {
        case 0:
        case 1:
            field.setText(anyText(in));
            break;
        case 2:
            field.setText(field.text() + static_cast<char>(in.byte()));  // one typed key
            break;
        case 3:
            field.stepUp();
            break;
        case 4:
            field.stepDown();
            break;
        case 5:
            field.leave();
            break;
        case 6:
            form.selectBody(static_cast<int>(in.byte() % orbit::kBodyCount));
            break;
        case 7:
            form.toggleRetrograde();
            break;
        case 8:
            form.btnNowClick(anyDate(in), anyTime(in));
            break;
        default:
            if (in.byte() % 2 == 0) {
                form.setDateByUser(orbit::dateValueOf(anyDate(in)));
            } else {
                form.setTimeByUser(orbit::timePickerValueOf(anyTime(in)));
            }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput in(data, size);
    FormModel form(in.byte() % 2 == 0 ? '.' : ',');
    form.FormCreate({2024, 5, 1}, {10, 30, 15, 123});
    for (int step = 0; step < 64 && !in.empty(); ++step) {
        try {
            apply(form, in);
        } catch (const orbit::FloatingPointFault &fault) {
            FUZZ_CHECK(knownMessage(fault.what()), "message [%s]", fault.what());
        }
        FUZZ_CHECK(!form.FLoadingBody, "the body flag stayed set");
        OrbitFields &f = form.fields();
        if (!allInputsInBounds(f)) continue;
        try {
            form.Recalculate();
        } catch (const orbit::FloatingPointFault &fault) {
            FUZZ_CHECK(false,
                       "fault [%s] with mass [%s] radius [%s] alt [%s]/[%s] lat [%s] lon [%s]",
                       fault.what(), f.rMass.text().c_str(), f.rRadius.text().c_str(),
                       f.PeriAlt.text().c_str(), f.ApoAlt.text().c_str(), f.Lat.text().c_str(),
                       f.Lon.text().c_str());
        }
        for (const orbit::ResultField *r :
             {&f.PeriRad, &f.ApoRad, &f.SemiMajor, &f.Eccen, &f.Energy, &f.Period, &f.p, &f.h,
              &f.PeriVel, &f.ApoVel}) {
            FUZZ_CHECK(r->heldValue().isFinite(), "result not finite");
        }
    }
    return 0;
}
