#pragma once
// TweenSystem: the engine system that owns every tween and advances them once per frame, at the
// tween moment of the frame: game-time tweens by the scaled step, the others by the real step.
//
// Tweens live in pages of slots that never move and are reused through a free list, so starting
// a tween and advancing thousands of them costs no heap allocation once the pool has grown to
// the game's need. A tween that ends is recycled at the end of the next advance, never while a
// callback might still be running on it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_slot.h"

namespace rm {

class TweenSystem : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    /// ENGINE's tween system, added to it when it has none yet.
    static TweenSystem& Install(Engine& engine);
    /// The current engine's tween system, added on first use.
    static TweenSystem& Get();
    /// The current engine's tween system, or null when it has none (or there is no engine).
    static TweenSystem* Find();

    void AdvanceTweens(Engine& engine) override;
    /// Advances every tween: game-time ones by GAME_STEP, real-time ones by REAL_STEP seconds.
    void Advance(float gameStep, float realStep);

    /// Tweens waiting or running.
    std::size_t ActiveCount() const;
    /// Slots in the pool (live or free): what the pool has grown to.
    std::size_t SlotCount() const { return pages_.size() * kPageSize; }

    // The tween engine's own interface (handles and builders).
    /// A new tween of PROPERTY tied to TARGET (may be null), with defaults otherwise.
    Tween Begin(TweenProperty property, ObjectId target, float duration);
    /// The slot of H while its tween waits or runs, else null.
    TweenSlot* Live(Tween h);
    TweenCallbacks& CallbacksOf(Tween h) { return callbacks(h.index_); }
    void Kill(Tween h, bool complete);
    int KillTarget(ObjectId target, bool complete);
    bool IsTweening(ObjectId target) const;
    void KillAll(bool complete);

private:
    static constexpr uint32_t kPageShift = 8;
    static constexpr uint32_t kPageSize = 1u << kPageShift;
    struct Page {
        TweenSlot slots[kPageSize];
        TweenCallbacks callbacks[kPageSize];
    };

    TweenSlot& slot(uint32_t i) { return pages_[i >> kPageShift]->slots[i & (kPageSize - 1)]; }
    const TweenSlot& slot(uint32_t i) const { return pages_[i >> kPageShift]->slots[i & (kPageSize - 1)]; }
    TweenCallbacks& callbacks(uint32_t i) { return pages_[i >> kPageShift]->callbacks[i & (kPageSize - 1)]; }

    uint32_t AcquireSlot();
    void Step(uint32_t index, float step);
    /// Reads the start value and runs OnStart. False when the target is gone (the tween ended).
    bool StartRunning(uint32_t index);
    /// Jumps to the end value, ends the tween and runs its completion.
    void Finish(uint32_t index);
    /// Ends the tween; its handles stop matching at once. No callback runs.
    void End(TweenSlot& s);
    void Recycle();

    std::vector<std::unique_ptr<Page>> pages_;
    std::vector<uint32_t> active_;  // slot indices in start order, dead ones until recycled
    std::vector<uint32_t> free_;
    std::size_t dead_ = 0;          // dead entries in active_
    bool advancing_ = false;
    Engine* engine_ = nullptr;      // the engine that owns this system (set on install)
};

}  // namespace rm
