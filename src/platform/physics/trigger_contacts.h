#pragma once
// TriggerContacts: the contacts that count, step by step, and what changed between two steps.
// A contact is named by both colliders' join orders (older first), so a slot that is freed and
// taken by a new collider can never continue an old contact.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace rm {

struct ContactKey {
    uint64_t orderA = 0, orderB = 0;  // orderA < orderB
    int slotA = -1, slotB = -1;
    bool SamePair(const ContactKey& o) const { return orderA == o.orderA && orderB == o.orderB; }
    bool operator<(const ContactKey& o) const {
        return orderA != o.orderA ? orderA < o.orderA : orderB < o.orderB;
    }
};

enum class ContactKind { Enter, Stay, Exit };

struct ContactEvent {
    ContactKind kind;
    ContactKey key;
};

class TriggerContacts {
public:
    /// The list to fill with this step's contacts, in any order; repeats are allowed.
    std::vector<ContactKey>& BeginStep() {
        current_.clear();
        return current_;
    }

    /// Compares this step's contacts with the last step's. Exits come first (only of pairs
    /// whose both sides STILL(slot, order) says are simulated; the others end silently), then
    /// enters, then stays, each group ordered by the older collider. Valid until the next step.
    template <class Still>
    const std::vector<ContactEvent>& EndStep(Still&& still) {
        std::sort(current_.begin(), current_.end());
        current_.erase(
            std::unique(current_.begin(), current_.end(),
                        [](const ContactKey& a, const ContactKey& b) { return a.SamePair(b); }),
            current_.end());
        events_.clear();
        enters_.clear();
        stays_.clear();
        std::size_t i = 0, j = 0;
        while (i < previous_.size() || j < current_.size()) {
            if (j == current_.size() || (i < previous_.size() && previous_[i] < current_[j])) {
                const ContactKey& k = previous_[i++];
                if (still(k.slotA, k.orderA) && still(k.slotB, k.orderB))
                    events_.push_back({ContactKind::Exit, k});
            } else if (i == previous_.size() || current_[j] < previous_[i]) {
                enters_.push_back({ContactKind::Enter, current_[j++]});
            } else {
                stays_.push_back({ContactKind::Stay, current_[j++]});
                ++i;
            }
        }
        events_.insert(events_.end(), enters_.begin(), enters_.end());
        events_.insert(events_.end(), stays_.begin(), stays_.end());
        previous_.swap(current_);
        return events_;
    }

    /// Contacts as of the last step.
    std::size_t count() const { return previous_.size(); }

private:
    std::vector<ContactKey> previous_, current_;
    std::vector<ContactEvent> events_, enters_, stays_;
};

}  // namespace rm
