#pragma once
// The bot's play of the arcade-idle mode: it walks the character with the floating joystick,
// through the pointer, to the nearest zone producing something a building still wants, stands
// there (finger lifted) while the stack fills, then carries the stack to a building that needs
// it, until no building needs anything.

#include <memory>
#include <vector>

#include "app/bot/mode_bot.h"
#include "platform/core/ref.h"

class CollectZoneController;
class GenerateZoneController;
class IdlePlayerController;

namespace rm::app {

class ArcadeIdleBot : public ModeBot {
public:
    /// Pixels the finger pushes the stick from where it came down (past full deflection).
    static constexpr float kPush = 160.f;
    /// How close to a zone's centre (world units) the character stops.
    static constexpr float kArrive = 0.35f;

    void OnNewScene(GameController& game) override;
    double TrackTime(const GameController& game) const override;
    void Steer(InputSystem& input, BotFinger& finger, GameController& game) override;

private:
    Ref<IdlePlayerController> player_;
    std::vector<Ref<CollectZoneController>> collects_;
    std::vector<Ref<GenerateZoneController>> buildings_;
};

std::unique_ptr<ModeBot> MakeArcadeIdleBot();

}  // namespace rm::app
