#include "platform/ui/event_trigger.h"

namespace rm {

void EventTrigger::AddEntry(EventTriggerType type, const void* subscriber,
                            std::function<void(const PointerEventData&)> callback) {
    Entry& entry = triggers_.emplace_back();
    entry.eventID = type;
    entry.callback.Add(subscriber, std::move(callback));
}

void EventTrigger::RemoveEntries(const void* subscriber) {
    for (Entry& e : triggers_) e.callback.Remove(subscriber);
    std::erase_if(triggers_, [](const Entry& e) { return e.callback.Count() == 0; });
}

void EventTrigger::Raise(EventTriggerType type, const PointerEventData& e) {
    // A callback may add entries (and so move the vector) or destroy this trigger: walk by index
    // over the count at start, raise copies, and stop once this is gone.
    const Ref<EventTrigger> self(this);
    const std::size_t count = triggers_.size();
    for (std::size_t i = 0; i < count && i < triggers_.size(); ++i) {
        if (triggers_[i].eventID != type) continue;
        Event<const PointerEventData&> callback = triggers_[i].callback;
        callback.Raise(e);
        if (!self) return;
    }
}

}  // namespace rm
