#pragma once
// EventController: the game's three level events, sent to the publisher's analytics SDK.
// Without the SDK each call only leaves an error line and the game goes on: nothing is queued.

class EventController {
public:
    /// Logs whether the SDK is up; the game controller asks once per scene.
    static void CheckVornik();
    static void SendLevelStartedEvent(int level);
    static void SendLevelCompletedEvent(int level);
    static void SendLevelFailedEvent(int level);
};
