#include "app/common/run_report.h"

#include "flow/game_controller.h"
#include "platform/core/log.h"
#include "platform/services/analytics_sdk.h"
#include "ui/panel_manager.h"

namespace rm::app {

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
}

}  // namespace rm::app
