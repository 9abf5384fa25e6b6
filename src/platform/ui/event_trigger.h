#pragma once
// EventTrigger: pointer events of one UI element handed to callbacks by kind (the start panel's
// "touch anywhere to play" area takes a pointer-down entry). Entries are raised in the order added.

#include <functional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/ui/pointer_handler.h"

namespace rm {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, Drag };

class EventTrigger : public Behaviour, public PointerHandler {
    RM_COMPONENT(EventTrigger)
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerDown;
        Event<const PointerEventData&> callback;
    };

    EventTrigger() = default;
    /// A copy has no entries: their callbacks belong to whoever added them.
    EventTrigger(const EventTrigger& other) : Behaviour(other), PointerHandler(other) {}

    /// Adds an entry for events of kind TYPE; SUBSCRIBER is the key RemoveEntries takes.
    void AddEntry(EventTriggerType type, const void* subscriber,
                  std::function<void(const PointerEventData&)> callback);
    /// Removes every callback added under SUBSCRIBER.
    void RemoveEntries(const void* subscriber);
    const std::vector<Entry>& triggers() const { return triggers_; }

    bool IsInteractable() const override { return isActiveAndEnabled(); }
    void OnPointerDown(const PointerEventData& e) override { Raise(EventTriggerType::PointerDown, e); }
    void OnPointerUp(const PointerEventData& e) override { Raise(EventTriggerType::PointerUp, e); }
    void OnPointerClick(const PointerEventData& e) override { Raise(EventTriggerType::PointerClick, e); }
    void OnDrag(const PointerEventData& e) override { Raise(EventTriggerType::Drag, e); }

private:
    void Raise(EventTriggerType type, const PointerEventData& e);
    std::vector<Entry> triggers_;
};

}  // namespace rm
