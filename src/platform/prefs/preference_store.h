#pragma once
// The preference store: small int, float and text values by key, kept in one JSON file.
//
// Changes live in memory. RequestSave() only marks the store dirty: a writer thread of the
// store's own writes a snapshot of it at most once every half second, so the frame that asked
// pays no file work at all. Flush() writes at once, on the calling thread; the game calls it
// where progress must not wait (the next-level press, the app pausing or quitting, a scene load).
// Every write is the same: a temporary file, synced, renamed over the store, the folder synced,
// so a kill at any moment leaves either the old file or the new one. What that gives the player:
//   - progress acknowledged by the next-level press (it flushes) survives any kill;
//   - a change that only requested a save (a coin) survives a kill that comes 1 s after it.
//
// Opening: a file whose content is bad is moved aside and the store starts empty; a file that
// cannot be read (permission, an I/O error, not a regular file) is left exactly as it is and the
// store runs in memory only, never writing over it. Temporary files of killed saves are removed.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <variant>

namespace rm {

class PreferenceStore {
public:
    /// One stored value; a key holds exactly one of these.
    using Value = std::variant<int, float, std::string>;
    /// The longest a requested save waits before the writer thread writes it.
    static constexpr std::chrono::milliseconds kWriteInterval{500};

    /// Loads FILEPATH if it exists. An empty path makes an in-memory store that never writes.
    explicit PreferenceStore(std::string filePath);
    /// Writes what a RequestSave() asked for and has not reached the file yet; changes never
    /// asked to be saved are dropped (a clean quit flushes explicitly).
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// The int at KEY, or DEF when the key is missing. A float that is a whole number in int
    /// range reads as that int; any other type reads DEF and is logged once (the value is kept).
    int GetInt(const std::string& key, int def = 0) const;
    /// The float at KEY, or DEF when the key is missing. An int that a float holds exactly reads
    /// as that float; any other type reads DEF and is logged once (the value is kept).
    float GetFloat(const std::string& key, float def = 0.f) const;
    /// The text at KEY, or DEF when the key is missing; a number reads DEF and is logged once.
    std::string GetString(const std::string& key, const std::string& def = "") const;

    /// Stores VALUE at KEY, replacing whatever the key held (of any type).
    void SetInt(const std::string& key, int value);
    /// Stores VALUE at KEY, replacing whatever the key held (of any type).
    void SetFloat(const std::string& key, float value);
    /// Stores VALUE (UTF-8) at KEY, replacing whatever the key held (of any type).
    void SetString(const std::string& key, std::string value);

    /// True when KEY holds a value of any type.
    bool HasKey(const std::string& key) const;
    /// Removes KEY (nothing happens if it is missing).
    void DeleteKey(const std::string& key);
    /// Removes every key.
    void DeleteAll();

    /// Marks the store dirty; the writer thread saves a snapshot within kWriteInterval. Costs no
    /// file work. False when the last write failed (that failure is logged once, here or in Save).
    bool RequestSave();
    /// Writes every value to the file now; false (with one error line for a run of failures) if
    /// it could not, values kept. An in-memory store has nothing to write and returns true.
    bool Save();
    /// Save() when anything changed since the last good write; true when there was nothing to do.
    bool Flush();

    /// The file this store loads from and saves to; empty for an in-memory store.
    const std::string& Path() const { return path_; }
    /// True when the file could not be read: the store then never writes.
    bool InMemoryOnly() const { return inMemoryOnly_; }
    /// True once any write has failed.
    bool AnySaveFailed() const;
    /// Number of keys held.
    std::size_t Count() const { return values_.size(); }
    /// Every value by key, in key order (main thread); valid until the next change.
    const std::map<std::string, Value, std::less<>>& AllValues() const { return values_; }

private:
    using Values = std::map<std::string, Value, std::less<>>;

    void Load();
    const Value* Find(const std::string& key) const;
    void Changed(const std::string& key);
    void ReportMismatch(const std::string& key, const Value& held, const char* wanted) const;
    bool Writes() const { return !path_.empty() && !inMemoryOnly_; }
    /// Writes a snapshot of the values (any thread); true on success.
    bool WriteSnapshot();
    /// Logs the current run of write failures once (main thread).
    void ReportWriteFailure();
    void WriterLoop();

    std::string path_;
    bool inMemoryOnly_ = false;
    // The values are changed on the main thread only. The writer thread reads them only while
    // holding mutex_, and every change holds it too; reads on the main thread need no lock.
    Values values_;
    mutable std::set<std::string, std::less<>> mismatchLogged_;

    mutable std::mutex mutex_;  // guards values_ changes and everything below
    std::uint64_t version_ = 0;    // bumped by every change
    std::uint64_t requested_ = 0;  // version_ at the last RequestSave()
    std::uint64_t attempted_ = 0;  // version of the last snapshot any write took
    std::uint64_t saved_ = 0;      // version of the last snapshot that reached the file
    std::string writeError_;       // the last write's error; "" after a good one
    bool failureLogged_ = false;
    bool anyFailed_ = false;
    std::chrono::steady_clock::time_point lastWrite_{};
    bool stop_ = false;
    std::condition_variable wake_;
    std::thread writer_;

    std::mutex writeMutex_;  // one write at a time, so snapshots reach the file in order
};

}  // namespace rm
