/*
 * Builds a small two-scene demo entirely in code. Track returns a builder that, when run, creates
 * a LapCounter, sets its fields and has Dress add the camera, the road and the lap display. The
 * counter's routine then times the laps and loads the next scene by name, which is how the first
 * scene leads to the second.
 */
#include "app/common/demo_build.h"

#include "platform/camera/camera.h"
#include "platform/core/behaviour.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rm::app {

namespace {

// Turns its object about the y axis. Scaling by deltaTime keeps the speed the same at any frame
// rate: at 90 degrees a second a full turn takes four seconds.
class Spinner : public Behaviour {
    RM_COMPONENT(Spinner)
public:
    float degreesPerSecond = 90;
    void Update() override { transform().Rotate({0, degreesPerSecond * Time::deltaTime(), 0}); }
};

// Two parts share lapTime_: Update adds frame time to it and shows it on the bar, while the Count
// routine sets it back to zero for each lap. Both label and bar may be unset, and the laps are
// still timed and logged.
class LapCounter : public Behaviour {
    RM_COMPONENT(LapCounter)
public:
    int laps = 3;
    std::string nextScene;
    Ref<Text> label;
    Ref<Image> bar;
    void Start() override { StartRoutine(Count()); }
    void Update() override {
        // The bar fills over each lap; the label names the lap being run.
        if (Image* b = bar.get()) b->SetFillAmount(static_cast<float>(lapTime_));
        lapTime_ += Time::deltaTime();
    }

private:
    Routine Count() {
        for (int lap = 1; lap <= laps; ++lap) {
            if (Text* t = label.get())
                t->SetText("Lap " + std::to_string(lap) + " of " + std::to_string(laps));
            lapTime_ = 0;
            // Suspends the routine while Update keeps running, so the lap is logged after its
            // second has passed. The label was set before the wait and names the lap in progress.
            co_await WaitForSeconds(1.0);
            Log::Info("demo: lap " + std::to_string(lap) + " of " + std::to_string(laps));
        }
        // An empty name ends the routine and stays in this scene. With laps at zero or below, the
        // loop is skipped and the next scene loads at once.
        if (!nextScene.empty()) SceneManager::LoadScene(nextScene);
    }
    double lapTime_ = 0;
};

// Each call creates a material of its own, named after the object, so recolouring one post would
// not touch the others.
MeshRenderer& Shape(Scene& scene, const char* name, MeshKind kind, Vec3 position, Vec3 scale,
                    unsigned rgb) {
    GameObject& o = scene.CreateObject(name);
    o.transform().SetPosition(position);
    o.transform().SetLocalScale(scale);
    MeshRenderer& r = o.AddComponent<MeshRenderer>();
    r.SetMesh(kind);
    r.SetSharedMaterial(Material::Create(name, Color::Hex(rgb)));
    return r;
}

// Anchor and pivot are the same point, so the position is the offset between matching points of
// canvas and panel. Anchor {0.5, 1} with position {0, -60} puts the panel's top middle 60 units
// below the canvas's top middle.
RectTransform& Panel(Canvas& canvas, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
    RectTransform& rt =
        GameObject::Create(name, &canvas.transform())->AddComponent<RectTransform>();
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(anchor);
    rt.SetSize(size);
    rt.SetAnchoredPosition(position);
    return rt;
}

// What the window shows of a track: a camera behind the start, the road, a spinning marker and
// a row of posts, and a lap bar with its label. Headless runs keep all of it as plain data.
void Dress(Scene& scene, LapCounter& counter, unsigned markerColor) {
    GameObject& eye = scene.CreateObject("Main Camera");
    eye.SetTag(Camera::kMainCameraTag);
    eye.transform().SetPosition({0, 7, -10});
    eye.transform().LookAt({0, 0, 10});
    eye.AddComponent<Camera>();

    Shape(scene, "Road", MeshKind::Plane, {0, 0, 40}, {0.6f, 1, 10}, 0x5a6070);
    // Eight pairs, one post on each side of the road, from z = 4 to z = 46 in steps of 6. Even
    // pairs are red and odd ones near white.
    for (int i = 0; i < 8; ++i)
        for (float side : {-3.4f, 3.4f})
            Shape(scene, "Post", MeshKind::Cylinder,
                  {side, 0.6f, 4.f + 6.f * static_cast<float>(i)}, {0.4f, 0.6f, 0.4f},
                  i % 2 ? 0xf2f2f2 : 0xe8453c);
    Shape(scene, "Marker", MeshKind::Cube, {0, 1, 3}, {1.2f, 1.2f, 1.2f}, markerColor)
        .gameObject()
        .AddComponent<Spinner>();

    Canvas& canvas = scene.CreateObject("Canvas").AddComponent<Canvas>();
    Image& back =
        Panel(canvas, "Lap Bar", {0.5f, 1}, {0, -60}, {460, 36}).gameObject().AddComponent<Image>();
    back.SetColor({0, 0, 0, 0.45f});
    // Uses the same anchor, offset and size as the bar behind it, so a full lap covers that bar
    // exactly.
    Image& fill = Panel(canvas, "Lap Fill", {0.5f, 1}, {0, -60}, {460, 36})
                      .gameObject()
                      .AddComponent<Image>();
    fill.SetColor(Color::Hex(0xffc629));
    fill.SetType(Image::Type::Filled);
    Text& label = Panel(canvas, "Lap Label", {0.5f, 1}, {0, -110}, {460, 60})
                      .gameObject()
                      .AddComponent<Text>();
    label.SetFontSize(40);
    label.SetBold(true);
    // The counter needs these two links to show anything; without them its null checks skip the
    // display.
    counter.label = &label;
    counter.bar = &fill;
}

SceneBuilder Track(std::string next, int laps, unsigned markerColor) {
    // Captured by value because the builder runs after Track has returned, when references to its
    // parameters would be dangling.
    return [next, laps, markerColor](Scene& scene, std::string&) {
        LapCounter& counter = scene.CreateObject("Laps").AddComponent<LapCounter>();
        counter.laps = laps;
        counter.nextScene = next;
        Dress(scene, counter, markerColor);
        return true;
    };
}

}  // namespace

BuildList DemoBuild() {
    // The name passed to Track must match the second entry's name, since the scene is loaded by
    // name. The first scene moves on after two laps, about two seconds; the second has no
    // successor and counts up to 1000.
    return {{"Demo Start", Track("Demo Track", 2, 0x3c8ce8)},
            {"Demo Track", Track("", 1000, 0x36c46a)}};
}

}  // namespace rm::app
