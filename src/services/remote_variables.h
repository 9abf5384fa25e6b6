#pragma once
// RemoteVariables: the three remotely tuned values, read from the SDK once per run and kept in
// static fields. The first scene that holds one keeps it alive for the rest of the run; a copy in
// a later scene removes its own object.

#include <string>
#include <vector>

#include "platform/core/behaviour.h"

class RemoteVariables : public rm::Behaviour {
    RM_COMPONENT(RemoteVariables)
public:
    static int interstitialWaitTime;
    static int interstitial_start_level;
    static bool show_economy_button;

    void Awake() override;

    /// Reads "interstitial_wait_time", "interstitial_start_level" and "show_economy_button".
    static void SetRemoteVariables();
    /// Splits STR at every comma, keeping empty pieces ("a,,b" gives three).
    static std::vector<std::string> SplitToArray(const std::string& str);

    /// Forgets the live instance and the values (a new run, in tests).
    static void ResetForNewRun();

private:
    static rm::Ref<RemoteVariables> instance;
};
