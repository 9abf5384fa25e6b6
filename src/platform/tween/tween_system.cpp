#include "platform/tween/tween_system.h"

#include <cmath>

#include "platform/tween/tween_property.h"

namespace rm {

namespace {

// The last system found and its engine, so a handle call does not search the engine's systems.
// Cleared when that system goes, so it never names a dead one.
struct FoundSystem {
    Engine* engine = nullptr;
    TweenSystem* system = nullptr;
};
FoundSystem g_found;

bool IsLive(const TweenSlot& s) { return s.state == TweenState::Waiting || s.state == TweenState::Running; }

struct Progress {
    float local;  // 0..1 within the current loop, already turned round on a yoyo's way back
    bool done;
};

Progress Measure(TweenSlot& s) {
    const int32_t loops = s.loops;
    int32_t loop = 0;
    float local = 1;
    bool done = false;
    if (s.duration <= 0) {
        // No time to spend: a finite tween is over at once; an endless one sits at its end.
        done = loops >= 0;
        loop = done ? loops - 1 : 0;
    } else if (loops >= 0 && s.elapsed >= static_cast<float>(loops)) {
        done = true;
        loop = loops - 1;
    } else {
        // Endless loops keep their count below two (one yoyo round trip) so it stays precise
        // however long they run.
        if (loops < 0 && s.elapsed >= 2) s.elapsed = std::fmod(s.elapsed, 2.f);
        loop = static_cast<int32_t>(s.elapsed);
        local = s.elapsed - static_cast<float>(loop);
    }
    if (s.loopType == LoopType::Yoyo && (loop & 1)) local = 1 - local;
    return {local, done};
}

}  // namespace

TweenSystem::TweenSystem() = default;

TweenSystem::~TweenSystem() {
    if (g_found.system == this) g_found = {};
}

TweenSystem& TweenSystem::Install(Engine& engine) {
    TweenSystem* s = engine.GetSystem<TweenSystem>();
    if (!s) s = &engine.AddSystem<TweenSystem>();
    s->engine_ = &engine;
    return *s;
}

TweenSystem* TweenSystem::Find() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    if (g_found.engine == engine && g_found.system) return g_found.system;
    TweenSystem* s = engine->GetSystem<TweenSystem>();
    if (s) {
        s->engine_ = engine;
        g_found = {engine, s};
    }
    return s;
}

TweenSystem& TweenSystem::Get() {
    if (TweenSystem* s = Find()) return *s;
    TweenSystem& s = Install(Engine::Current());
    g_found = {&Engine::Current(), &s};
    return s;
}

void TweenSystem::AdvanceTweens(Engine& engine) {
    const Clock& c = engine.clock();
    Advance(c.deltaTime, c.unscaledDeltaTime);
}

std::size_t TweenSystem::ActiveCount() const { return active_.size() - dead_; }

uint32_t TweenSystem::AcquireSlot() {
    if (free_.empty()) {
        const auto base = static_cast<uint32_t>(pages_.size() * kPageSize);
        pages_.push_back(std::make_unique<Page>());
        free_.reserve(free_.size() + kPageSize);
        // Lowest index on top, so tweens fill a page from its start.
        for (uint32_t i = kPageSize; i-- > 0;) free_.push_back(base + i);
    }
    const uint32_t index = free_.back();
    free_.pop_back();
    return index;
}

Tween TweenSystem::Begin(TweenProperty property, ObjectId target, float duration) {
    const uint32_t index = AcquireSlot();
    TweenSlot& s = slot(index);
    const uint32_t generation = s.generation;
    s = TweenSlot{};
    s.generation = generation;
    s.property = property;
    s.target = target;
    s.duration = duration;
    s.state = TweenState::Waiting;
    active_.push_back(index);
    return Tween(index, generation);
}

TweenSlot* TweenSystem::Live(Tween h) {
    if (h.index_ >= SlotCount()) return nullptr;
    TweenSlot& s = slot(h.index_);
    return s.generation == h.generation_ && IsLive(s) ? &s : nullptr;
}

void TweenSystem::End(TweenSlot& s) {
    s.state = TweenState::Dead;
    ++s.generation;
    ++dead_;
}

