#pragma once
// GameController: the one component of a level scene that owns the level's run. It reads the
// stored upgrade levels, switches between magnet control and gun control, runs the level end,
// completes or fails the level and opens the next scene. It also carries the level's tuning and
// the references the other gameplay components reach through GameController::instance.
//
// The class is spread over several files by concern: this one's .cpp holds creation and the
// level flow; control modes, progression and the ammo/money flow have files of their own.

#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "foundation/upgrade_variable.h"
#include "foundation/variable_assets.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"

namespace rm {
class AudioSource;
class VirtualCamera;
}  // namespace rm
namespace Core {
class MagnetController;
}
class AudioEvent;
class NegativeMagnetController;
class PlayerController;

/// How collected money is shown.
enum class MoneyCollectSelection { onGameObject = 0, onUI = 1 };

/// The gun model that XP reaches, and how far the XP bar is towards the next one.
struct GunProgress {
    int gunIndex = -1;
    float fill = 0;
};

class GameController : public Singleton<GameController> {
    RM_COMPONENT(GameController)
public:
    inline static rm::Event<> OnLevelCompleted;           // the game moves on to another scene
    inline static rm::Event<> OnLevelCompletedSameScene;  // play stays in this scene
    inline static rm::Event<> OnGameOver;
    inline static rm::Event<> OnTotalMoneyChanged;
    inline static rm::Event<> OnCollectableCollected;

    // Editor-set, in the order the level designer sees them.
    rm::Ref<FloatVariable> sessionCurrency;  // money earned in the running level
    rm::Ref<FloatVariable> totalCurrency;    // money a new player starts with
    // The share of its pay a level pays more for each time the level scenes have cycled: with
    // 0.5, the second round of scenes pays 1.5 times the first, the third twice. None: no raise.
    rm::Ref<FloatVariable> payRaise;
    // The same for what the level's purchases cost (a build whose money is spent within the
    // level, as the clicker's, rises by both). None: prices as the upgrades give them.
    rm::Ref<FloatVariable> priceRaise;
    rm::Ref<rm::AudioSource> audioSource;
    bool passLevel = false;
    float splineFollowerSpeed = 7.5f;
    float splineFollowerGunSpeed = 6.f;
    float splineFollowerLevelEndSpeed = 10.f;
    float levelEndSlowTime = 2.f;
    float levelEndSlowSplineSpeed = 2.f;
    float magazineOpenCloseTime = 0.5f;
    float XPImageSlideTime = 0.2f;
    float XPSliderFillTime = 0.1f;
    float bulletMovementTime = 0.4f;
    float bulletSpeed = 35.f;
    std::vector<float> levelEndMagnetIntervals;
    std::vector<float> gunUpgradeRequirements;
    float magnetWaitTime = 0.1f;
    float levelEndMagnetDistance = 20.f;
    float negativeMagnetTimer = 0.1f;
    float additionalXP = 0.f;
    std::vector<float> magnetResetTimes;
    rm::Ref<rm::GameObject> collectableImagePrefab;
    rm::Ref<rm::GameObject> xpImagePrefab;
    rm::Ref<rm::GameObject> magnetModel;
    rm::Ref<rm::GameObject> damageText;
    rm::Ref<rm::GameObject> highScore;
    MoneyCollectSelection moneyCollectSelection = MoneyCollectSelection::onGameObject;
    rm::Ref<AudioEvent> collectableSound;
    rm::Ref<AudioEvent> obstacleSound;
    rm::Ref<PlayerController> player;
    rm::Ref<Core::MagnetController> magnet;
    rm::Ref<rm::VirtualCamera> magnetCam;
    rm::Ref<rm::VirtualCamera> gunCam;
    rm::Ref<rm::VirtualCamera> levelEndCam;
    rm::Ref<rm::VirtualCamera> levelStartCam;
    rm::Ref<UpgradeVariable> fireRateVariable;
    rm::Ref<UpgradeVariable> rangeVariable;
    rm::Ref<UpgradeVariable> capacityVariable;
    rm::Ref<AudioEvent> gunShoot;
    rm::Ref<AudioEvent> positiveGate;
    rm::Ref<AudioEvent> buttonClick;
    rm::Ref<AudioEvent> magazineClose;
    rm::Ref<AudioEvent> targetHit;
    rm::Ref<AudioEvent> levelEnd;
    rm::Ref<AudioEvent> levelEndCollectSound;
    rm::Ref<AudioEvent> magnetPullSound;
    rm::Ref<AudioEvent> chainSound;

