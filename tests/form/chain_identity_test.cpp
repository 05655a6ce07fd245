// A million seeded user actions on the headless form, in and out of bounds and
// faults included, digested text by text. The expected digests were recorded
// from the build that computed on the x87 extended type, so every processor
// that passes shows exactly the texts that build showed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "form/form_model.h"
#include "number/float_fault.h"
#include "support/digest.h"
#include "support/seeded.h"

namespace form {
namespace {

// One draw per digit, most significant first. Leading zeros stay, as in "007", and a count of 0
// gives an empty text without a draw.
std::string digits(Seeded &rng, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s.push_back(static_cast<char>('0' + rng.range(0, 9)));
    return s;
}

// A text a user might type or paste into a field: plain numbers of every size
// and sign, decimals in either separator, exponents near the parse's limits,
// long mantissas, and junk. Each draw is a statement of its own, so that the
// stream does not depend on the order a compiler evaluates operands in.
std::string anyText(Seeded &rng, char separator) {
    const char other = separator == '.' ? ',' : '.';
    const char sep = rng.chance(90) ? separator : other;
    // The plus is drawn only when the minus was not, so the number of draws depends on the path
    // taken. Adding, dropping or reordering a draw shifts what every later action gets, and the
    // recorded digests no longer apply.
    std::string text = rng.chance(25) ? "-" : (rng.chance(5) ? "+" : "");
    const auto append = [&text](const std::string &part) { text += part; };
    switch (rng.range(0, 9)) {
        case 0:
        case 1:
            append(std::to_string(rng.range(0, 999)));
            break;
        case 2:
            append(std::to_string(rng.range(0, 2000000000)));
            break;
        case 3:
            append(digits(rng, static_cast<int>(rng.range(1, 4))));
            text += sep;
            // The fraction may have no digits, which leaves a text ending in its separator, such
            // as "12.".
            append(digits(rng, static_cast<int>(rng.range(0, 6))));
            break;
        case 4:
            append(digits(rng, static_cast<int>(rng.range(1, 3))));
            text += sep;
            append(digits(rng, static_cast<int>(rng.range(0, 3))));
            text += rng.chance(50) ? 'e' : 'E';
            if (rng.chance(50)) text += '-';
            // With its sign drawn just before, the exponent reaches 520 either way, past what a
            // double holds (about 308 upwards): "7.25E-400" is one such text.
            append(std::to_string(rng.range(0, 520)));
            break;
        case 5:
            // Any 18 digits fit a signed 64-bit integer, while 20 or more may not, so whole parts
            // fall on both sides of that bound.
            append(digits(rng, static_cast<int>(rng.range(18, 40))));
            if (rng.chance(50)) {
                text += sep;
                append(digits(rng, 12));
            }
            break;
        case 6:
            text += '0';
            text += sep;
            append("000");
            append(digits(rng, static_cast<int>(rng.range(1, 25))));
            break;
        case 7: {
            constexpr std::string_view junk = "0123456789+-.,eE $xXa ";
            // Junk replaces the sign drawn above instead of following it. A length of 0 leaves the
            // text empty, so clearing a field is among the actions too.
            text.clear();
            const auto length = rng.range(0, 8);
            for (std::int64_t i = 0; i < length; ++i) {
                text.push_back(junk[static_cast<std::size_t>(rng.range(0, junk.size() - 1))]);
            }
            break;
        }
        case 8:
            // This return drops the sign, so the bare zero is always "0"; the longer form below
            // keeps it and can give "-0.0".
            if (rng.chance(50)) return "0";
            text += '0';
            text += sep;
            text += '0';
            break;
        default:
            append(std::to_string(rng.range(0, 99)));
            text += sep;
            append(digits(rng, 2));
            break;
    }
    return text;
}

// The array is local but holds pointers into f, so the reference returned lives as long as f does.
// The index is not checked and must be 0 to 5.
NumericField &inputAt(OrbitFields &f, std::int64_t i) {
    NumericField *fields[] = {&f.rMass, &f.rRadius, &f.PeriAlt, &f.ApoAlt, &f.Lat, &f.Lon};
    return *fields[i];
}

// Days stop at 28 so that every month has the day drawn, February included. Braces evaluate their
// items left to right, so year, month and day are drawn in that order; as plain function arguments
// their order would be open.
orbit::time::CivilDate anyDate(Seeded &rng) {
    return {static_cast<int>(rng.range(1601, 9999)), static_cast<int>(rng.range(1, 12)),
            static_cast<int>(rng.range(1, 28))};
}

orbit::time::TimeOfDay anyTime(Seeded &rng) {
    return {static_cast<int>(rng.range(0, 23)), static_cast<int>(rng.range(0, 59)),
            static_cast<int>(rng.range(0, 59)), static_cast<int>(rng.range(0, 999))};
}

// One user action; a fault comes back as its message.
std::string act(FormModel &form, Seeded &rng) {
    OrbitFields &f = form.fields();
    // The field is drawn before the action, and also for actions that use no field, so each action
    // starts with the same two draws.
    NumericField &field = inputAt(f, rng.range(0, 5));
    try {
        switch (rng.range(0, 19)) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4:
                field.setText(anyText(rng, form.decimalSeparator()));
                // The separator is asked of the form each time, since an earlier action may have
                // changed it.
                break;
            case 5:
            case 6: {
                constexpr std::string_view keys = "0123456789+-eE.,";
                const char key = keys[static_cast<std::size_t>(rng.range(0, keys.size() - 1))];
                // A typed key goes through the field's own filter and is appended only if
                // accepted, whereas the pasted texts above skip the filter.
                if (field.acceptsKey(static_cast<unsigned char>(key)))
                    field.setText(field.text() + key);
                break;
            }
            case 7:
                if (!field.text().empty())
                    field.setText(field.text().substr(0, field.text().size() - 1));
                break;
            case 8:
            case 9:
                field.stepUp();
                break;
            case 10:
            case 11:
                field.stepDown();
                break;
            case 12:
            case 13:
                field.leave();
                break;
            case 14:
            case 15:
                form.selectBody(static_cast<int>(rng.range(0, orbit::bodies::kBodyCount - 1)));
                break;
            case 16:
                form.toggleRetrograde();
                break;
            case 17:
                if (rng.chance(50)) {
                    form.setDate(anyDate(rng));
                } else {
                    form.setTime(anyTime(rng));
                }
                break;
            case 18: {
                // The date is drawn in a statement of its own because the order in which a call's
                // arguments are evaluated is not fixed; drawing both inside the call could swap
                // date and time between compilers.
                const orbit::time::CivilDate date = anyDate(rng);
                form.pressNow(date, anyTime(rng));
                break;
            }
            default:
                if (rng.chance(10)) {
                    form.changeDecimalSeparator(form.decimalSeparator() == '.' ? ',' : '.');
                } else {
                    form.Recalculate();
                }
                break;
        }
    } catch (const number::FloatingPointFault &fault) {
        // The form is kept as the fault left it, and the next action carries on from there. Other
        // exceptions are not caught here and fail the test.
        return fault.what();
    }
    return {};
}

// Everything the window shows, in a fixed order.
void addShown(Digest &digest, const FormModel &form) {
    const OrbitFields &f = form.fields();
    for (const NumericField *field :
         {&f.rMass, &f.rRadius, &f.PeriAlt, &f.ApoAlt, &f.Lat, &f.Lon}) {
        digest.add(field->text());
    }
    for (const ResultField *field : {&f.PeriRad, &f.ApoRad, &f.SemiMajor, &f.Eccen, &f.Energy,
                                     &f.Period, &f.p, &f.h, &f.PeriVel, &f.ApoVel}) {
        // The held and the displayed text are both digested, so a difference in either one changes
        // the digest.
        digest.add(field->heldText());
        digest.add(field->displayText());
    }
    digest.add(f.periodText.text());
    digest.add(f.epochText.text());
    digest.add(f.periDetails.text());
    digest.add(f.apoDetails.text());
    digest.add(form.itemIndex());
    digest.add(f.retrograde ? 1 : 0);
    // Date and time go in as whole calendar parts, down to the millisecond, not as the raw values
    // the form stores.
    const orbit::time::CivilDate date = orbit::time::dateOfValue(f.dateValue);
    const orbit::time::TimeOfDay time = orbit::time::timeOfValue(f.timeValue);
    for (const int part :
         {date.year, date.month, date.day, time.hour, time.minute, time.second, time.millisecond}) {
        digest.add(part);
    }
}

struct Checkpoint {
    // Counted from the start of the run, not from the previous checkpoint. Entries must ascend,
    // because the last one sets the length of the run and the test steps through them once.
    std::int64_t actions;
    std::uint64_t digest;
};

// Recorded on the x87 build (x86-64, long double arithmetic), seed 20261216.
constexpr Checkpoint kRecorded[] = {
    {10000, 0x8fdd3be9144dfbfeULL},
    {100000, 0x233da36c84fa796cULL},
    {1000000, 0x5bfba6ae26cd48ffULL},
};

TEST(ChainIdentity, a_million_seeded_actions_show_the_texts_of_the_x87_build) {
    FormModel form;
    // A fixed start date and time, not the clock's, keeps the shown texts the same from run to
    // run.
    form.start({2024, 5, 1}, {10, 30, 15, 123});
    Seeded rng(20261216);
    // The digest is never reset, so one differing text also spoils the later checkpoints. If 10000
    // passes and 100000 fails, the first difference lies in actions 10001 to 100000.
    Digest digest;
    std::int64_t faults = 0;
    const std::int64_t limit = kRecorded[std::size(kRecorded) - 1].actions;
    std::size_t next = 0;
    for (std::int64_t done = 1; done <= limit && next < std::size(kRecorded); ++done) {
        const std::string fault = act(form, rng);
        if (!fault.empty()) ++faults;
        // The message is added before the texts, so an action that faults on one build only is
        // seen even where the fields end up alike.
        digest.add(fault);
        addShown(digest, form);
        if (done == kRecorded[next].actions) {
            // Printed whether or not the check passes, with the digest written as the table writes
            // it.
            std::printf("after %lld actions (%lld faults): digest 0x%016llxULL\n",
                        static_cast<long long>(done), static_cast<long long>(faults),
                        static_cast<unsigned long long>(digest.value()));
            EXPECT_EQ(digest.value(), kRecorded[next].digest) << "after " << done << " actions";
            ++next;
        }
    }
    // Without this, a run in which no action faulted would say nothing about how faults are
    // handled.
    EXPECT_GT(faults, 0) << "the actions never reached a fault";
}

}  // namespace
}  // namespace form