bool TweenSystem::StartRunning(uint32_t index) {
    TweenSlot& s = slot(index);
    TweenCallbacks& cb = callbacks(index);
    Object* target = nullptr;
    if (s.target) {
        target = ObjectRegistry::Find(s.target);
        if (!target) {
            End(s);
            return false;
        }
    }
    ReadStartValue(s, cb, target);
    // From here the clock counts loops: what ran past the delay, and the rate, in loops.
    const float timeScale = s.rate;
    s.rate = s.duration > 0 ? timeScale / s.duration : 0;
    s.elapsed = s.duration > 0 ? s.elapsed / s.duration : 0;
    s.state = TweenState::Running;
    if (cb.onStart) cb.onStart();
    return s.state == TweenState::Running;
}

void TweenSystem::Step(uint32_t index, float step) {
    TweenSlot& s = slot(index);
    Object* target = nullptr;
    if (s.target) {
        target = ObjectRegistry::Find(s.target);
        if (!target) {  // the target died: end quietly
            End(s);
            return;
        }
    }
    s.elapsed += step * s.rate;
    if (s.state == TweenState::Waiting) {
        if (s.elapsed < 0) return;  // still in its delay
        if (!StartRunning(index)) return;
        // OnStart may have destroyed the target.
        if (s.target && !(target = ObjectRegistry::Find(s.target))) {
            End(s);
            return;
        }
    }
    const Progress p = Measure(s);
    TweenCallbacks& cb = callbacks(index);
    WriteValue(s, cb, target, Evaluate(s.ease, p.local), p.local);
    if (s.hasOnUpdate) {
        cb.onUpdate();
        if (s.state != TweenState::Running) return;  // killed by its own update
    }
    if (p.done) {
        End(s);
        if (cb.onComplete) cb.onComplete();
    }
}

void TweenSystem::Finish(uint32_t index) {
    TweenSlot& s = slot(index);
    if (s.state == TweenState::Waiting && !StartRunning(index)) return;
    if (s.state != TweenState::Running) return;
    Object* target = nullptr;
    if (s.target && !(target = ObjectRegistry::Find(s.target))) {
        End(s);
        return;
    }
    // The value the last loop ends on: the start for a yoyo that came back, else the end. An
    // endless tween finishes the loop it is in.
    int32_t loop = s.loops - 1;
    if (s.loops < 0) loop = static_cast<int32_t>(s.elapsed);
    const float local = s.loopType == LoopType::Yoyo && (loop & 1) ? 0.f : 1.f;
    TweenCallbacks& cb = callbacks(index);
    WriteValue(s, cb, target, local, local);
    End(s);
    if (cb.onComplete) cb.onComplete();
}

void TweenSystem::Kill(Tween h, bool complete) {
    if (!Live(h)) return;
    if (complete) Finish(h.index_);
    else End(slot(h.index_));
}

int TweenSystem::KillTarget(ObjectId target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    // Tweens that callbacks start during the walk are not part of it.
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const uint32_t index = active_[i];
        TweenSlot& s = slot(index);
        if (!IsLive(s) || !(s.target == target)) continue;
        ++killed;
        if (complete) Finish(index);
        else End(s);
    }
    return killed;
}

bool TweenSystem::IsTweening(ObjectId target) const {
    if (!target) return false;
    for (const uint32_t index : active_) {
        const TweenSlot& s = slot(index);
        if (IsLive(s) && s.target == target) return true;
    }
    return false;
}

void TweenSystem::KillAll(bool complete) {
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const uint32_t index = active_[i];
        if (!IsLive(slot(index))) continue;
        if (complete) Finish(index);
        else End(slot(index));
    }
}

void TweenSystem::Advance(float gameStep, float realStep) {
    if (advancing_) return;  // a callback cannot run the frame again
    advancing_ = true;
    // Tweens started by callbacks during this walk begin with the next frame.
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const uint32_t index = active_[i];
        const TweenSlot& s = slot(index);
        if (!IsLive(s)) continue;
        Step(index, s.realTime ? realStep : gameStep);
    }
    advancing_ = false;
    if (dead_ > 0) Recycle();
}

void TweenSystem::Recycle() {
    const std::size_t n = active_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const uint32_t index = active_[i];
        TweenSlot& s = slot(index);
        if (s.state != TweenState::Dead) {
            active_[kept++] = index;
            continue;
        }
        // First, while the slot is still out of the free list: a captured value's destructor may
        // start or kill tweens, which this walk survives.
        callbacks(index).Reset();
        s.state = TweenState::Free;
        s.target = {};
        --dead_;
        free_.push_back(index);
    }
    for (std::size_t i = n; i < active_.size(); ++i) active_[kept++] = active_[i];
    active_.resize(kept);
}

}  // namespace rm
