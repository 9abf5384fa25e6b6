#include "app/common/run_report.h"

#include <cstdio>

#include "flow/game_controller.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "player/player_controller.h"
#include "platform/services/analytics_sdk.h"
#include "ui/panel_manager.h"

namespace rm::app {
namespace {
/// Seconds without a shot that end a burst although bullets are left.
constexpr double kBurstGap = 2;
}  // namespace

void RunReport::EndOfFrame(Engine&) {
    PanelManager* manager = PanelManager::instance.get();
    Panel* current = manager ? manager->_currentPanel.get() : nullptr;
    const std::string panel = current ? current->TypeName() : "";
    if (panel != panel_) {
        panel_ = panel;
        if (!panel.empty()) Log::Info("panel: " + panel);
    }
    const GameController* game = GameController::instance.get();
    const int magnet = game ? (game->isMagnetControlling ? 1 : 0) : -1;
    // A new level's controller says nothing until play hands it the magnet.
    if (magnet >= 0 && magnetControl_ >= 0 && magnet != magnetControl_)
        Log::Info(magnet ? "control: magnet" : "control: gun");
    magnetControl_ = magnet;
    const auto& events = AnalyticsSdk::Events();
    if (events.size() < events_) events_ = 0;  // a new SDK instance
    for (; events_ < events.size(); ++events_)
        Log::Info("analytics: " + events[events_].event + " " + std::to_string(events[events_].level));
    WatchGun();
    idle_.Watch();
}

void RunReport::WatchGun() {
    const PlayerController* player = PlayerController::instance.get();
    const int held = player ? static_cast<int>(player->ammoLevelsList.size()) : 0;
    // Loading only adds bullets: every drop is shots, fired this frame.
    if (held < held_) {
        const double now = Time::time();
        if (shots_ == 0) firstShot_ = now;
        lastShot_ = now;
        shots_ += held_ - held;
    }
    held_ = held;
    // The burst is over when the gun is empty or has stopped firing (control went back to the
    // magnet, the level ended). Two shots or more have an interval to tell.
    if (shots_ == 0 || (held > 0 && Time::time() - lastShot_ < kBurstGap)) return;
    if (shots_ > 1) {
        char line[80];
        std::snprintf(line, sizeof line, "gun: %d shots, %.3f s apart", shots_,
                      (lastShot_ - firstShot_) / (shots_ - 1));
        Log::Info(line);
    }
    shots_ = 0;
}

}  // namespace rm::app
