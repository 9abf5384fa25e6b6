#pragma once
// Flags that mean something only beside one of the program's mode flags (--bot, --balance,
// --replay). Without their mode a run would ignore them without a word, so the command line
// refuses them, naming the mode.

#include <string>
#include <vector>

namespace rm::app {

class CommandLine;

struct ModeFlag {
    std::string flag;                // "--players"
    std::vector<std::string> modes;  // any one of these makes it mean something: {"--balance"}
};

/// Every flag that belongs to a mode, with its modes.
const std::vector<ModeFlag>& ModeFlags();

/// "--players needs --balance" for the first flag CL was given without any of its modes (only the
/// modes CL knows are named: the window has no --balance); "" when there is none.
std::string ModeFlagFault(const CommandLine& cl);

}  // namespace rm::app
