/*
 * Turns command-line flags into a RunOptions, and that into the surroundings of a run. AddRunFlags
 * registers handlers that write straight into the options, UseFreshDataDir may then fill in a
 * temporary directory, and PrepareRun sets the data directory, opens the store, seeds the random
 * generator and sets up analytics. PrepareRun comes last, since later changes to the options do
 * not reach what it has set up. A MadeDataDirRemover holds a reference to the same options, which
 * must outlive it.
 */
#include "app/common/run_options.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/common/builds.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/services/analytics_sdk.h"
#include "platform/prefs/data_directory.h"
#include "platform/prefs/player_prefs.h"

namespace rm::app {

std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    // The separator goes in once there is text before it, so one name gets no comma and an empty
    // list gives "".
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

void AddRunFlags(CommandLine& cl, RunOptions& o, const std::string& secondsHelp) {
    // A build the caller has set stays; otherwise the first name is the default, so the list of
    // builds must not be empty.
    if (o.build.empty()) o.build = BuildNames().front();
    cl.AddValue("--build", "NAME", "the build to run (" + JoinNames(BuildNames()) + ")",
                [&o](const std::string& v) {
                    // Called only to see whether the name is known; the build it makes is dropped.
                    // A handler accepts a value by returning an empty string and refuses it with
                    // the reason.
                    if (!MakeBuild(v))
                        return "no such build; builds are " + JoinNames(BuildNames());
                    o.build = v;
                    return std::string();
                });
    cl.AddValue("--seconds", "N", secondsHelp, [&o](const std::string& v) {
        std::string why = CommandLine::ParseDouble(v, 0, 1e7, o.seconds);
        // Set only for a value in range, so that "--seconds 10" can be told from the default of
        // 10.
        if (why.empty()) o.secondsGiven = true;
        return why;
    });
    cl.AddValue("--data-dir", "DIR",
                "where the store and logs are written (default: the user's data directory)",
                [&o](const std::string& v) {
                    if (v.empty()) return std::string("expected a directory");
                    o.dataDir = v;
                    return std::string();
                });
    cl.AddValue(
        "--seed", "N", "seed of the random generator (default 0)",
        [&o](const std::string& v) { return CommandLine::ParseInt(v, 0, 4294967295LL, o.seed); });
    cl.AddSwitch("--no-analytics", "run without the analytics SDK (its calls only leave a log line)",
                 [&o] { o.analytics = false; });
    cl.AddSwitch("--dev-page", "offer the developer tuning page on the start panel (for testers)",
                 [&o] { o.devPage = true; });
    cl.AddSwitch("--keep-data",
                 "keep the temporary data directory a --bot run or a replay without --data-dir makes "
                 "(removed when the run ends otherwise)",
                 [&o] { o.keepData = true; });
    cl.AddValue("--profile", "FILE", "write every frame's phase times (ms) to FILE as CSV", [&o](const std::string& v) {
        if (v.empty()) return std::string("expected a file name");
        o.profile = v;
        return std::string();
    });
}

bool UseFreshDataDir(RunOptions& run, const std::string& flag, const std::string& under) {
    // A directory the user named is used as it is, and madeDataDir stays empty, so the remover
    // leaves it alone.
    if (!run.dataDir.empty()) return true;
    const char* tmp = std::getenv("TMPDIR");
    const std::string name = flag.rfind("--", 0) == 0 ? flag.substr(2) : flag;
    const std::string folder = !under.empty() ? under : tmp && *tmp ? tmp : "/tmp";
    const std::string pattern = folder + "/railmag-" + name + "-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated copy of
    // the pattern.
    std::vector<char> dir(pattern.begin(), pattern.end());
    dir.push_back('\0');
    if (!mkdtemp(dir.data())) {
        std::fprintf(stderr, "railmag: %s could not make a data directory like %s\n", flag.c_str(), pattern.c_str());
        return false;
    }
    run.dataDir = dir.data();
    run.madeDataDir = run.dataDir;
    return true;
}

MadeDataDirRemover::~MadeDataDirRemover() {
    if (run_.madeDataDir.empty()) return;
    if (run_.keepData) {
        Log::Info("data: kept " + run_.madeDataDir);
        return;
    }
    // With an error_code a failed removal is reported, not thrown; an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(run_.madeDataDir, ec);
    if (ec) Log::Error("data: could not remove " + run_.madeDataDir + " (" + ec.message() + ")");
}

std::string PrepareRun(const RunOptions& o) {
    const std::string dir = DataDirectory::Resolve(o.dataDir);
    // Comes before the DataDirectory::File calls below, whose paths depend on it. On failure no
    // store is opened.
    if (!DataDirectory::Set(dir)) return "";
    PlayerPrefs::Open(DataDirectory::File(StoreFileOf(o.build)));
    Random::InitState(static_cast<uint32_t>(o.seed));
    // The stand-in SDK: events to analytics.jsonl, remote values from remote_config.json. Events
    // are stamped with the frames' real time, not the wall clock, so a replayed run writes the
    // same lines as the run it replays.
    AnalyticsSdk::SetClock([] {
        Engine* engine = Engine::TryCurrent();
        return engine ? engine->clock().unscaledTime : 0.0;
    });
    if (o.analytics)
        AnalyticsSdk::Open(DataDirectory::File("analytics.jsonl"), DataDirectory::File("remote_config.json"));
    else
        AnalyticsSdk::Disable();
    return dir;
}

}  // namespace rm::app
