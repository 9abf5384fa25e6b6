/*
 * Files each callback under its own event kind.
 */
#include "platform/ui/event_trigger.h"

namespace rm {

Subscription EventTrigger::AddEntry(EventTriggerType type,
                                    std::function<void(const PointerEventData&)> callback) {
    // Drag, for example, subscribes to entries_[3].
    return entries_[Index(type)].Subscribe(std::move(callback));
}

}  // namespace rm
