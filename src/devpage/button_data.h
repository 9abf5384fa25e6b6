#pragma once
// ButtonData: one button of the developer page's list. A click opens the editor for its asset.

#include "platform/content/asset.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace rm {
class Button;
}
class SetVariables;

class ButtonData : public rm::Behaviour {
    RM_COMPONENT(ButtonData)
public:
    rm::Ref<::SetVariables> SetVariables;  // the editor sub-page; set by the page
    rm::Ref<rm::Asset> currentObject;      // the asset of this button; set by the page
    rm::Ref<rm::Button> button;            // found on the first frame

    void Start() override;
    /// Builds the editor for this button's asset and opens it.
    void DataSender();

private:
    rm::Subscriptions subscriptions_;  // the button
};
