#pragma once
// DataDirectory: the one folder holding every file the game writes (the preference store,
// the analytics log, recordings), chosen once at start-up.

#include <string>

namespace rm {

class DataDirectory {
public:
    /// The preference store's file name inside the data directory: the first store's, kept
    /// under this name since the first release, so that a player's progress survives updates.
    static constexpr const char* kPrefsFileName = "prefs.json";

    /// The file of the store called NAME: kPrefsFileName for "" (the first store), otherwise
    /// "prefs-NAME.json" beside it. Each store keeps to its own file.
    static std::string StoreFileName(const std::string& name);

    /// The folder to use: FLAGVALUE (--data-dir) if not empty, else $RAILMAG_DATA_DIR, else
    /// $XDG_DATA_HOME/railmag/, else $HOME/.local/share/railmag/. Empty variables count as unset.
    static std::string Resolve(const std::string& flagValue);
    /// Makes DIR (with its parents) the data directory. False, with one error line naming the
    /// folder and the OS error, if it cannot be created; the previous directory then stays.
    static bool Set(std::string dir);
    /// The data directory, ending in '/'. Before any Set() it is Resolve("") (created on first
    /// use). The reference stays valid until the next Set().
    static const std::string& Get();
    /// NAME inside the data directory. NAME must be a plain file name: one with '/', "..", or
    /// nothing in it is refused with an error line and "" is returned.
    static std::string File(const std::string& name);
};

}  // namespace rm
