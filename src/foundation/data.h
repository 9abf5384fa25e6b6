#pragma once
// Data: the one table of preference-store keys of the whole game, the two stored values of an
// on/off setting, a few fixed names, and the first-run initialisation of the store.
// The key texts are what players' saved files contain: never change one.

#include <span>
#include <string>

#include "foundation/upgrade_variable.h"
#include "foundation/variable_assets.h"
#include "platform/core/ref.h"

class Data {
public:
    Data() = delete;

    inline static const std::string Level = "Level";  // also the suffix of every upgrade's key
    inline static const std::string TotalCurrency = "TotalCurrency";
    inline static const std::string SessionCurrency = "SessionCurrency";
    inline static const std::string pointNameInPreferences = "";
    inline static const std::string Sound = "Sound";
    inline static const std::string Vibration = "Vibration";
    inline static const std::string Enabled = "Enabled";    // stored value of an on setting
    inline static const std::string Disabled = "Disabled";  // stored value of an off setting
    inline static const std::string HighestScore = "HighestScore";
    /// The studio's profile in the Instagram app; not a key. A setting rather than a constant:
    /// a build may point it elsewhere once at start-up, before any scene runs.
    inline static std::string QuorlURL = "instagram://user?username=quorlgames";
    inline static const std::string CurrentCharacter = "CurrentCharacter";
    inline static const std::string Price = "Price";
    inline static const std::string Version = "Version";  // gates the first-run initialisation
    inline static const std::string Amount = "Amount";
    inline static const std::string AppTrackingTransparencyShown = "AppTrackingTransparencyShown";
    inline static const std::string HighscoreZPos = "HighscoreZPos";
    inline static const std::string ObjectType1 = "ObjectType1";  // a merge kind's name; not a key
    inline static const std::string ObjectType2 = "ObjectType2";  // a merge kind's name; not a key
    inline static const std::string IngameWeapon = "IngameWeapon";
    inline static const std::string IngameMetal = "IngameMetal";
    inline static const std::string IngameObjectSaved = "IngameObjectSaved";
    inline static const std::string FreshStart = "FreshStart";
    inline static const std::string TutorialPlayed = "TutorialPlayed";

    /// The stored-data version this build writes; a store below it gets the first-run values.
    static constexpr float kCurrentVersion = 1.f;

    /// Highest stored level the game plays (the player's level, an upgrade's level): far beyond
    /// any player, with room left for the sums made with it. A damaged store holds anything.
    static constexpr int kMaxStoredLevel = 1'000'000'000;
    /// The level stored at KEY (1 when missing), kept within 1 to kMaxStoredLevel.
    static int StoredLevel(const std::string& key);
    /// Whether the sound setting is on: anything but a stored "Disabled" (a missing key, as
    /// before the first run, counts as on). Every reader of the setting asks this.
    static bool IsSoundEnabled();

    /// Writes the first-run values (money from TOTALCURRENCYVARAIBLE, level 1 for each upgrade
    /// in UPGRADES, both settings on, ...) and saves, unless the store's "Version" is already
    /// current. Null upgrades are skipped; a null money asset gives 0 money, with an error line.
    static void InitializePreferences(std::span<const rm::Ref<UpgradeVariable>> upgrades,
                                      const rm::Ref<FloatVariable>& totalCurrencyVaraible);
};
