/*
 * Ties recordings to the command line and to a run's options. For recording, StartRecording builds
 * a header from the run as it stands and opens a recorder with it. For replaying,
 * PrepareReplayData writes the recorded store and remote values into a data directory and copies
 * the recorded options into RunOptions. Both belong at the start of a run: the header must catch
 * the store before play changes it, and the replay's files must be there before the game reads
 * them.
 */
#include "app/common/session_setup.h"

#include <cstdio>
#include <filesystem>

#include "app/common/build_version.h"
#include "app/common/builds.h"
#include "app/common/content_digest.h"
#include "app/common/game_modes.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/prefs/data_directory.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/store_file.h"

namespace rm::app {

namespace {
constexpr const char* kRemoteConfigFile = "remote_config.json";
}  // namespace

void AddRecordFlag(CommandLine& cl, SessionOptions& o) {
    cl.AddValue("--record", "FILE", "record the session into FILE, for railmag-headless --replay",
                [&o](const std::string& v) {
                    // The text returned is the complaint; an empty one accepts the value.
                    if (v.empty()) return std::string("expected a file name");
                    o.record = v;
                    return std::string();
                });
}

void AddReplayFlags(CommandLine& cl, SessionOptions& o, const std::string& replayHelp) {
    cl.AddValue("--replay", "FILE", replayHelp,
                [&o](const std::string& v) {
                    if (v.empty()) return std::string("expected a file name");
                    o.replay = v;
                    return std::string();
                });
    cl.AddSwitch("--verify", "with --replay: compare the state wherever the recording has a digest of it",
                 [&o] { o.verify = true; });
}

SessionRecording RecordingHeader(const RunOptions& run, const ContentOptions& content,
                                 const std::vector<std::string>& tuning) {
    SessionRecording r;
    r.tuning = tuning;
    r.devPage = run.devPage;
    r.recordingOverlay = run.recordingOverlay;
    r.build = run.build;
    r.content = ContentDigest(run.build, ContentDirOf(run.build, content.dir));
    // Open seeds Random from the header, not from run.seed, so the recorded run and its replay
    // start from the same 32-bit value.
    r.seed = static_cast<uint32_t>(run.seed);
    r.screen = {Screen::width(), Screen::height(), Screen::safeArea()};
    r.analytics = run.analytics;
    // The remote values as the SDK reads them: a file that is not a JSON object counts as none.
    std::string text, error;
    if (run.analytics &&
        store_file::ReadWhole(DataDirectory::File(kRemoteConfigFile), text, error) == store_file::ReadResult::Read)
        r.remoteConfig = text;
    r.store = PlayerPrefs::Store().AllValues();
    return r;
}

// Adds the recorder to ENGINE, so it must be called once the input system is there. On failure the
// error goes to stderr and the result is null, though the system has been added by then.
SessionRecorder* StartRecording(Engine& engine, const SessionOptions& o, const RunOptions& run,
                                const ContentOptions& content, const std::vector<std::string>& tuning,
                                const std::string& program) {
    SessionRecorder& recorder = engine.AddSystem<SessionRecorder>();
    std::string error;
    SessionRecording header = RecordingHeader(run, content, tuning);
    header.program = program + " " + VersionText();
    if (!recorder.Open(o.record, header, error)) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
        return nullptr;
    }
    Log::Info("recording: the session goes to " + o.record);
    return &recorder;
}

bool PrepareReplayData(const SessionRecording& recording, RunOptions& run, std::string& error) {
    namespace fs = std::filesystem;
    // Noted first, because UseFreshDataDir takes RUN and may fill in dataDir; afterwards a
    // directory the user gave could not be told from a new one.
    const bool given = !run.dataDir.empty();
    if (!UseFreshDataDir(run, "--replay")) {
        error = "no data directory for the replay";
        return false;
    }
    std::error_code ec;
    const fs::path dir = DataDirectory::Resolve(run.dataDir);
    // The replay writes a store of its own: a player's progress is never overwritten by one. It
    // is the recorded build's store, the one that build's run opens.
    const std::string storeFile = StoreFileOf(recording.build);
    if (given && fs::exists(dir / storeFile, ec)) {
        error = "the data directory " + dir.string() + " already holds a store (" + storeFile +
                "); a replay starts from the recorded one in a directory of its own";
        return false;
    }
    fs::create_directories(dir, ec);
    if (!store_file::WriteAtomically((dir / storeFile).string(),
                                     store_format::Encode(recording.store), error))
        return false;
    // A remote file left in a given directory would otherwise reach a replay whose recording has
    // none. EC is not looked at, as a missing file is fine here.
    fs::remove(dir / kRemoteConfigFile, ec);
    if (!recording.remoteConfig.empty() &&
        !store_file::WriteAtomically((dir / kRemoteConfigFile).string(), recording.remoteConfig, error))
        return false;
    // These options are copied only after the files are written, so a failure above leaves them as
    // they were.
    run.seed = recording.seed;
    run.analytics = recording.analytics;
    run.build = recording.build;
    run.devPage = recording.devPage;
    run.recordingOverlay = recording.recordingOverlay;
    return true;
}

std::string OtherVersionNote(const SessionRecording& recording, const std::string& file, const std::string& program) {
    if (recording.program.empty()) return "";
    // Cuts at the first space: 'railmag 0.1 (4eb318b)' gives '0.1 (4eb318b)'. Only versions are
    // compared, so a different program name alone brings no note.
    const auto space = recording.program.find(' ');
    const std::string version = space == std::string::npos ? "" : recording.program.substr(space + 1);
    if (version == VersionText()) return "";
    return "replay: " + file + " was recorded by " + recording.program + ", this is " + program + " " +
           VersionText() + "; it plays on, since the content is the same";
}

}  // namespace rm::app
