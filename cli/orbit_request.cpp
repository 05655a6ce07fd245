// Entering a request into a fresh form, checking each input as it goes in.
#include "orbit_request.h"

#include "form/controls.h"
#include "form/form_model.h"
#include "form/orbit_fields.h"

namespace cli {
namespace {

// Two-line texts (a detail box's) on one line, joined by " / ".
std::string oneLine(std::string text) {
    // The search resumes where the replacement was put, which holds no line break, so the loop
    // moves on: "a\nb" becomes "a / b".
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
        text.replace(at, 1, " / ");
    return text;
}

using Refusal = std::optional<std::string>;

}  // namespace

// Built on the first call and kept for the rest of the run; the views point at the names in the
// control table.
const std::vector<std::string_view> &shownControls() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> shown;
        using Kind = orbit::ControlKind;
        // The outer loop goes over the kinds, so all results precede all texts, whatever their
        // places in the table.
        for (const Kind kind : {Kind::Result, Kind::Text, Kind::Details}) {
            for (const orbit::Control &c : orbit::controls()) {
                if (c.kind == kind) shown.push_back(c.name);
            }
        }
        return shown;
    }();
    return names;
}

std::optional<std::string> enterRequest(orbit::FormModel &form, const OrbitRequest &request,
                                        const RunSettings &settings,
                                        std::vector<std::string> &notes) {
    form.start(settings.today, settings.now);
    const orbit::EntryRules rules{
        .clamp = settings.clamp, .separator = settings.separator, .prefix = settings.optionPrefix};
    orbit::EntryResult entered = orbit::enterStrictly(form, request, rules);
    // Copied before the refusal is returned, so notes on values already clamped survive a later
    // refusal.
    notes.insert(notes.end(), entered.notes.begin(), entered.notes.end());
    return entered.refusal;
}

OrbitOutcome runOrbit(const OrbitRequest &request, const RunSettings &settings) {
    OrbitOutcome outcome;
    orbit::FormModel form(settings.separator);
    Refusal refused;
    // The inputs go in as one group: the chain runs once, at its end.
    const std::string fault = orbit::faultSentenceOf([&] {
        form.actTogether([&] { refused = enterRequest(form, request, settings, outcome.notes); });
    });
    // A refusal outranks a fault: the input is answered with status 2 even if the calculation
    // failed as well. In both cases the texts stay empty.
    if (refused) {
        outcome.status = 2;
        outcome.error = std::move(*refused);
        return outcome;
    }
    if (!fault.empty()) {
        outcome.status = 1;
        outcome.error = fault;
        return outcome;
    }

    for (const std::string_view name : shownControls()) {
        // A name that is no result belongs to a text or a detail box, the only other kinds listed,
        // so its text is looked up instead.
        if (const orbit::ResultField *result = form.result(name)) {
            outcome.texts.emplace_back(name, result->displayText());
        } else {
            outcome.texts.emplace_back(name, oneLine(*form.text(name)));
        }
    }
    // These keep their line breaks, unlike the same boxes in the texts above.
    outcome.periLines = form.fields().periDetails;
    outcome.apoLines = form.fields().apoDetails;
    outcome.anomalyLines = form.fields().anomDetails;
    return outcome;
}

}  // namespace cli
