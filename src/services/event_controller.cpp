/*
 * Passes level starts, completions and failures to the analytics SDK. The functions keep no state
 * and do not check the order of calls, so a completion without a start is sent as it is. The info
 * line follows the SDK call and shows that the event was handed over, not that it was delivered.
 */
#include "services/event_controller.h"

#include <string>

#include "platform/core/log.h"
#include "platform/services/analytics_sdk.h"

using rm::AnalyticsSdk;
using rm::Log;

void EventController::CheckVornik() {
    // The answer is only logged and not returned, so the send functions test again for themselves.
    if (!AnalyticsSdk::IsInitialized()) {
        Log::Error("Vornik is not initialized");
        return;
    }
    Log::Info("Vornik is initialized");
}

// The error texts end with a blank; dashboards match them as they stand.
void EventController::SendLevelStartedEvent(int level) {
    // Tested at every send, so events start to go out as soon as the SDK is up.
    if (!AnalyticsSdk::IsInitialized()) {
        Log::Error("Level Started Event Error: Vornik is not initialized ");
        return;
    }
    AnalyticsSdk::LevelStarted(level);
    Log::Info("Vornik Level Started Event: Level" + std::to_string(level));
}

void EventController::SendLevelCompletedEvent(int level) {
    if (!AnalyticsSdk::IsInitialized()) {
        Log::Error("Level Completed Event Error: Vornik is not initialized ");
        return;
    }
    AnalyticsSdk::LevelCompleted(level);
    Log::Info("Vornik Level Completed: Level" + std::to_string(level));
}

void EventController::SendLevelFailedEvent(int level) {
    if (!AnalyticsSdk::IsInitialized()) {
        Log::Error("Level Failed Event Error: Vornik is not initialized ");
        return;
    }
    AnalyticsSdk::LevelFailed(level);
    Log::Info("Vornik Level Failed Event: Level" + std::to_string(level));
}
