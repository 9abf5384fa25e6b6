#pragma once
// EventTrigger: pointer events of one UI element handed to callbacks by kind (the start panel's
// "touch anywhere to play" area takes a pointer-down entry). Entries are raised in the order added;
// a callback that destroys the trigger ends the raise, since the later entries went with it.

#include <array>
#include <cstddef>
#include <functional>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/ui/pointer_handler.h"

namespace rm {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, Drag };

class EventTrigger : public Behaviour, public PointerHandler {
    RM_COMPONENT(EventTrigger)
public:
    EventTrigger() = default;
    /// A copy has no entries: their callbacks belong to whoever added them.
    EventTrigger(const EventTrigger& other) : Behaviour(other), PointerHandler(other) {}

    /// Adds CALLBACK for pointer events of kind TYPE, called until the subscription goes away.
    [[nodiscard]] Subscription AddEntry(EventTriggerType type,
                                        std::function<void(const PointerEventData&)> callback);
    /// How many callbacks events of kind TYPE reach.
    std::size_t EntryCount(EventTriggerType type) const { return entries_[Index(type)].Count(); }

    bool IsInteractable() const override { return isActiveAndEnabled(); }
    void OnPointerDown(const PointerEventData& e) override { Raise(EventTriggerType::PointerDown, e); }
    void OnPointerUp(const PointerEventData& e) override { Raise(EventTriggerType::PointerUp, e); }
    void OnPointerClick(const PointerEventData& e) override { Raise(EventTriggerType::PointerClick, e); }
    void OnDrag(const PointerEventData& e) override { Raise(EventTriggerType::Drag, e); }

private:
    static std::size_t Index(EventTriggerType type) { return static_cast<std::size_t>(type); }
    void Raise(EventTriggerType type, const PointerEventData& e) { entries_[Index(type)].Raise(e); }
    // One event per kind, each raised in the order its callbacks were added.
    std::array<Event<const PointerEventData&>, 4> entries_;
};

}  // namespace rm
