// A command's arguments read the Unix way: long options as "--name value"
// or "--name=value", "-h" and "-V" for help and version, "--" before
// arguments that are not options.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
// (no command takes any). The refusal's words show what was given escaped.
std::optional<std::string> readArguments(const std::vector<std::string> &args,
                                         std::span<const KnownOption> known,
                                         std::string_view command, GivenOptions &given);

}  // namespace cli
