#include "platform/core/engine.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/scene_state.h"

namespace rm {

namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine() : scenes_(std::make_unique<SceneState>()) {
    previous_ = g_current;
    g_current = this;
    Application::Reset();
    scenes_->active->live_ = true;
}

Engine::~Engine() {
    // Scenes go first, with their lifecycle, while the engine is still current.
    if (scenes_->persistent) {
        auto& roots = scenes_->persistent->roots_;
        while (!roots.empty()) {
            auto root = std::move(roots.back());
            roots.pop_back();
            world_.DestroyTree(std::move(root));
        }
    }
    auto& roots = scenes_->active->roots_;
    while (!roots.empty()) {
        auto root = std::move(roots.back());
        roots.pop_back();
        world_.DestroyTree(std::move(root));
    }
    routines_.Clear();
    // In order; one being destroyed still finds itself and the later ones, not the earlier.
    for (SystemEntry& s : systems_) {
        EngineSystem* gone = s.system.get();
        s.system.reset();
        std::replace(byType_.begin(), byType_.end(), gone, static_cast<EngineSystem*>(nullptr));
    }
    systems_.clear();
    byType_.clear();
    scenes_.reset();
    g_current = previous_;
}

std::size_t Engine::NextSystemTypeId() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

Engine& Engine::Current() {
    if (!g_current) {
        std::fputs("railmag: no engine is running; make an rm::Engine before using scenes, time or objects\n", stderr);
        std::abort();
    }
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

void Engine::Step(double realDelta) {
    Clock& c = clock_;
    realDelta = std::max(0.0, realDelta);
    ++c.frameCount;
    c.realStep = realDelta;
    c.unscaledDeltaTime = static_cast<float>(realDelta);
    c.unscaledTime += realDelta;
    c.deltaTime = std::min(static_cast<float>(realDelta), c.maximumDeltaTime) * c.timeScale;
    c.time += c.deltaTime;
    routines_.SetClock(c.time, c.unscaledTime, c.frameCount);
    FrameProfile& profile = profile_;
    profile.BeginFrame();

    // 1. input
    ForEachSystem([this](EngineSystem& s) { s.PollInput(*this); });
    profile.EndPhase(FramePhase::Input);

    // 2. starts, then the fixed steps that game time asks for
    world_.RunPendingStarts();
    c.fixedAccumulator += c.deltaTime;
    int steps = 0;
    while (c.fixedAccumulator + 1e-7 >= c.fixedDeltaTime && steps < c.maxFixedStepsPerFrame) {
        c.inFixedStep = true;
        c.fixedTime += c.fixedDeltaTime;
        world_.FixedUpdateAll();
        ForEachSystem([this](EngineSystem& s) { s.AfterFixedStep(*this); });
        c.inFixedStep = false;
        c.fixedAccumulator -= c.fixedDeltaTime;
        ++steps;
    }
    // Past the cap the missed steps are dropped, as a slow frame would drop them.
    if (steps == c.maxFixedStepsPerFrame) c.fixedAccumulator = std::min<double>(c.fixedAccumulator, c.fixedDeltaTime);
    profile.EndPhase(FramePhase::FixedSteps);

    // 3. Update
    world_.RunPendingStarts();
    world_.UpdateAll();
    profile.EndPhase(FramePhase::Update);

    // 4. routines
    routines_.ResumeDue(c.time, c.unscaledTime, c.frameCount);
    profile.EndPhase(FramePhase::Routines);

    // 5. tweens
    ForEachSystem([this](EngineSystem& s) { s.AdvanceTweens(*this); });
    profile.EndPhase(FramePhase::Tweens);

    // 6. LateUpdate, then the camera
    world_.LateUpdateAll();
    ForEachSystem([this](EngineSystem& s) { s.AfterLateUpdate(*this); });
    profile.EndPhase(FramePhase::LateUpdate);

    // 7. draw
    ForEachSystem([this](EngineSystem& s) { s.Draw(*this); });
    profile.EndPhase(FramePhase::Draw);

    // 8. end of frame
    world_.FlushDestroyed(c.time);
    RunScenePhase();
    ForEachSystem([this](EngineSystem& s) { s.EndOfFrame(*this); });
    profile.EndPhase(FramePhase::EndOfFrame);
    profile.EndFrame(c.frameCount);
}

void Engine::RunScenePhase() {
    SceneState& s = *scenes_;
    if (s.pendingIndex < 0) return;
    const int index = s.pendingIndex;
    s.pendingIndex = -1;
    auto ops = std::move(s.pendingOps);
    s.pendingOps.clear();
    const SceneDefinition& def = s.build[index];

    // Build the new scene whole before the old one goes, so a bad scene changes nothing.
    auto next = std::make_unique<Scene>(def.name, index);
    std::string error;
    const bool ok = def.build ? def.build(*next, error) : true;
    if (!ok) {
        s.lastError = "scene '" + def.name + "' was not loaded: " + (error.empty() ? "its builder failed" : error);
        Log::Error(s.lastError);
        for (auto& op : ops) op->done_ = op->failed_ = true;
        // The half-built scene goes without lifecycle: nothing of it ever ran.
        next.reset();
        s.failed.Raise(s.lastError);
        return;
    }
    s.lastError.clear();

    auto old = std::move(s.active);
    auto& roots = old->roots_;
    while (!roots.empty()) {
        auto root = std::move(roots.back());
        roots.pop_back();
        world_.DestroyTree(std::move(root));
    }
    old.reset();

    s.active = std::move(next);
    Scene& scene = *s.active;
    scene.live_ = true;
    // The roots as they stand: an Awake may move its own tree out of the scene (kept across loads)
    // or add new roots, which shifts the list; walking it by index would skip the next root.
    std::vector<Ref<GameObject>> waking;
    waking.reserve(scene.roots_.size());
    for (const auto& root : scene.roots_) waking.emplace_back(root.get());
    for (const Ref<GameObject>& ref : waking) {
        GameObject* root = ref.get();
        if (root && root->activeSelf() && !root->IsDestroyRequested()) world_.EnterActive(*root);
    }
    for (auto& op : ops) op->done_ = true;
    s.loaded.Raise(scene.name());
}

int64_t Engine::RunFor(double gameSeconds, double realStep, int64_t maxFrames) {
    const double end = clock_.time + gameSeconds;
    int64_t frames = 0;
    while (clock_.time + 1e-9 < end && frames < maxFrames && !Application::isQuitRequested()) {
        Step(realStep);
        ++frames;
    }
    return frames;
}

void Engine::RunFrames(int64_t n, double realStep) {
    for (int64_t i = 0; i < n && !Application::isQuitRequested(); ++i) Step(realStep);
}

void Engine::SetApplicationPaused(bool paused) {
    Application::SetFocused(!paused);
    world_.NotifyApplicationPause(paused);
}

void Destroy(GameObject* object, double delay) {
    if (object && !object->IsDestroyRequested()) Engine::Current().world().RequestDestroy(*object, delay);
}
void Destroy(Component* component, double delay) {
    if (component && !component->IsDestroyRequested()) Engine::Current().world().RequestDestroy(*component, delay);
}
void DestroyImmediate(GameObject* object) {
    if (object) Engine::Current().world().DestroyNow(*object);
}
void DestroyImmediate(Component* component) {
    if (component) Engine::Current().world().DestroyNow(*component);
}

}  // namespace rm
