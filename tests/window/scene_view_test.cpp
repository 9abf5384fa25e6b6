/*
 * Checks what a scene of game objects becomes when it is gathered into a draw list: shadows,
 * outline shells, world text, named and skinned meshes, and particle sprites. Each test builds
 * objects in the engine fixture's scene, runs a frame and gathers, then picks entries out of the
 * flat mesh list by their flags, kind or position. Changes made to a component between two gathers
 * must show in the second list.
 */
#include "app/window/scene_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "platform/render/particle_system.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "look/stick_figure_animation.h"
#include "platform/render/text_mesh_3d.h"
#include "support/engine_fixture.h"

namespace rm::app {
namespace {

using look::StickFigureAnimation;

class SceneViewTest : public test::EngineTest {
protected:
    // Attaches the object to the parent's transform when one is given, else creates it in the
    // scene. A cube is one unit wide, so a y of 0.5 rests it on the ground at y 0.
    GameObject& Box(const std::string& name, Vec3 at, GameObject* parent = nullptr) {
        GameObject& o = parent ? *GameObject::Create(name, &parent->transform())
                                : scene().CreateObject(name);
        o.transform().SetPosition(at);
        o.AddComponent<MeshRenderer>().SetMesh(rm::MeshKind::Cube);
        return o;
    }
    // Runs a frame before gathering, so a second call in the same test also steps the engine
    // again. The list is new each time and holds nothing from the gather before.
    DrawList Gather() {
        Frame();
        DrawList list;
        GatherScene(engine, 540, 960, list);
        return list;
    }
    static std::vector<MeshDraw> Where(const DrawList& list, bool (*keep)(const MeshDraw&)) {
        std::vector<MeshDraw> out;
        std::copy_if(list.meshes.begin(), list.meshes.end(), std::back_inserter(out), keep);
        return out;
    }
    // Particle sprites are soft discs as well, so a test that has both must tell them apart by
    // height instead.
    static bool IsShadow(const MeshDraw& m) { return m.softDisc && m.kind == MeshKind::Quad; }
    static bool IsShell(const MeshDraw& m) { return m.outlinePixels > 0; }
};

TEST_F(SceneViewTest, ThingsOnTheGroundCastASoftShadowFacingUpAndHighOnesNone) {
    Box("Standing", {2, 0.5f, 10});
    Box("Flying", {-2, 8, 10});
    const std::vector<MeshDraw> shadows = Where(Gather(), IsShadow);
    ASSERT_EQ(shadows.size(), 1u);
    const Mat4& m = shadows[0].model;
    // Column 3 of the model matrix is its translation, here the shadow's place under the box.
    // Height gets a looser tolerance than x and z, leaving room for a small lift off the ground.
    EXPECT_NEAR(m[3].x, 2, 1e-4f);
    EXPECT_NEAR(m[3].z, 10, 1e-4f);
    EXPECT_NEAR(m[3].y, 0, 0.05f);
    // The quad's face (-z) must point up, by a turn and not a mirror: culling drops mirrored ones.
    const Vec3 facing = glm::normalize(Vec3(m * Vec4(0, 0, -1, 0)));
    EXPECT_NEAR(facing.y, 1, 1e-4f);
    EXPECT_GT(glm::determinant(glm::mat3(m)), 0.f);
    EXPECT_LT(shadows[0].color.a, 1.f);
}

TEST_F(SceneViewTest, AFigureCastsOneShadowAtItsFeetNotOnePerLimb) {
    GameObject& runner = scene().CreateObject("Runner");
    runner.transform().SetPosition({1, 0, 12});
    runner.AddComponent<StickFigureAnimation>();
    for (float x : {-0.2f, 0.f, 0.2f}) Box("Limb", {1 + x, 0.6f, 12}, &runner);
    Box("Crate", {-3, 0.5f, 12});
    const std::vector<MeshDraw> shadows = Where(Gather(), IsShadow);
    // One for the runner and one for the crate; a shadow for each limb would make four.
    ASSERT_EQ(shadows.size(), 2u);
    // The runner stands at x 1 and the crate at x -3, so the sign of x is enough to pick the
    // runner's shadow.
    const auto under = std::find_if(shadows.begin(), shadows.end(),
                                    [](const MeshDraw& m) { return m.model[3].x > 0; });
    ASSERT_NE(under, shadows.end());
    EXPECT_NEAR(under->model[3].x, 1, 1e-4f);
    EXPECT_NEAR(under->model[3].z, 12, 1e-4f);
}

TEST_F(SceneViewTest, AnOutlineShellsEveryRendererBelowItUntilItsWidthIsZero) {
    GameObject& root = Box("Merge", {0, 0.5f, 5});
    Box("Part", {0, 1.5f, 5}, &root);
    Outline& outline = root.AddComponent<Outline>();
    outline.SetColor(Color::Hex(0x00ff00));
    outline.SetWidth(3);
    std::vector<MeshDraw> shells = Where(Gather(), IsShell);
    // One shell for the root's own cube and one for its child, though only the root has the
    // outline component.
    ASSERT_EQ(shells.size(), 2u);
    for (const MeshDraw& s : shells) {
        EXPECT_EQ(s.outlinePixels, 3);
        EXPECT_EQ(s.color.g, 1);
        EXPECT_EQ(s.emissive, 1);
    }
    outline.SetWidth(0);
    // The component stays attached; a width of 0 alone must remove both shells at the next gather.
    EXPECT_TRUE(Where(Gather(), IsShell).empty());
}

TEST_F(SceneViewTest, WorldTextNamedMeshesSkinnedSwellAndPickupGlow) {
    GameObject& label = scene().CreateObject("Label");
    TextMesh3D& text = label.AddComponent<TextMesh3D>();
    text.SetText("+5");
    text.SetFontSize(9);
    scene().CreateObject("Empty").AddComponent<TextMesh3D>();  // no text: nothing drawn

    GameObject& coin = Box("Coin", {0, 0.5f, 3});
    coin.GetComponent<MeshRenderer>()->SetMesh(Mesh::Named("Coin"));
    coin.SetTag("Collectable");
    Box("Odd", {1, 0.5f, 3}).GetComponent<MeshRenderer>()->SetMesh(Mesh::Named("no such mesh"));

    GameObject& magnet = scene().CreateObject("Magnet");
    auto& skinned = magnet.AddComponent<SkinnedMeshRenderer>();
    skinned.SetMesh(Mesh::Named("MagnetArch"));
    // Gives the renderer its blend shape 0, whose weight is raised further down.
    skinned.SetBlendShapeCount(1);

    DrawList list = Gather();
    ASSERT_EQ(list.texts.size(), 1u);
    EXPECT_EQ(list.texts[0].text, "+5");
    // The expected line height is a tenth of the font size: 9 gives 0.9.
    EXPECT_NEAR(list.texts[0].lineHeight, 0.9f, 1e-5f);

    // Skips soft discs so that a shadow is not taken for the mesh itself. The result points into
    // the list passed in, which must outlive it.
    auto find = [](const DrawList& l, MeshKind k) {
        return std::find_if(l.meshes.begin(), l.meshes.end(),
                            [k](const MeshDraw& m) { return m.kind == k && !m.softDisc; });
    };
    const auto drawnCoin = find(list, NamedMeshKind("Coin"));
    ASSERT_NE(drawnCoin, list.meshes.end());
    EXPECT_GT(drawnCoin->emissive, 0.f) << "pickups glow";
    // The unknown name draws nothing: only the coin and the arch are solid meshes.
    EXPECT_EQ(std::count_if(list.meshes.begin(), list.meshes.end(),
                            [](const MeshDraw& m) { return !m.softDisc; }),
              2);

    // Column 1 of the model matrix is the mesh's y axis, so its length is the drawn scale along y.
    // It is measured at the starting weight, before the blend shape is raised.
    const float thin = glm::length(Vec3(find(list, NamedMeshKind("MagnetArch"))->model[1]));
    skinned.SetBlendShapeWeight(0, 100);
    const DrawList swollen = Gather();
    // The swelling shows up as a larger model scale: the y axis must grow by more than a fifth.
    EXPECT_GT(glm::length(Vec3(find(swollen, NamedMeshKind("MagnetArch"))->model[1])),
              thin * 1.2f);
}

TEST_F(SceneViewTest, APlayingParticleSystemDrawsCameraFacingSprites) {
    GameObject& fx = scene().CreateObject("Burst");
    fx.transform().SetPosition({0, 1, 5});
    ParticleSystem& p = fx.AddComponent<ParticleSystem>();
    // A burst of 6 with no steady rate makes the sprite count exact, and a lifetime of 2 keeps
    // them alive through the gathered frame.
    p.emission.burst = 6;
    p.emission.ratePerSecond = 0;
    p.emission.startLifetime = 2;
    p.Play();
    const DrawList list = Gather();
    // Measured from the emitter and not from each sprite, so the check below accepts a dot product
    // above 0.9, about 25 degrees off, rather than asking for 1.
    const Vec3 toCamera = glm::normalize(list.cameraPosition - Vec3(0, 1, 5));
    int sprites = 0;
    for (const MeshDraw& m : list.meshes) {
        // Shadows lie within 0.05 of the ground, while the sprites start from an emitter at y 1,
        // so a height of 0.1 parts them.
        if (!m.softDisc || m.model[3].y < 0.1f) continue;  // not a shadow
        ++sprites;
        // A w of 0 leaves the translation out, so only the quad's turn and scale act on its face
        // direction.
        const Vec3 facing = glm::normalize(Vec3(m.model * Vec4(0, 0, -1, 0)));
        EXPECT_GT(glm::dot(facing, toCamera), 0.9f);
    }
    EXPECT_EQ(sprites, 6);
}

}  // namespace
}  // namespace rm::app
