#pragma once
// ModeBot: what the bot knows of one game mode's play. The bot itself does what every mode
// shares (buying upgrades on the start panel, the start touch, the level-completed and game-over
// panels, the time limit, the level line); while the gameplay panel shows, it hands each frame to
// the mode's ModeBot, which looks at the scene and moves the finger. A mode without one is the
// main mode (magnet and gun), played by the bot's own steering.

#include <cstdint>

#include <string>

#include "app/bot/bot_finger.h"
#include "app/bot/bot_profile.h"

class GameController;
class UpgradeButtonController;

namespace rm {
class InputSystem;
}

namespace rm::app {

class ModeBot {
public:
    virtual ~ModeBot() = default;

    /// A level scene of the mode has loaded (GAME is its controller): gather what to look at.
    virtual void OnNewScene(GameController& game) = 0;
    /// Game seconds the level takes when nothing holds it up (its time limit is three times this).
    virtual double TrackTime(const GameController& game) const = 0;
    /// One frame of play: look at the scene and move FINGER (through INPUT only).
    virtual void Steer(InputSystem& input, BotFinger& finger, GameController& game) = 0;
    /// Shots fired and shots that struck something since OnNewScene, for the level line.
    virtual int64_t fired() const { return 0; }
    virtual int64_t hits() const { return 0; }

    /// The player the bot plays as (see BotProfile); set by the bot, which outlives it.
    void SetProfile(const BotProfile* profile) { profile_ = profile; }

protected:
    /// Whether the player would buy from BUTTON now, with MONEY: a favourite first whenever it
    /// is affordable. A mode's bot asks before each purchase it plans.
    bool WouldBuy(const UpgradeButtonController& button, float money) const;

private:
    const BotProfile* profile_ = nullptr;
};

}  // namespace rm::app
