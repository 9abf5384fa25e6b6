#include "platform/prefs/player_prefs.h"

#include <memory>

#include "platform/core/log.h"

namespace rm {
namespace {

struct PlayerPrefsState {
    std::unique_ptr<PreferenceStore> store;
    bool opened = false;  // false while the in-memory fallback (or nothing) is in place
};

PlayerPrefsState& Prefs() {
    static PlayerPrefsState state;
    return state;
}

}  // namespace

void PlayerPrefs::Open(const std::string& filePath) {
    Close();
    Prefs().store = std::make_unique<PreferenceStore>(filePath);
    Prefs().opened = true;
}

bool PlayerPrefs::Close() {
    PlayerPrefsState& s = Prefs();
    bool ok = true;
    // A store that could not be read played in memory: its progress is as lost as a failed
    // save's (both logged when they happened).
    if (s.store) ok = s.store->Flush() && !s.store->AnySaveFailed() && !s.store->InMemoryOnly();
    s.store.reset();
    s.opened = false;
    return ok;
}

bool PlayerPrefs::IsOpen() { return Prefs().opened; }

PreferenceStore& PlayerPrefs::Store() {
    PlayerPrefsState& s = Prefs();
    if (!s.store) {
        // Tools and tests that never open the store still read defaults and write freely;
        // saying so once explains why nothing persists.
        Log::Info("no preference store open; using one in memory that is never saved");
        s.store = std::make_unique<PreferenceStore>("");
    }
    return *s.store;
}

int PlayerPrefs::GetInt(const std::string& key, int def) { return Store().GetInt(key, def); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float def) { return Store().GetFloat(key, def); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
    return Store().GetString(key, def);
}
void PlayerPrefs::SetString(const std::string& key, std::string value) {
    Store().SetString(key, std::move(value));
}
bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() { return Store().RequestSave(); }
bool PlayerPrefs::Flush() { return Store().Flush(); }

}  // namespace rm
