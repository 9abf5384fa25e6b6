#pragma once
// Event<Args...>: a list of handlers raised in the order they were subscribed.
//
// Subscribe returns a Subscription: the subscriber keeps it (usually in a Subscriptions member),
// and the handler stays on the list exactly as long as the subscription does. Destroying or
// resetting it removes the handler, so a subscriber that goes away takes its handlers with it and
// needs no matching remove call. Either side may go first: a subscription holds its event's list
// weakly and does nothing once the event is gone.
//
// Changing the list while it is being raised is safe: handlers subscribed during a raise wait for
// the next one, handlers removed during a raise are not called any more, and a handler may raise
// the same event again. A handler may also destroy the event (closing the panel its button sits
// on): the handlers after it are not called, as they went with the event. A raise copies no
// handler.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace rm {

namespace event_detail {
/// What a subscription reaches of its event: the list it drops its handler from.
class HandlerList {
public:
    virtual ~HandlerList() = default;
    virtual void Drop(std::uint64_t id) = 0;
    virtual bool Holds(std::uint64_t id) const = 0;
};
}  // namespace event_detail

/// One handler on one event, removed when this is destroyed or reset. Move-only.
class Subscription {
public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : list_(std::move(other.list_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            list_ = std::move(other.list_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    /// Removes the handler from its event (if both are still there) and leaves this empty.
    void Reset() {
        if (auto list = list_.lock()) list->Drop(id_);
        list_.reset();
        id_ = 0;
    }
    /// True while the handler is on a live event's list.
    explicit operator bool() const {
        auto list = list_.lock();
        return list && list->Holds(id_);
    }

private:
    template <class...>
    friend class Event;
    Subscription(std::weak_ptr<event_detail::HandlerList> list, std::uint64_t id)
        : list_(std::move(list)), id_(id) {}

    std::weak_ptr<event_detail::HandlerList> list_;
    std::uint64_t id_ = 0;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    /// A copy has no handlers: they were subscribed to the original.
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;
    /// A move takes the handlers along; their subscriptions follow.
    Event(Event&&) noexcept = default;
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            Clear();
            list_ = std::move(other.list_);
        }
        return *this;
    }
    /// The handlers go with the event, even in the middle of its raise.
    ~Event() { Clear(); }

    /// Adds HANDLER after the others; it is called until the returned subscription goes away.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        if (!list_) list_ = std::make_shared<List>();
        const std::uint64_t id = list_->nextId++;
        list_->entries.push_back(std::make_unique<Entry>(Entry{id, std::move(handler), true}));
        return Subscription(list_, id);
    }

    /// Calls every handler in the order subscribed. Raising with no handler does nothing.
    void Raise(Args... args) {
        if (!list_) return;
        // A handler may destroy this event: the list lives until the raise is over, emptied.
        const std::shared_ptr<List> list = list_;
        RaiseScope scope(*list);
        const std::size_t count = list->entries.size();  // later subscribers wait for the next raise
        for (std::size_t i = 0; i < count; ++i) {
            // Entries stay where they are while the list grows, and none is erased mid-raise.
            Entry& entry = *list->entries[i];
            if (entry.alive) entry.handler(args...);
        }
    }

    /// Removes every handler; their subscriptions become empty.
    void Clear() {
        if (!list_) return;
        for (auto& e : list_->entries) e->alive = false;
        list_->Compact();
    }
    std::size_t Count() const {
        std::size_t n = 0;
        if (list_)
            for (const auto& e : list_->entries) n += e->alive;
        return n;
    }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
        bool alive;
    };
    struct List final : event_detail::HandlerList {
        std::vector<std::unique_ptr<Entry>> entries;
        std::uint64_t nextId = 1;
        int raising = 0;

        void Drop(std::uint64_t id) override {
            for (auto& e : entries)
                if (e->id == id) e->alive = false;
            Compact();
        }
        bool Holds(std::uint64_t id) const override {
            for (const auto& e : entries)
                if (e->id == id) return e->alive;
            return false;
        }
        /// Erases removed entries once no raise is walking the list.
        void Compact() {
            if (raising > 0) return;
            // A handler's captures may drop subscriptions of this list when they die: they die
            // after the list is whole again.
            std::vector<std::unique_ptr<Entry>> removed;
            std::size_t kept = 0;
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (!entries[i]->alive)
                    removed.push_back(std::move(entries[i]));
                else if (kept++ != i)
                    entries[kept - 1] = std::move(entries[i]);
            }
            entries.resize(kept);
        }
    };
    struct RaiseScope {
        explicit RaiseScope(List& l) : list(l) { ++list.raising; }
        ~RaiseScope() {
            --list.raising;
            list.Compact();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        List& list;
    };

    std::shared_ptr<List> list_;  // made on the first subscription
};

/// The subscriptions one subscriber holds, dropped together. A copy starts empty: a copied
/// component is a new subscriber and subscribes for itself.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) {}
    Subscriptions& operator=(const Subscriptions&) = delete;
    Subscriptions(Subscriptions&&) noexcept = default;
    Subscriptions& operator=(Subscriptions&&) noexcept = default;

    /// Keeps SUBSCRIPTION until Reset or until this goes away.
    void Add(Subscription subscription) { held_.push_back(std::move(subscription)); }
    /// Subscribes HANDLER to EVENT and keeps the subscription.
    template <class... Args, class Handler>
    void Add(Event<Args...>& event, Handler&& handler) {
        Add(event.Subscribe(std::forward<Handler>(handler)));
    }
    /// Removes every handler held here.
    void Reset() { held_.clear(); }
    bool empty() const { return held_.empty(); }

private:
    std::vector<Subscription> held_;
};

}  // namespace rm
