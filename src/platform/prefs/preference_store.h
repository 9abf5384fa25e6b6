#pragma once
// The preference store: small int, float and text values by key, kept in one JSON file.
// Changes live in memory until Save(); a save replaces the file atomically, so a crash leaves
// either the old file or the new one. A bad file is moved aside and the store starts empty.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace rm {

class PreferenceStore {
public:
    /// One stored value; a key holds exactly one of these.
    using Value = std::variant<int, float, std::string>;

    /// Loads FILEPATH if it exists. An empty path makes an in-memory store that never writes.
    explicit PreferenceStore(std::string filePath);
    /// Does not save: unsaved changes are dropped (a clean quit saves explicitly).
    ~PreferenceStore() = default;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// The int at KEY, or DEF when the key is missing or holds another type.
    int GetInt(const std::string& key, int def = 0) const;
    /// The float at KEY, or DEF when the key is missing or holds another type.
    float GetFloat(const std::string& key, float def = 0.f) const;
    /// The text at KEY, or DEF when the key is missing or holds another type.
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

    /// Writes every value to the file; false (with one error line) if it could not, values kept.
    /// An in-memory store has nothing to write and returns true.
    bool Save();

    /// The file this store loads from and saves to; empty for an in-memory store.
    const std::string& Path() const { return path_; }
    /// Number of keys held.
    std::size_t Count() const { return values_.size(); }

private:
    void Load();
    const Value* Find(const std::string& key) const;

    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace rm
