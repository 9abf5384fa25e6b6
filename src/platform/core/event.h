#pragma once
// Event<Args...>: a list of callbacks raised in the order they were added.
// Subscribers add and remove themselves by a key (usually `this`). Changing the list while it is
// being raised is safe: callbacks added during a raise wait for the next one, and callbacks
// removed during a raise are not called any more.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace rm {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds HANDLER under the key SUBSCRIBER (never dereferenced).
    void Add(const void* subscriber, Handler handler) {
        handlers_.push_back({subscriber, std::move(handler), true});
    }
    /// Removes every handler added under SUBSCRIBER.
    void Remove(const void* subscriber) {
        for (auto& h : handlers_)
            if (h.subscriber == subscriber) h.alive = false;
        Compact();
    }
    /// Calls every handler in the order added. Raising with no subscriber does nothing.
    void Raise(Args... args) {
        ++raising_;
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!handlers_[i].alive) continue;
            Handler h = handlers_[i].handler;  // the list may grow while H runs
            h(args...);
        }
        --raising_;
        Compact();
    }
    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

    void Clear() {
        for (auto& h : handlers_) h.alive = false;
        Compact();
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& h : handlers_) n += h.alive;
        return n;
    }
    bool Has(const void* subscriber) const {
        for (const auto& h : handlers_)
            if (h.alive && h.subscriber == subscriber) return true;
        return false;
    }

private:
    struct Entry {
        const void* subscriber;
        Handler handler;
        bool alive;
    };
    void Compact() {
        if (raising_ > 0) return;
        std::erase_if(handlers_, [](const Entry& e) { return !e.alive; });
    }
    std::vector<Entry> handlers_;
    int raising_ = 0;
};

/// Removes its subscriber's handlers from an event when it goes away.
template <class... Args>
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(Event<Args...>& event, std::function<void(Args...)> handler) : event_(&event) {
        event.Add(this, std::move(handler));
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { Reset(); }
    void Reset() { if (event_) { event_->Remove(this); event_ = nullptr; } }

private:
    Event<Args...>* event_ = nullptr;
};

}  // namespace rm
