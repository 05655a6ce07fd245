// Reading the arguments against the options a command knows.
#include "arguments.h"

#include "checked_output.h"
#include "command_line.h"

#include "form/named_inputs.h"
#include "text/echo.h"

namespace cli {

// Makes one pass from left to right and stops at the first argument it must refuse. An empty
// optional means everything was read; after a refusal, `given` may still hold the options that
// came before it. The names put in `given` are views of the known options' names, so the text of
// those names must outlive it.
std::optional<std::string> readArguments(const std::vector<std::string> &args,
                                         std::span<const KnownOption> known,
                                         std::string_view command, GivenOptions &given,
                                         std::vector<std::string> *operands) {
    using text::quoted;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // A lone "-" is too short to be an option, so it counts as an operand. Once "--" has been
        // seen this test takes everything, so a second "--" or a file named "--peri" is an operand
        // too.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            if (operands != nullptr) {
                operands->push_back(arg);
                continue;
            }
            return "unexpected argument " + quoted(arg) + "; " + std::string(command) +
                   " --help lists the options";
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const KnownOption *option = nullptr;
        std::optional<std::string> inlineValue;
        std::string_view shown = arg;  // how a refusal names the option
        if (arg[1] == '-') {
            std::string_view name = std::string_view(arg).substr(2);
            // Only the first "=" splits, so a value may itself contain one. From "--peri=400" the
            // name is "peri", the value "400" and `shown` "--peri", which keeps the value out of
            // the refusal.
            if (const std::size_t eq = name.find('='); eq != std::string_view::npos) {
                inlineValue = std::string(name.substr(eq + 1));
                name = name.substr(0, eq);
                shown = std::string_view(arg).substr(0, eq + 2);
            }
            for (const KnownOption &k : known) {
                if (k.name == name) option = &k;
            }
        } else if (arg.size() == 2) {
            for (const KnownOption &k : known) {
                if (k.shortName != 0 && k.shortName == arg[1]) option = &k;
            }
        }
        if (option == nullptr) {
            return "unknown option " + quoted(shown) + "; " + std::string(command) +
                   " --help lists them";
        }
        const std::string name = "--" + std::string(option->name);
        if (!option->takesValue) {
            if (inlineValue) return name + " takes no value";
            given.emplace_back(option->name, std::string());
            continue;
        }
        // The next argument is taken whatever it starts with, so "--lon -80" gives -80 as the
        // value. "--peri=" already has a value, an empty one, and leaves the next argument alone.
        if (!inlineValue) {
            if (i + 1 >= args.size()) return name + " needs a value";
            inlineValue = args[++i];
        }
        given.emplace_back(option->name, std::move(*inlineValue));
    }
    return std::nullopt;
}

std::vector<KnownOption> withInputOptions(std::vector<KnownOption> flags) {
    for (const form::InputName &input : form::kInputNames)
        flags.push_back({.name = input.name, .takesValue = input.name != "retrograde"});
    return flags;
}

// `input->text` is a pointer to a member, so the table entry itself picks the field of the request
// to fill. An input given twice keeps its last value.
bool takeInputOption(std::string_view name, std::string value, form::NamedInputs &request) {
    const form::InputName *input = form::inputNamed(name);
    if (input == nullptr) return false;
    // The sense is a flag: given, it is retrograde.
    request.*input->text = name == "retrograde" ? std::string(1, '1') : withoutBlanks(value);
    return true;
}

std::optional<std::string> readJobs(const std::string &value, int &jobs) {
    // The length is checked before std::stoi runs, so the conversion cannot overflow or throw.
    // "08" gives 8, while "008" is refused for its length and "0" for its range.
    const bool digits = !value.empty() && value.size() <= 2 &&
                        value.find_first_not_of("0123456789") == std::string::npos;
    jobs = digits ? std::stoi(value) : 0;
    if (jobs < 1 || jobs > 64)
        return "--jobs " + text::quoted(value) + ": a whole number from 1 to 64";
    return std::nullopt;
}

std::string withoutBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

bool takeAsked(std::string_view name, Asked &asked) {
    // Flags are only ever set here, so `asked` gathers both over several calls.
    if (name == "help") asked.help = true;
    if (name == "version") asked.version = true;
    return name == "help" || name == "version";
}

int answerAsked(const Asked &asked, const std::string &helpText, std::ostream &out,
                std::ostream &err) {
    CheckedOutput output(out);
    // Help wins when both were asked for.
    output.text() = asked.help ? helpText : std::string(kProgram) + ' ' + versionText() + '\n';
    return output.finish() ? 0 : output.tellFailure(err);
}

}  // namespace cli
