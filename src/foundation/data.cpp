#include "foundation/data.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/prefs_extensions.h"

using rm::PlayerPrefs;

int Data::StoredLevel(const std::string& key) {
    return std::clamp(PlayerPrefs::GetInt(key, 1), 1, kMaxStoredLevel);
}

bool Data::IsSoundEnabled() { return PlayerPrefs::GetString(Sound) != Disabled; }

void Data::InitializePreferences(std::span<const rm::Ref<UpgradeVariable>> upgrades,
                                 const rm::Ref<FloatVariable>& totalCurrencyVaraible) {
    // "Version" is written last, so a run interrupted half-way initialises again next time.
    // A "Version" that cannot be read as a number is a damaged key, not a first run: setting up
    // again would wipe the player's progress, so it is left alone (the store logs it once).
    if (PlayerPrefs::HasKey(Version) && !(PlayerPrefs::GetFloat(Version, kCurrentVersion) < kCurrentVersion)) return;

    float startMoney = 0.f;
    if (totalCurrencyVaraible) {
        startMoney = totalCurrencyVaraible->Value;
    } else {
        rm::Log::Error("first-run preferences: no totalCurrency asset given; the player starts "
                       "with 0 money. Set the game controller's totalCurrency field.");
    }
    PlayerPrefs::SetFloat(TotalCurrency, startMoney);
    PlayerPrefs::SetFloat(SessionCurrency, 0.f);
    PlayerPrefs::SetFloat(HighscoreZPos, 0.f);
    PlayerPrefs::SetInt(Level, 1);
    PlayerPrefs::SetInt(TutorialPlayed, 0);
    PlayerPrefs::SetString(Vibration, Enabled);
    PlayerPrefs::SetString(Sound, Enabled);
    PlayerPrefs::SetFloat(HighestScore, 0.f);
    for (const auto& upgrade : upgrades)
        if (upgrade) PlayerPrefs::SetInt(upgrade->LevelKey(), 1);
    rm::PrefsExtensions::SetBool(AppTrackingTransparencyShown, false);
    PlayerPrefs::SetFloat(Version, kCurrentVersion);
    PlayerPrefs::Save();
}
