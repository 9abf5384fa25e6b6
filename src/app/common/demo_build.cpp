#include "app/common/demo_build.h"

#include "platform/core/behaviour.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace rm::app {

namespace {

class Spinner : public Behaviour {
    RM_COMPONENT(Spinner)
public:
    float degreesPerSecond = 90;
    void Update() override { transform().Rotate({0, degreesPerSecond * Time::deltaTime(), 0}); }
};

class LapCounter : public Behaviour {
    RM_COMPONENT(LapCounter)
public:
    int laps = 3;
    std::string nextScene;
    void Start() override { StartRoutine(Count()); }

private:
    Routine Count() {
        for (int lap = 1; lap <= laps; ++lap) {
            co_await WaitForSeconds(1.0);
            Log::Info("demo: lap " + std::to_string(lap) + " of " + std::to_string(laps));
        }
        if (!nextScene.empty()) SceneManager::LoadScene(nextScene);
    }
};

SceneBuilder Track(std::string next, int laps) {
    return [next, laps](Scene& scene, std::string&) {
        GameObject& marker = scene.CreateObject("Marker");
        marker.AddComponent<Spinner>();
        LapCounter& counter = scene.CreateObject("Laps").AddComponent<LapCounter>();
        counter.laps = laps;
        counter.nextScene = next;
        return true;
    };
}

}  // namespace

BuildList DemoBuild() {
    return {{"Demo Start", Track("Demo Track", 2)}, {"Demo Track", Track("", 1000)}};
}

}  // namespace rm::app
