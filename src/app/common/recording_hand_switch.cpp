#include "app/common/recording_hand_switch.h"

#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "ui/recording_panel.h"

namespace rm::app {

void DrawRecordingHand(bool drawn) {
    // Raised after the scene's Awake and before its first frame, when the panels initialise.
    static Subscription turnOn;  // once, however often this is called
    turnOn.Reset();
    if (!drawn) return;
    turnOn = SceneManager::sceneLoaded().Subscribe([](const std::string&) {
        for (const auto& root : SceneManager::GetActiveScene().roots())
            for (RecordingPanel* panel : root->GetComponentsInChildren<RecordingPanel>(true)) panel->recordingMode = true;
    });
}

}  // namespace rm::app
