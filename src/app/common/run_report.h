#pragma once
// RunReport: what a run tells whoever watches it, one log line each: every change of the current
// panel ("panel: GamePlayPanel"), every hand-over while a level is played ("control: gun",
// "control: magnet") and every analytics event ("analytics: level_started 3"). It only watches;
// it never changes the game.

#include <cstddef>
#include <string>

#include "platform/core/engine.h"

namespace rm::app {

class RunReport : public EngineSystem {
public:
    void EndOfFrame(Engine& engine) override;

private:
    std::string panel_;
    int magnetControl_ = -1;  // the game controller's control mode last seen; -1: no level
    std::size_t events_ = 0;
};

}  // namespace rm::app
