// One orbit as the command line or a batch row asks for it: the texts of its
// inputs as given, entered into the form by the form's own rules for named
// inputs, strictly: refused where the window would correct them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/named_inputs.h"
#include "orbit/time/time_texts.h"

namespace cli {

// The form's named inputs, as a command line or a batch row gives them: a
// batch row names them as the form does (orbit::kInputNames, looked up with
// orbit::inputNamed), and the command line puts "--" before each.
using OrbitRequest = form::NamedInputs;

// How an output is written: a number (in JSON a number, with the window's
// digits), a text, or the two lines of a detail box.
enum class OutputForm { Number, Text, Lines };

struct OutputName {
    std::string_view name;  // the public name, as the control table gives it
    OutputForm form;
};

// What a run gives, in the window's order: the results, then the texts,
// then the detail boxes, each in the table's order.
const std::vector<OutputName> &outputNames();

struct RunSettings {
    char separator = '.';
    bool clamp = false;  // correct a value out of bounds as the window does, and say so
    bool quiet = false;  // leave the warnings off standard error
    orbit::time::CivilDate today{};
    orbit::time::TimeOfDay now{};
    std::string optionPrefix =
        "--";  // how a message names an input: "--peri", or "peri" in a batch
};

struct OrbitOutcome {
    int status = 0;                  // 0, 1 for a fault of the computation, 2 for input refused
    std::string error;               // why, for standard error
    std::vector<std::string> notes;  // what a clamp changed, for standard error
    // What the window warns of (lines that escape, a body's value rounded),
    // for standard error and the JSON's "warnings".
    std::vector<std::string> warnings;
    // The texts the window shows, in outputNames()' order: a number without
    // the epoch's "MJD ", empty where the window's box is; the lines with a
    // line break between them.
    std::vector<std::string> texts;
};

// The text of the output of that public name; nullptr for none.
const std::string *outputText(const OrbitOutcome &outcome, std::string_view name);

OrbitOutcome runOrbit(const OrbitRequest &request, const RunSettings &settings);
// The same into an outcome whose texts' room a batch reuses row after row.
void runOrbit(const OrbitRequest &request, const RunSettings &settings, OrbitOutcome &outcome);

// Starts the form at the run's clock and enters the request strictly, as
// runOrbit does, recalculating after each change as the window does: the
// refusal, if any; what a clamp changed goes to the notes.
std::optional<std::string> enterRequest(form::FormModel &form, const OrbitRequest &request,
                                        const RunSettings &settings,
                                        std::vector<std::string> &notes);

}  // namespace cli
