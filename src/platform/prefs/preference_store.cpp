#include "platform/prefs/preference_store.h"

#include "platform/core/log.h"
#include "platform/prefs/store_file.h"
#include "platform/prefs/store_format.h"

namespace rm {

PreferenceStore::PreferenceStore(std::string filePath) : path_(std::move(filePath)) {
    if (!path_.empty()) Load();
}

void PreferenceStore::Load() {
    std::string text, fault;
    switch (store_file::ReadWhole(path_, text, fault)) {
        case store_file::ReadResult::Missing:
            return;  // first run: defaults in force, the first save creates the file
        case store_file::ReadResult::Read:
            if (store_format::Decode(text, values_, fault)) return;
            break;
        case store_file::ReadResult::Failed:
            break;
    }
    // A bad file is kept for whoever wants to look at it, but out of the way of the next save.
    values_.clear();
    std::string moveError;
    const std::string movedTo = store_file::MoveAside(path_, moveError);
    const std::string outcome = movedTo.empty() ? "could not move it aside (" + moveError + ")"
                                                : "moved aside to " + movedTo;
    Log::Error("preference store " + path_ + " is unreadable (" + fault + "); " + outcome +
               ", starting with defaults");
}

const PreferenceStore::Value* PreferenceStore::Find(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int PreferenceStore::GetInt(const std::string& key, int def) const {
    const Value* v = Find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : def;
}

float PreferenceStore::GetFloat(const std::string& key, float def) const {
    const Value* v = Find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : def;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& def) const {
    const Value* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : def;
}

void PreferenceStore::SetInt(const std::string& key, int value) { values_[key] = value; }
void PreferenceStore::SetFloat(const std::string& key, float value) { values_[key] = value; }
void PreferenceStore::SetString(const std::string& key, std::string value) {
    values_[key] = std::move(value);
}

bool PreferenceStore::HasKey(const std::string& key) const { return Find(key) != nullptr; }

void PreferenceStore::DeleteKey(const std::string& key) { values_.erase(key); }

void PreferenceStore::DeleteAll() { values_.clear(); }

bool PreferenceStore::Save() {
    if (path_.empty()) return true;
    std::string error;
    if (store_file::WriteAtomically(path_, store_format::Encode(values_), error)) return true;
    Log::Error("could not save preference store " + path_ + ": " + error);
    return false;
}

}  // namespace rm
