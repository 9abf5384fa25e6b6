#include "app/common/recording_hand_switch.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "ui/recording_panel.h"

namespace rm::app {

void DrawRecordingHand(bool drawn) {
    // Raised after the scene's Awake and before its first frame, when the panels initialise.
    static const int owner = 0;
    SceneManager::sceneLoaded().Remove(&owner);
    if (!drawn) return;
    SceneManager::sceneLoaded().Add(&owner, [](const std::string&) {
        for (const auto& root : SceneManager::GetActiveScene().roots())
            for (RecordingPanel* panel : root->GetComponentsInChildren<RecordingPanel>(true)) panel->recordingMode = true;
    });
}

}  // namespace rm::app