    // Run-time.
    bool isMagnetControlling = false;
    bool levelEndStarted = false;
    int fireRateLevel = 1;
    int rangeLevel = 1;
    int capacityLevel = 1;
    float additionalFireRate = 0.f;
    float additionalRange = 0.f;
    int additionalCapacity = 0;
    std::vector<rm::Ref<rm::GameObject>> collectedAmmoList;  // caught pieces, in catch order

    void Awake() override;
    void Start() override;

    // Level flow.
    void LevelCompleted();
    /// Completes the level SECONDS from now; a pause (or the settings) open then holds it
    /// until play is back.
    void CompleteLevelAfter(float seconds);
    void GameOver();
    void LoadNextLevel();
    void RestartGame();
    void ResetCollectable();
    void ApplySettings();
    void ShowTutorialPanel(const std::string& panelText);
    void OpenInstagramPage();

    // Control modes (game_controller_control.cpp).
    void ChangeControl();
    void StartGunControl();
    void StartMagnetControl();
    void StartLevelEndControl();
    void AdjustLevelStartControls();

    // Progression (game_controller_progression.cpp).
    void SetGameVariables();
    void CalculateGunIndexAndFillAmount(bool gameStartCalculation);
    /// The gun model and XP bar fill for the XP and capacity level so far.
    GunProgress GunIndexAndFill() const;
    void IncrementXP();
    bool IsMagnetFull() const;
    int GetCurrentCapacity() const;
    void UpgradeCapacity(float capacity);
    void UpgradeRange(float amount);
    void UpgradeFireRate(float amount);
    float GetRange() const;
    float GetFireRate() const;
    float GetBulletSpeed() const;
    float GetMagnetWaitTime() const;
    float GetLevelEndMagnetInterval() const;
    int GetCapacityLevel() const;
    int GetRangeLevel() const;
    int GetFireRateLevel() const;

    // Caught ammo, shots and money (game_controller_collect.cpp).
    void AddCollectedAmmoList(rm::GameObject& ammo);
    rm::Routine MoveBulletsToPlayer();
    void MoveBulletToNegativeMagnet(NegativeMagnetController& negativeMagnet);
    void Shoot();
    void ShowDamageText(const rm::Vec3& position, float power, bool playSound, const std::string& additionalText);
    void Collect(rm::GameObject& collectable, float Amount, bool SaveCollectable, bool destroyCollectable);
    void SetCollectable(float Amount);
    /// The most range and fire rate the gun has, whatever the upgrades and gates add.
    static constexpr float kMaxRange = 80.f;
    static constexpr float kMaxFireRate = 14.f;
    /// How many times the stored level's scenes have cycled (0 in the first round).
    static int LevelCycle();
    /// AMOUNT as the running level pays it: raised by payRaise for each cycle of the scenes.
    float LevelPay(float amount) const;
    /// PRICE as the running level asks it: raised by priceRaise for each cycle of the scenes.
    float LevelPrice(float price) const;
    /// Adds AMOUNT to the stored money, saves and tells the counters; needs no live controller.
    static void StoreMoney(float amount);
    void CollectLevelEndMoney(int amount, const rm::Vec3& position);
    void SetLevelEndObject(const rm::Vec3& endGameObjectPosition);
    void MoveXPImage(const rm::Vec3& position);

private:
    rm::Routine CompleteLevelRoutine(float seconds);
    rm::Subscriptions subscriptions_;  // the panels' buttons this controller answers
};
