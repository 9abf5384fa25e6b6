#include "app/common/run_report.h"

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
    const auto& events = AnalyticsSdk::Events();
    if (events.size() < events_) events_ = 0;  // a new SDK instance
    for (; events_ < events.size(); ++events_)
        Log::Info("analytics: " + events[events_].event + " " + std::to_string(events[events_].level));
}

}  // namespace rm::app
