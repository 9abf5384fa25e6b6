#pragma once
// Bot: an engine system that plays the game as a person would, through the pointer only. Each
// frame, after the game has moved, it looks at the scene (the panel showing, where the magnet,
// the character, the ammo, the negative magnets, the gates, targets and boxes are) and decides
// what its one finger does next: tap the start area after buying the cheapest upgrade it can
// afford, drag the magnet over ammo and hand over to the gun, aim the character at the gates and
// targets worth shooting and hand back when the gun is empty, then press the next-level button.
// It reads game state but never writes it. Each finished level is reported through onLevelDone.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/bot/bot_finger.h"
#include "app/bot/bot_profile.h"
#include "app/bot/bot_stats.h"
#include "app/bot/bot_steering.h"
#include "app/bot/mode_bot.h"
#include "platform/core/engine.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

class GameController;
class UpgradeButtonController;

namespace rm::app {

struct BotLevelResult {
    int level = 0;           // the stored level played (it keeps counting when scenes cycle)
    bool completed = false;  // false: failed, or out of time
    std::string failure;     // why, when not completed
    double seconds = 0;      // game time from the start touch to the level-completed panel
    float moneyEarned = 0;   // stored money after the level minus before its start touch
    float moneySpent = 0;    // spent during play (a merge mode's purchases), already in moneyEarned
    float totalMoney = 0;    // stored money after the next-level button
    float xp = 0;            // XP gained in the level
    int64_t fired = 0, hits = 0;
    int upgradesBought = 0;     // bought on this level's start panel and during its play
    std::string upgradeLevels;  // "FireRate 1, Range 2, Capacity 1" as played
    // The stored levels of the upgrades the build has offered so far (on a start panel or a
    // merge screen), by upgrade name, as the level ended.
    std::vector<std::pair<std::string, int>> upgrades;
    int64_t magnetFrames = 0;        // frames of magnet control while the level was in play
    int64_t runnerInViewFrames = 0;  // of those, frames that showed the character's middle
    /// The share of magnet-control frames that showed the character, in percent (100 with none).
    int RunnerInViewPercent() const;
};

struct BotTrack;

class Bot : public EngineSystem {
public:
    Bot();
    ~Bot() override;

    /// Frames the bot waits on a panel before touching it, as a person takes in the screen.
    static constexpr int kLookFrames = 30;
    /// A level that has not completed after this many times its track time has failed.
    static constexpr double kTimeLimitFactor = 3;

    void AfterLateUpdate(Engine& engine) override;

    Event<const BotLevelResult&> onLevelDone;

    /// Plays as PROFILE's player from now on (the default profile is the plain bot).
    void SetProfile(const BotProfile& profile);
    const BotProfile& profile() const { return profile_; }

    /// Game seconds the running level may take (three times its track time); 0 before a level.
    double timeLimit() const { return timeLimit_; }

    /// Plays a mode's levels: while the gameplay panel shows, MODE steers instead of the main
    /// mode's magnet and gun steering (see mode_bot.h). Null: the main mode.
    void SetModeBot(std::unique_ptr<ModeBot> mode) {
        mode_ = std::move(mode);
        if (mode_) mode_->SetProfile(&profile_);
    }
    ModeBot* modeBot() const { return mode_.get(); }

private:
    enum class Phase { Waiting, Shopping, Playing, Completed, Reported };

    void OnNewScene(GameController& game);
    void Shop(InputSystem& input);
    void Play(InputSystem& input, GameController& game);
    void WatchRunner(const GameController& game);
    void SteerMagnet(InputSystem& input, GameController& game);
    void SteerCharacter(InputSystem& input, GameController& game);
    void FinishLevel(InputSystem& input);
    void Report();
    void Fail(const std::string& why);
    bool TapTutorial(InputSystem& input);
    /// Where the finger heads for, given TARGET_X seen now: the profile's aim offset added, and
    /// what was seen its reaction delay ago.
    float AsPlayerWould(float targetX);
    const UpgradeButtonController* ChooseUpgrade() const;
    /// Notes the upgrades whose buttons show now, and settles the profile's preference among
    /// them the first time any shows.
    void NoteOfferedUpgrades();
    /// The offered upgrades' stored levels into result_, and the purchases made during play.
    void TakeUpgradeLevels();
    /// Money that left the store during play: purchases on a mode's own screen.
    void NoteSpending();

    // What the steering saw this frame; kept for the lists' storage.
    struct Seen {
        std::vector<TrackThing> ammo, negatives, attractions;
        GunTargets targets;
    };
    Seen seen_;
    std::unique_ptr<BotTrack> track_;  // what the level scene holds, gathered when it loads
    std::unique_ptr<ModeBot> mode_;    // a mode's own play; null for the main mode
    BotFinger finger_;
    BotStats stats_;
    Ref<GameController> game_;
    Phase phase_ = Phase::Waiting;
    int frames_ = 0;        // frames in the current phase
    double startTime_ = 0;  // Time::time() at the start touch
    double timeLimit_ = 0;
    float moneyAtStart_ = 0;
    float roadEndZ_ = 1e30f;
    BotLevelResult result_;

    BotProfile profile_;
    std::mt19937 rng_;
    float aimOffset_ = 0;           // the profile's wander, drawn afresh now and then
    std::deque<float> seenTargets_;  // the last reactionFrames + 1 targets, newest at the back
    std::vector<bool> missedGates_;  // by the index of track_->gates

    std::vector<Ref<UpgradeButtonController>> buttons_;  // every buy button of the scene
    std::vector<std::pair<std::string, std::string>> offered_;  // name and level key, as first seen
    float spent_ = 0;
    int purchases_ = 0;  // payments during play
    float lastMoney_ = 0;
};

}  // namespace rm::app
