#pragma once
// The flags every front end takes to run a build (--build, --seconds, --data-dir, --seed), and
// the setup they share once the flags are read: data directory, preference store, random seed.

#include <string>
#include <vector>

#include "app/common/command_line.h"

namespace rm::app {

struct RunOptions {
    std::string build;    // the default build when not given
    double seconds = 10;  // seconds of game time to run
    bool secondsGiven = false;
    std::string dataDir;  // empty: the user's data directory
    long long seed = 0;  // 0 to 2^32 - 1, as wide in the browser as on the desktop
    bool analytics = true;  // false: run as a build without the analytics SDK
    bool devPage = false;   // the start panel offers the developer tuning page
    bool recordingOverlay = false;  // the hand of trailer recordings is drawn over the panels
    bool keepData = false;  // keep a data directory made for the run (madeDataDir) after it
    std::string madeDataDir;  // the temporary data directory UseFreshDataDir made; "" for none
    std::string profile;      // --profile: where every frame's phase times go as CSV; "" for nowhere
};

/// Adds --build, --seconds, --data-dir and --seed to CL, writing into OPTIONS (which must outlive
/// the parse). SECONDS_HELP describes --seconds for this front end.
void AddRunFlags(CommandLine& cl, RunOptions& options, const std::string& secondsHelp);

/// Opens the data directory and the preference store and seeds the random generator. Returns the
/// directory in use, or "" after an error line naming the directory when it cannot be used.
std::string PrepareRun(const RunOptions& options);

/// Unless RUN names a data directory, makes a new temporary one for it under UNDER, or when that
/// is "" under $TMPDIR or /tmp ("railmag-bot-XXXXXX" for FLAG "--bot"), for a run that must not
/// touch the player's store, and notes it in RUN.madeDataDir. False (with an error line naming
/// FLAG, the option that asked for it) when none can be made.
bool UseFreshDataDir(RunOptions& run, const std::string& flag, const std::string& under = {});

/// Removes the temporary data directory of RUN (madeDataDir) when it goes away, however the run
/// ends, unless RUN.keepData. Made before anything else of the run, so that it goes last, once
/// the store and the logs are closed.
class MadeDataDirRemover {
public:
    explicit MadeDataDirRemover(const RunOptions& run) : run_(run) {}
    ~MadeDataDirRemover();
    MadeDataDirRemover(const MadeDataDirRemover&) = delete;
    MadeDataDirRemover& operator=(const MadeDataDirRemover&) = delete;

private:
    const RunOptions& run_;
};

/// "a, b, c".
std::string JoinNames(const std::vector<std::string>& names);

}  // namespace rm::app
