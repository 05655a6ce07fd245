// A command's arguments read the Unix way: long options as "--name value"
// or "--name=value", "-h" and "-V" for help and version, "--" before
// arguments that are not options (the files a command reads).
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace form {
struct NamedInputs;
}

namespace cli {

struct KnownOption {
    std::string_view name;  // without "--"
    bool takesValue = false;
    char shortName = 0;  // a one-letter form, "-h"; 0 for none
};

// Each option given, in order, by its known name with its value ("" for a
// flag).
using GivenOptions = std::vector<std::pair<std::string_view, std::string>>;

// The options, or why the arguments cannot be read: an unknown option, a
// value missing or given to a flag, or an argument that is not an option
// where the command takes none. A command that reads files gives
// `operands`: the arguments that are no options ("-" among them, and all
// after "--") go there, in order. The refusal's words show what was given
// escaped.
std::optional<std::string> readArguments(const std::vector<std::string> &args,
                                         std::span<const KnownOption> known,
                                         std::string_view command, GivenOptions &given,
                                         std::vector<std::string> *operands = nullptr);

// The flags, then one option per orbit input (--body, --peri, ...), the
// sense a flag of its own: the options of a command that takes an orbit.
std::vector<KnownOption> withInputOptions(std::vector<KnownOption> flags);

// An orbit input's option (--peri 400, the flag --retrograde) into the
// request, the value without its blanks; false for an option that is no
// input's.
bool takeInputOption(std::string_view name, std::string value, form::NamedInputs &request);

// --help and --version, which every command takes and answers alone.
struct Asked {
    bool help = false;
    bool version = false;
    explicit operator bool() const { return help || version; }
};
// Takes --help or --version into `asked`; false for another option.
bool takeAsked(std::string_view name, Asked &asked);
// The answer to what was asked: the command's help text, or the program's
// name and version, written; the exit status.
int answerAsked(const Asked &asked, const std::string &helpText, std::ostream &out,
                std::ostream &err);

// --jobs N: the threads, a whole number from 1 to 64; the refusal for
// another text.
std::optional<std::string> readJobs(const std::string &value, int &jobs);

// The text without its leading and trailing blanks and tabs: the one rule
// for every value given, on the command line or in a row.
std::string withoutBlanks(std::string_view text);

}  // namespace cli
