#pragma once
// AnalyticsSdk: the publisher's analytics, as the game uses it: level progress events out,
// remotely tuned values in. The facade forwards to a replaceable implementation. The default
// one, LocalAnalytics, stands in for the real SDK: it appends each event as one JSON line to a
// file and keeps it in memory, and reads remote values from a local JSON file. A build without
// the SDK calls Disable(): events are dropped and every remote value is the caller's default.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace rm {

/// One event as sent: TIME in seconds since start (from the clock), EVENT such as "level_started".
struct AnalyticsEvent {
    double time = 0;
    std::string event;
    int level = 0;
    bool operator==(const AnalyticsEvent&) const = default;
};

/// What an analytics SDK must offer the game.
class AnalyticsBackend {
public:
    virtual ~AnalyticsBackend() = default;
    virtual bool IsInitialized() const = 0;
    virtual void LevelStarted(int level) = 0;
    virtual void LevelCompleted(int level) = 0;
    virtual void LevelFailed(int level) = 0;
    /// The remote integer KEY, or DEFAULT_VALUE when it is absent or not an integer.
    virtual int GetRemoteInt(const std::string& key, int defaultValue) = 0;
    /// The remote boolean KEY, or DEFAULT_VALUE when it is absent or not a boolean.
    virtual bool GetRemoteBool(const std::string& key, bool defaultValue) = 0;
};

/// The stand-in SDK: events to a JSON-lines file and memory, remote values from a JSON file.
class LocalAnalytics : public AnalyticsBackend {
public:
    LocalAnalytics();
    ~LocalAnalytics() override;

    /// Starts the SDK: events are appended to EVENT_LOG_PATH (empty: memory only) and remote
    /// values read from REMOTE_CONFIG_PATH, a JSON object such as {"interstitial_wait_time": 30}.
    /// A missing remote file means defaults; a broken one means defaults and one error line.
    void Open(std::string eventLogPath, std::string remoteConfigPath);
    /// Replaces the clock events are stamped with (seconds); empty restores the default,
    /// a steady clock counting from process start.
    void SetClock(std::function<double()> clock);
    /// Every event recorded since construction, oldest first.
    const std::vector<AnalyticsEvent>& Events() const { return events_; }

    bool IsInitialized() const override { return open_; }
    void LevelStarted(int level) override { Record("level_started", level); }
    void LevelCompleted(int level) override { Record("level_completed", level); }
    void LevelFailed(int level) override { Record("level_failed", level); }
    int GetRemoteInt(const std::string& key, int defaultValue) override;
    bool GetRemoteBool(const std::string& key, bool defaultValue) override;

private:
    void Record(const char* event, int level);
    void LoadRemoteConfig();
    void ReportWrongType(const std::string& key, const nlohmann::json& value, const char* expected);
    void ReportWriteFailure();

    bool open_ = false;
    std::string eventLogPath_;
    std::string remoteConfigPath_;
    bool writeFailed_ = false;
    std::function<double()> clock_;
    std::vector<AnalyticsEvent> events_;
    std::unique_ptr<nlohmann::json> remote_;  // an object, or null when there is none
    std::set<std::string> reportedKeys_;      // wrong-typed keys already reported once
};

class AnalyticsSdk {
public:
    /// Installs a fresh LocalAnalytics opened on these paths (see LocalAnalytics::Open), stamped
    /// by the clock last given to SetClock.
    static void Open(std::string eventLogPath, std::string remoteConfigPath);
    /// Installs BACKEND (null is the same as Disable).
    static void SetBackend(std::shared_ptr<AnalyticsBackend> backend);
    /// Runs without an SDK until the next Open or SetBackend.
    static void Disable();
    /// The implementation when it is the local one (to read its events), else null; valid until
    /// the next Open, SetBackend or Disable.
    static LocalAnalytics* Local();
    /// The local implementation's events (empty for any other); valid until the next event,
    /// Open, SetBackend or Disable.
    static const std::vector<AnalyticsEvent>& Events();
    /// Sets the clock of the local implementation, now and for later Opens (empty: default).
    static void SetClock(std::function<double()> clock);

    static bool IsInitialized();
    static void LevelStarted(int level);
    static void LevelCompleted(int level);
    static void LevelFailed(int level);
    static int GetRemoteInt(const std::string& key, int defaultValue);
    static bool GetRemoteBool(const std::string& key, bool defaultValue);
};

}  // namespace rm
