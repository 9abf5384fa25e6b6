// The engine's own components read from content: fields behind setters and cross references.

#include <gtest/gtest.h>

#include "platform/camera/virtual_camera.h"
#include "platform/content/platform_types.h"
#include "platform/content/scene_loader.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/render/particle_system.h"
#include "platform/spline/spline_follower.h"
#include "platform/ui/image.h"
#include "support/engine_fixture.h"

namespace rm::test {
namespace {

// Builds a scene straight from JSON text, without the scene manager, and checks that the engine's
// own components receive their values. The platform types are registered first, the text is then
// built into a local Scene against a library with no files loaded, and the objects are picked out
// by root order: Track, Runner, Camera, Bar. Some values are read back through getters such as
// size() and fillAmount(), others from public fields.
TEST(PlatformTypes, EngineComponentsReadTheirFieldsAndReferences) {
    Log::SetEcho(false);
    ContentLibrary library;
    // Must come before the build, since the "type" names in the text are looked up in this
    // registry.
    RegisterPlatformTypes(library.types());
    Scene scene("Check", -1);
    std::vector<ContentError> errors;
    const bool ok = BuildSceneFromText(scene, R"({"objects": [
        {"name": "Track", "components": [{"type": "Spline", "points": [[0, 0, 0], [0, 0, 10]], "closed": false}]},
        {"name": "Runner", "components": [
            {"type": "SplineFollower", "spline": "Track", "followSpeed": 6},
            {"type": "BoxCollider", "isTrigger": true, "size": [1, 2, 3]},
            {"type": "ParticleSystem", "burst": 12, "shape": "Cone", "startColor": "#ff0000"}]},
        {"name": "Camera", "components": [{"type": "VirtualCamera", "priority": 20, "follow": "Runner"}]},
        {"name": "Bar", "components": [{"type": "Image", "imageType": "Filled", "fillAmount": 0.25}]}
    ]})", "check.json", library, errors);
    ASSERT_TRUE(ok) << FormatErrors(errors);
    GameObject& runner = *scene.roots()[1];
    auto* follower = runner.GetComponent<SplineFollower>();
    ASSERT_NE(follower, nullptr);
    // "Track" names an object, but the field refers to a Spline, so that object's Spline component
    // is what it holds.
    EXPECT_EQ(follower->spline.get(), scene.roots()[0]->GetComponent<Spline>());
    EXPECT_FLOAT_EQ(follower->followSpeed, 6);
    EXPECT_EQ(scene.roots()[0]->GetComponent<Spline>()->pointCount(), 2u);
    EXPECT_TRUE(runner.GetComponent<BoxCollider>()->isTrigger());
    EXPECT_EQ(runner.GetComponent<BoxCollider>()->size(), Vec3(1, 2, 3));
    // burst and shape are flat keys in the text yet land inside the emission member.
    EXPECT_EQ(runner.GetComponent<ParticleSystem>()->emission.burst, 12);
    EXPECT_EQ(runner.GetComponent<ParticleSystem>()->emission.shape, ParticleShape::Cone);
    EXPECT_EQ(scene.roots()[2]->GetComponent<VirtualCamera>()->follow.get(), &runner.transform());
    EXPECT_EQ(scene.roots()[3]->GetComponent<Image>()->type(), Image::Type::Filled);
    EXPECT_FLOAT_EQ(scene.roots()[3]->GetComponent<Image>()->fillAmount(), 0.25f);
    Log::SetEcho(true);
}

}  // namespace
}  // namespace rm::test
