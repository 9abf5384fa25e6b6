#pragma once
// PlayerPrefs: the engine's one preference store, for the game to read and write settings and
// progress by key. The application opens it on the data directory's prefs.json and closes it
// (which flushes) on a clean quit; code that runs with none open gets an in-memory store.
// Save() is cheap enough for any frame: it asks the store's writer thread for a write (see
// preference_store.h for what survives a kill); Flush() writes at once.

#include <string>

#include "platform/prefs/preference_store.h"

namespace rm {

class PlayerPrefs {
public:
    /// Opens the store on FILEPATH (an empty path: in memory only), closing (saving) any open one.
    static void Open(const std::string& filePath);
    /// Flushes the open store, then drops it. False when its progress is not in the file: any
    /// save of this store failed, or the file could not be read and the store ran in memory
    /// (both logged when they happened).
    static bool Close();
    /// True between Open() and Close(); the fallback in-memory store does not count.
    static bool IsOpen();
    /// The open store; with none open, an in-memory store that never writes (so callers need no
    /// checks). Valid until the next Open() or Close().
    static PreferenceStore& Store();

    /// The int at KEY, or DEF when missing (see PreferenceStore::GetInt for other types).
    static int GetInt(const std::string& key, int def = 0);
    /// Stores VALUE at KEY (in memory until saved).
    static void SetInt(const std::string& key, int value);
    /// The float at KEY, or DEF when missing (see PreferenceStore::GetFloat for other types).
    static float GetFloat(const std::string& key, float def = 0.f);
    /// Stores VALUE at KEY (in memory until saved).
    static void SetFloat(const std::string& key, float value);
    /// The text at KEY, or DEF when missing or of another type.
    static std::string GetString(const std::string& key, const std::string& def = "");
    /// Stores VALUE at KEY (in memory until saved).
    static void SetString(const std::string& key, std::string value);
    /// True when KEY holds a value of any type.
    static bool HasKey(const std::string& key);
    /// Removes KEY.
    static void DeleteKey(const std::string& key);
    /// Removes every key.
    static void DeleteAll();
    /// Asks for the store to be written soon, off this thread; false when the last write failed.
    static bool Save();
    /// Writes the store to its file now if anything changed; false (logged once) if it could not.
    static bool Flush();
};

}  // namespace rm
