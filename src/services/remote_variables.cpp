/*
 * Fills three static settings from the SDK's remote values and keeps one holder object alive
 * across scenes. A later holder leaves Awake before reading, so a scene change does not alter the
 * values. SplitToArray shares none of this state.
 */
#include "services/remote_variables.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/services/analytics_sdk.h"

// These starting values last until SetRemoteVariables runs; code reading them earlier sees 0 and
// false.
int RemoteVariables::interstitialWaitTime = 0;
int RemoteVariables::interstitial_start_level = 0;
bool RemoteVariables::show_economy_button = false;
rm::Ref<RemoteVariables> RemoteVariables::instance;

void RemoteVariables::Awake() {
    if (instance) {
        rm::Destroy(&gameObject());
        return;
    }
    SetRemoteVariables();
    instance = this;
    rm::SceneManager::DontDestroyOnLoad(gameObject());
}

void RemoteVariables::SetRemoteVariables() {
    interstitialWaitTime = rm::AnalyticsSdk::GetRemoteInt("interstitial_wait_time", 120);
    interstitial_start_level = rm::AnalyticsSdk::GetRemoteInt("interstitial_start_level", 1);
    show_economy_button = rm::AnalyticsSdk::GetRemoteBool("show_economy_button", false);
}

std::vector<std::string> RemoteVariables::SplitToArray(const std::string& str) {
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    for (;;) {
        const auto comma = str.find(',', start);
        // For the last piece comma is npos, and substr cuts the oversized count to what is left.
        // An empty string therefore gives one empty piece.
        pieces.push_back(str.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return pieces;
}

void RemoteVariables::ResetForNewRun() {
    // With a live instance left in place, the next Awake would destroy its own object.
    instance.reset();
    interstitialWaitTime = 0;
    interstitial_start_level = 0;
    show_economy_button = false;
}
