/*
 * Records analytics events in memory and, given a path, in a log file of one JSON object per line,
 * and answers remote config lookups from a local JSON file. The AnalyticsSdk calls forward to one
 * process-wide backend, a LocalAnalytics until another is set; with none, events are dropped and
 * lookups give the caller's default. Recording and lookups in LocalAnalytics take effect only
 * after Open, which loads the remote values before it marks the object open. A file that cannot be
 * read or written is logged, and the program goes on with defaults or with events in memory.
 */
#include "platform/services/analytics_sdk.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/core/json_nesting.h"
#include "platform/core/log.h"
#include "platform/core/regular_file.h"

namespace rm {
namespace {

// Remote values are a few keys; a file this large is not one.
constexpr std::size_t kMaxRemoteConfigBytes = std::size_t{1} << 20;

// Steady rather than wall-clock time, so a change of the system clock cannot make event times jump
// or run backwards.
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

double SecondsSinceStart() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProcessStart).count();
}

// is_number() is true for integers too, so the integer test has to come first.
const char* JsonTypeName(const nlohmann::json& j) {
    if (j.is_boolean()) return "a boolean";
    if (j.is_number_integer()) return "an integer";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a string";
    if (j.is_array()) return "an array";
    if (j.is_object()) return "an object";
    return "null";
}

// nlohmann's messages open with "[json.exception.parse_error.101] "; the rest is what a reader needs.
std::string ShortJsonError(const std::exception& e) {
    std::string what = e.what();
    const std::size_t cut = what.find("] ");
    return cut == std::string::npos ? what : what.substr(cut + 2);
}

// A null backend means analytics is disabled. The clock is kept here as well as in the backend, so
// that a later Open can hand it to the new LocalAnalytics.
struct SdkState {
    std::shared_ptr<AnalyticsBackend> backend = std::make_shared<LocalAnalytics>();
    std::function<double()> clock;
};

SdkState& Sdk() {
    // Built on the first call, so code that runs during static initialisation finds it ready too.
    static SdkState state;
    return state;
}

}  // namespace

LocalAnalytics::LocalAnalytics() : clock_(SecondsSinceStart) {}
LocalAnalytics::~LocalAnalytics() = default;

void LocalAnalytics::Open(std::string eventLogPath, std::string remoteConfigPath) {
    eventLogPath_ = std::move(eventLogPath);
    remoteConfigPath_ = std::move(remoteConfigPath);
    // A reopened object tries its file again and may report each key again; events already
    // recorded are kept.
    writeFailed_ = false;
    reportedKeys_.clear();
    LoadRemoteConfig();
    open_ = true;
}

void LocalAnalytics::SetClock(std::function<double()> clock) {
    // Calling an empty std::function throws, so an empty clock is replaced by the process clock.
    clock_ = clock ? std::move(clock) : std::function<double()>(SecondsSinceStart);
}

void LocalAnalytics::Record(const char* event, int level) {
    if (!open_) return;  // like the real SDK: nothing is sent before it starts
    double time = clock_();
    // NaN and infinity have no JSON form, and printing them would spoil the log line.
    if (!std::isfinite(time)) time = 0;
    events_.push_back({time, event, level});
    if (eventLogPath_.empty() || writeFailed_) return;

    char line[160];
    std::snprintf(line, sizeof line, "{\"time\": %.3f, \"event\": \"%s\", \"level\": %d}\n", time, event, level);
    // Opened per event: events are rare, and every line is on disk at once if the game is killed.
    // Only a regular file (or none yet): opening a pipe for writing waits for a reader.
    std::string why;
    std::FILE* out = OpenRegularFileForWriting(eventLogPath_, true, why);
    if (!out) {
        ReportWriteFailure();
        return;
    }
    const bool written = std::fputs(line, out) >= 0;
    // Buffered output may fail only when it is flushed, so closing is checked as well. fclose
    // stands first in the condition so that the file is closed even when fputs failed.
    if (std::fclose(out) != 0 || !written) ReportWriteFailure();
}

void LocalAnalytics::ReportWriteFailure() {
    // Record skips the file while this is set, so a failure is logged once and not for every
    // event, until the next Open.
    writeFailed_ = true;
    Log::Error("analytics: cannot write events to " + eventLogPath_ + "; keeping them in memory only");
}

void LocalAnalytics::LoadRemoteConfig() {
    // Dropped first, so every early return below leaves no values and lookups fall back to their
    // defaults.
    remote_.reset();
    if (remoteConfigPath_.empty()) return;
    std::string text, why;
    switch (ReadRegularFile(remoteConfigPath_, text, why, kMaxRemoteConfigBytes)) {
        case FileRead::Read: break;
        case FileRead::Missing: return;  // no remote values: every default holds
        case FileRead::Bad:
        case FileRead::Unreadable:
            // A pipe in its place would hold start-up until written to; it is never waited for.
            Log::Error("analytics: cannot read remote config " + remoteConfigPath_ + " (" + why + "); using defaults");
            return;
    }
    // Checked before parsing: a document nested this deep could not be walked or written again.
    if (std::string deep = JsonNestingFault(text); !deep.empty()) {
        Log::Error("analytics: remote config " + remoteConfigPath_ + ": " + deep + "; using defaults");
        return;
    }
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        Log::Error("analytics: remote config " + remoteConfigPath_ + " is not valid JSON (" + ShortJsonError(e) +
                   "); using defaults");
        return;
    }
    // Valid JSON may still be an array or a bare number, which has no keys to look up.
    if (!parsed.is_object()) {
        Log::Error("analytics: remote config " + remoteConfigPath_ + " is " + JsonTypeName(parsed) +
                   ", not a JSON object; using defaults");
        return;
    }
    remote_ = std::make_unique<nlohmann::json>(std::move(parsed));
}

