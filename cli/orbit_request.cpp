// Entering a request into a fresh form, checking each input as it goes in.
#include "orbit_request.h"

#include "form/field_notices.h"

#include "form/controls.h"
#include "form/form_model.h"
#include "form/orbit_fields.h"
#include "number/float_fault.h"

namespace cli {
namespace {

using Refusal = std::optional<std::string>;

// The controls that give the outputs, in outputNames()' order.
const std::vector<const form::Control *> &outputControls() {
    // Built on the first call and kept for the rest of the run. The list holds pointers into the
    // table that form::controls() gives, so that table must stay in place.
    static const std::vector<const form::Control *> shown = [] {
        std::vector<const form::Control *> controls;
        using Kind = form::ControlKind;
        // One pass over the table for each kind groups the outputs by kind and keeps the table's
        // order within each. A control with no output name is left out.
        for (const Kind kind : {Kind::Result, Kind::Text, Kind::Details}) {
            for (const form::Control &c : form::controls()) {
                if (c.kind == kind && !c.output.empty()) controls.push_back(&c);
            }
        }
        return controls;
    }();
    return shown;
}

constexpr std::string_view kMjdMark = "MJD ";

}  // namespace

const std::vector<OutputName> &outputNames() {
    static const std::vector<OutputName> names = [] {
        std::vector<OutputName> all;
        for (const form::Control *c : outputControls()) {
            // The epoch is a Text control but counts as a number, because runOrbit cuts its "MJD "
            // mark off.
            const OutputForm form =
                c->kind == form::ControlKind::Details ? OutputForm::Lines
                : c->kind == form::ControlKind::Result || c->text == &form::OrbitFields::epochText
                    ? OutputForm::Number
                    : OutputForm::Text;
            all.push_back({c->output, form});
        }
        return all;
    }();
    return names;
}

const std::string *outputText(const OrbitOutcome &outcome, std::string_view name) {
    const std::vector<OutputName> &names = outputNames();
    // Names and texts pair by index. The second bound matters for an outcome with no texts yet,
    // such as a new one whose run was refused: the answer is then nullptr.
    for (std::size_t i = 0; i < names.size() && i < outcome.texts.size(); ++i) {
        if (names[i].name == name) return &outcome.texts[i];
    }
    return nullptr;
}

std::optional<std::string> enterRequest(form::FormModel &form, const OrbitRequest &request,
                                        const RunSettings &settings,
                                        std::vector<std::string> &notes) {
    form.start(settings.today, settings.now);
    const form::EntryRules rules{
        .clamp = settings.clamp, .separator = settings.separator, .prefix = settings.optionPrefix};
    form::EntryResult entered = form::enterStrictly(form, request, rules);
    // Notes are added even when the request is refused, and earlier ones stay, so a caller reusing
    // the vector clears it first.
    notes.insert(notes.end(), entered.notes.begin(), entered.notes.end());
    return entered.refusal;
}

void runOrbit(const OrbitRequest &request, const RunSettings &settings, OrbitOutcome &outcome) {
    outcome.status = 0;
    outcome.error.clear();
    outcome.notes.clear();
    outcome.warnings.clear();
    form::FormModel form(settings.separator);
    Refusal refused;
    // The inputs go in as one group: the chain runs once, at its end.
    const std::string fault = number::faultSentenceOf([&] {
        form.actTogether([&] { refused = enterRequest(form, request, settings, outcome.notes); });
    });
    // Refusal is tested before the fault, so status 2 wins if both are set. Both early returns
    // leave texts as the last run left them; read them only when status is 0.
    if (refused) {
        outcome.status = 2;
        outcome.error = std::move(*refused);
        return;
    }
    if (!fault.empty()) {
        outcome.status = 1;
        outcome.error = fault;
        return;
    }
    outcome.warnings = form::orbitWarnings(form);
    // Into the texts of the last run, whose room they reuse.
    const form::OrbitFields &f = form.fields();
    const std::vector<const form::Control *> &controls = outputControls();
    // Resizing to the same count keeps each string and its storage, which the assign below fills
    // again.
    outcome.texts.resize(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const form::Control &c = *controls[i];
        // A control with no result member is read through its text member, so an output control
        // needs one of the two.
        if (c.result != nullptr) {
            outcome.texts[i] = (f.*c.result).displayText();
            continue;
        }
        std::string_view text = (f.*c.text).text();
        // "MJD 60000.5" becomes "60000.5". A text shorter than the mark, even an empty one, just
        // fails the comparison, as substr stops at its end.
        if (text.substr(0, kMjdMark.size()) == kMjdMark) text.remove_prefix(kMjdMark.size());
        outcome.texts[i].assign(text);
    }
}

OrbitOutcome runOrbit(const OrbitRequest &request, const RunSettings &settings) {
    OrbitOutcome outcome;
    runOrbit(request, settings, outcome);
    return outcome;
}

}  // namespace cli
