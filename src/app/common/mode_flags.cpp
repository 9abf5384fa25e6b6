#include "app/common/mode_flags.h"

#include "app/common/command_line.h"

namespace rm::app {

const std::vector<ModeFlag>& ModeFlags() {
    // A new flag that belongs to a mode joins with one line here.
    static const std::vector<ModeFlag> flags = {
        {"--levels", {"--bot", "--balance"}},
        {"--keep-data", {"--bot", "--replay"}},
        {"--players", {"--balance"}},
        {"--jobs", {"--balance"}},
        {"--csv", {"--balance", "--balance-merge"}},
        {"--shard", {"--balance"}},
        {"--verify", {"--replay"}},
    };
    return flags;
}

std::string ModeFlagFault(const CommandLine& cl) {
    for (const ModeFlag& m : ModeFlags()) {
        if (!cl.Given(m.flag)) continue;
        std::string known;
        bool withMode = false;
        for (const std::string& mode : m.modes) {
            if (!cl.Knows(mode)) continue;
            withMode = withMode || cl.Given(mode);
            known += (known.empty() ? "" : " or ") + mode;
        }
        if (!withMode && !known.empty()) return m.flag + " needs " + known;
    }
    return "";
}

const std::vector<std::string>& ReplayClashes() {
    // A flag that would shape a replayed run joins with one word here; a program that does not
    // know it (the window has no --balance, the headless runner no --watch) never meets it.
    static const std::vector<std::string> flags = {
        "--bot", "--levels", "--record", "--seconds", "--build", "--seed", "--no-analytics", "--set",
        "--watch", "--balance", "--validate", "--screenshot", "--frames",
    };
    return flags;
}

std::string ReplayFlagFault(const CommandLine& cl) {
    if (!cl.Given("--replay")) return "";
    for (const std::string& flag : ReplayClashes())
        if (cl.Given(flag))
            return "--replay takes the build, seed, length, store and tuning from the recording; leave out " + flag;
    return "";
}

}  // namespace rm::app