// The int and bool lookups share the set of reported keys, so a key that is wrong for both is
// logged only for the first.
void LocalAnalytics::ReportWrongType(const std::string& key, const nlohmann::json& value, const char* expected) {
    // Games poll remote values often; one line per key is enough to find the fault.
    if (!reportedKeys_.insert(key).second) return;
    Log::Error("analytics: remote config " + remoteConfigPath_ + ": \"" + key + "\" is " +
               JsonTypeName(value) + ", not " + expected + "; using the default");
}

int LocalAnalytics::GetRemoteInt(const std::string& key, int defaultValue) {
    if (!open_ || !remote_) return defaultValue;
    const auto it = remote_->find(key);
    if (it == remote_->end()) return defaultValue;
    if (it->is_number_integer()) {
        // The parser stores non-negative integers as unsigned and negative ones as signed. Each is
        // compared in its own 64-bit type before narrowing: 3000000000 exceeds INT_MAX (2147483647
        // for a 32-bit int), so it is reported and the default returned.
        if (it->is_number_unsigned()) {
            const auto v = it->get<uint64_t>();
            if (v <= static_cast<uint64_t>(INT_MAX)) return static_cast<int>(v);
        } else {
            const auto v = it->get<int64_t>();
            if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
        }
    } else if (it->is_number_float()) {
        // 30.0 is a fine way to write 30; 30.5 is not an integer.
        const double v = it->get<double>();
        // The range is checked before the cast because converting an out-of-range double to int is
        // undefined.
        if (std::trunc(v) == v && v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
    }
    ReportWrongType(key, *it, "an integer in range");
    return defaultValue;
}

// Nothing is converted: 1 or "true" is reported and gives the default.
bool LocalAnalytics::GetRemoteBool(const std::string& key, bool defaultValue) {
    if (!open_ || !remote_) return defaultValue;
    const auto it = remote_->find(key);
    if (it == remote_->end()) return defaultValue;
    if (it->is_boolean()) return it->get<bool>();
    ReportWrongType(key, *it, "a boolean");
    return defaultValue;
}

void AnalyticsSdk::Open(std::string eventLogPath, std::string remoteConfigPath) {
    auto local = std::make_shared<LocalAnalytics>();
    local->SetClock(Sdk().clock);
    local->Open(std::move(eventLogPath), std::move(remoteConfigPath));
    // Swapped in only once it is open. This also ends a Disable, and the earlier backend's events
    // go with it unless someone else still holds that backend.
    Sdk().backend = std::move(local);
}

void AnalyticsSdk::SetBackend(std::shared_ptr<AnalyticsBackend> backend) { Sdk().backend = std::move(backend); }
void AnalyticsSdk::Disable() { Sdk().backend.reset(); }

// Null both when analytics is disabled and when the backend is of another type.
LocalAnalytics* AnalyticsSdk::Local() { return dynamic_cast<LocalAnalytics*>(Sdk().backend.get()); }

const std::vector<AnalyticsEvent>& AnalyticsSdk::Events() {
    // Static, so the returned reference stays valid when there is no local backend.
    static const std::vector<AnalyticsEvent> none;
    const LocalAnalytics* local = Local();
    return local ? local->Events() : none;
}

void AnalyticsSdk::SetClock(std::function<double()> clock) {
    // Copied, not moved, because the next line still needs the clock.
    Sdk().clock = clock;
    if (LocalAnalytics* local = Local()) local->SetClock(std::move(clock));
}

bool AnalyticsSdk::IsInitialized() { return Sdk().backend && Sdk().backend->IsInitialized(); }

void AnalyticsSdk::LevelStarted(int level) {
    if (Sdk().backend) Sdk().backend->LevelStarted(level);
}
void AnalyticsSdk::LevelCompleted(int level) {
    if (Sdk().backend) Sdk().backend->LevelCompleted(level);
}
void AnalyticsSdk::LevelFailed(int level) {
    if (Sdk().backend) Sdk().backend->LevelFailed(level);
}

int AnalyticsSdk::GetRemoteInt(const std::string& key, int defaultValue) {
    return Sdk().backend ? Sdk().backend->GetRemoteInt(key, defaultValue) : defaultValue;
}
bool AnalyticsSdk::GetRemoteBool(const std::string& key, bool defaultValue) {
    return Sdk().backend ? Sdk().backend->GetRemoteBool(key, defaultValue) : defaultValue;
}

}  // namespace rm
