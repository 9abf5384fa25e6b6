#pragma once
// Flags that mean something only beside one of the program's mode flags (--bot, --balance,
// --replay). Without their mode a run would ignore them without a word, so the command line
// refuses them, naming the mode. And the flags --replay leaves no room for: the recording says
// what they would.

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

/// The flags --replay refuses, in the order they are named: the recording gives the run's build,
/// seed, length, store and tuning, and a replay neither checks content nor writes a picture.
const std::vector<std::string>& ReplayClashes();

/// "--replay takes the build, seed, length, store and tuning from the recording; leave out --bot"
/// for the first of ReplayClashes that CL was given beside --replay; "" when there is none.
std::string ReplayFlagFault(const CommandLine& cl);

}  // namespace rm::app
