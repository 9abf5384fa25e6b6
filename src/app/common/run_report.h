#pragma once
// RunReport: what a run tells whoever watches it, one log line each: every change of the current
// panel ("panel: GamePlayPanel"), every hand-over while a level is played ("control: gun",
// "control: magnet"), every analytics event ("analytics: level_started 3") and each burst of
// the gun's fire once it ends ("gun: 8 shots, 0.333 s apart"), and in an arcade-idle level the
// character's zone and load (IdleReport). It only watches; it never changes the game.

#include <cstddef>
#include <string>

#include "app/common/idle_report.h"
#include "platform/core/engine.h"

namespace rm::app {

class RunReport : public EngineSystem {
public:
    void EndOfFrame(Engine& engine) override;

private:
    void WatchGun();

    std::string panel_;
    int magnetControl_ = -1;  // the game controller's control mode last seen; -1: no level
    std::size_t events_ = 0;
    // The burst being fired: bullets held last frame, shots so far, first and last shot's time.
    int held_ = 0;
    int shots_ = 0;
    double firstShot_ = 0, lastShot_ = 0;
    IdleReport idle_;
};

}  // namespace rm::app
