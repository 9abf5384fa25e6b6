#include "platform/prefs/preference_store.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/prefs/store_file.h"
#include "platform/prefs/store_format.h"

namespace rm {
namespace {

const char* TypeName(const PreferenceStore::Value& v) {
    if (std::holds_alternative<int>(v)) return "an int";
    if (std::holds_alternative<float>(v)) return "a float";
    return "a text";
}

// 2^31 as a double: every float below it and at or above its negative fits in an int.
constexpr double kIntLimit = 2147483648.0;

}  // namespace

PreferenceStore::PreferenceStore(std::string filePath)
    : path_(std::move(filePath)), lastWrite_(std::chrono::steady_clock::now()) {
    // The writer's first write waits an interval too: the changes made while a program sets up
    // reach the file together.
    if (path_.empty()) return;
    const int stale = store_file::RemoveStaleTemporaries(path_);
    if (stale > 0)
        Log::Info("preference store " + path_ + ": removed " + std::to_string(stale) +
                  " temporary file" + (stale == 1 ? "" : "s") + " left by interrupted saves");
    Load();
}

PreferenceStore::~PreferenceStore() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (writer_.joinable()) writer_.join();
    bool pending = false;
    {
        std::lock_guard lock(mutex_);
        pending = requested_ > saved_ && requested_ > attempted_;
    }
    if (pending && Writes()) {
        WriteSnapshot();
        ReportWriteFailure();
    }
}

void PreferenceStore::Load() {
    std::string text, fault;
    switch (store_file::ReadWhole(path_, text, fault)) {
        case store_file::ReadResult::Missing:
            return;  // first run: defaults in force, the first save creates the file
        case store_file::ReadResult::Read:
            if (store_format::Decode(text, values_, fault)) return;
            break;
        case store_file::ReadResult::Bad:
            break;
        case store_file::ReadResult::Unreadable:
            // The file may hold the player's whole progress: it is neither moved nor written over.
            inMemoryOnly_ = true;
            Log::Error("preference store " + path_ + " cannot be read (" + fault +
                       "); playing on with defaults in memory, and nothing will be saved until "
                       "the file can be read again");
            return;
    }
    // A bad file is kept for whoever wants to look at it, but out of the way of the next save.
    values_.clear();
    std::string moveError;
    const std::string movedTo = store_file::MoveAside(path_, moveError);
    const std::string outcome = movedTo.empty() ? "could not move it aside (" + moveError + ")"
                                                : "moved aside to " + movedTo;
    if (movedTo.empty()) inMemoryOnly_ = true;  // never save over a file that is still there
    Log::Error("preference store " + path_ + " is unreadable (" + fault + "); " + outcome +
               ", starting with defaults" + (movedTo.empty() ? " in memory only" : ""));
}

const PreferenceStore::Value* PreferenceStore::Find(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void PreferenceStore::ReportMismatch(const std::string& key, const Value& held,
                                     const char* wanted) const {
    if (!mismatchLogged_.insert(key).second) return;
    Log::Error(std::string("preference \"") + key + "\" holds " + TypeName(held) + " where " +
               wanted + " is read; the default is used and the stored value is kept");
}

int PreferenceStore::GetInt(const std::string& key, int def) const {
    const Value* v = Find(key);
    if (!v) return def;
    if (const int* i = std::get_if<int>(v)) return *i;
    if (const float* f = std::get_if<float>(v)) {
        const double d = *f;
        if (std::isfinite(d) && d == std::trunc(d) && d >= -kIntLimit && d < kIntLimit)
            return static_cast<int>(d);
    }
    ReportMismatch(key, *v, "an int");
    return def;
}

float PreferenceStore::GetFloat(const std::string& key, float def) const {
    const Value* v = Find(key);
    if (!v) return def;
    if (const float* f = std::get_if<float>(v)) return *f;
    if (const int* i = std::get_if<int>(v)) {
        const float f = static_cast<float>(*i);
        if (static_cast<double>(f) == static_cast<double>(*i)) return f;
    }
    ReportMismatch(key, *v, "a float");
    return def;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& def) const {
    const Value* v = Find(key);
    if (!v) return def;
    if (const std::string* s = std::get_if<std::string>(v)) return *s;
    ReportMismatch(key, *v, "a text");
    return def;
}

void PreferenceStore::Changed(const std::string& key) {
    ++version_;
    mismatchLogged_.erase(key);
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    std::lock_guard lock(mutex_);
    values_[key] = value;
    Changed(key);
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(mutex_);
    values_[key] = value;
    Changed(key);
}

void PreferenceStore::SetString(const std::string& key, std::string value) {
    std::lock_guard lock(mutex_);
    values_[key] = std::move(value);
    Changed(key);
}

bool PreferenceStore::HasKey(const std::string& key) const { return Find(key) != nullptr; }

void PreferenceStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    if (values_.erase(key) > 0) Changed(key);
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    mismatchLogged_.clear();
    ++version_;
}

bool PreferenceStore::RequestSave() {
    if (!Writes()) return true;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A build without threads (the browser's): write now. Its file system is memory, so the
    // write costs no disk; the page copies the file to the browser's storage afterwards.
    return Save();
#endif
    bool ok = true;
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        // A writer already waiting out its interval will take this change too: no wake-up.
        wake = requested_ <= attempted_;
        requested_ = version_;
        ok = writeError_.empty();
        if (!writer_.joinable()) writer_ = std::thread([this] { WriterLoop(); });
    }
    if (wake) wake_.notify_one();
    ReportWriteFailure();
    return ok;
}

bool PreferenceStore::Save() {
    if (!Writes()) return true;
    const bool ok = WriteSnapshot();
    ReportWriteFailure();
    return ok;
}

bool PreferenceStore::Flush() {
    if (!Writes()) return true;
    {
        std::lock_guard lock(mutex_);
        if (version_ == saved_ && writeError_.empty()) return true;
    }
    return Save();
}

bool PreferenceStore::AnySaveFailed() const {
    std::lock_guard lock(mutex_);
    return anyFailed_;
}

bool PreferenceStore::WriteSnapshot() {
    std::lock_guard write(writeMutex_);
    Values snapshot;
    std::uint64_t version = 0;
    {
        std::lock_guard lock(mutex_);
        snapshot = values_;
        version = version_;
        attempted_ = version;
    }
    std::string error;
    const bool ok = store_file::WriteAtomically(path_, store_format::Encode(snapshot), error);
    std::lock_guard lock(mutex_);
    lastWrite_ = std::chrono::steady_clock::now();
    if (ok) {
        saved_ = version;
        writeError_.clear();
        failureLogged_ = false;
    } else {
        writeError_ = error.empty() ? "unknown error" : error;
        anyFailed_ = true;
    }
    return ok;
}

void PreferenceStore::ReportWriteFailure() {
    std::string error;
    {
        std::lock_guard lock(mutex_);
        if (writeError_.empty() || failureLogged_) return;
        failureLogged_ = true;
        error = writeError_;
    }
    Log::Error("could not save preference store " + path_ + ": " + error +
               "; progress is kept in memory and each later save tries again");
}

void PreferenceStore::WriterLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || requested_ > attempted_; });
        if (stop_) return;
        // At most one write per interval: a burst of requests becomes one write.
        const auto due = lastWrite_ + kWriteInterval;
        if (wake_.wait_until(lock, due, [this] { return stop_; })) return;
        if (requested_ <= attempted_) continue;  // a flush wrote it meanwhile
        lock.unlock();
        WriteSnapshot();
        lock.lock();
    }
}

}  // namespace rm
