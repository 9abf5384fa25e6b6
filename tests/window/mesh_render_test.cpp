// Every mesh kind drawn through the real GL passes into a small window (off screen when there is
// no display): it must cover pixels, and round ones must show light and shade, not one colour.
// Skips where no GL 3.3 context can be had.

#include <gtest/gtest.h>
#include <epoxy/gl.h>

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/window/gl/gl_renderer.h"
#include "app/window/particle_view.h"
#include "app/window/screenshot.h"
#include "app/window/scene_view.h"
#include "app/window/sdl_window.h"
#include "look/look.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/model_library.h"
#include "platform/render/particle_system.h"

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
// The GL driver (Mesa) keeps allocations of its own to the end of the process; they are not ours,
// so the leak check looks away while the suite's window and context live.
#define RM_LEAKS_IGNORED_BEGIN() __lsan_disable()
#define RM_LEAKS_IGNORED_END() __lsan_enable()
#else
#define RM_LEAKS_IGNORED_BEGIN() ((void)0)
#define RM_LEAKS_IGNORED_END() ((void)0)
#endif

namespace rm::app {
namespace {

constexpr int kSize = 96;

class MeshRenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RM_LEAKS_IGNORED_BEGIN();
        look::RegisterLook();  // the game's models, as the programs register them
        // With no X display, SDL draws through EGL without one.
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window_ = std::make_unique<SdlWindow>();
        renderer_ = std::make_unique<GlRenderer>();
        WindowConfig config;
        config.title = "Railmag mesh test";
        config.width = config.height = kSize;
        config.vsync = false;
        if (!window_->Open(config, why_) ||
            !renderer_->Init(TextTextures::kDefaultFont, why_)) {
            renderer_.reset();
            window_.reset();
        }
    }
    static void TearDownTestSuite() {
        renderer_.reset();
        window_.reset();
        RM_LEAKS_IGNORED_END();
    }
    void SetUp() override {
        if (!renderer_) GTEST_SKIP() << "no GL window: " << why_;
    }

    // A camera in front of and above the origin, looking at it.
    static DrawList Scene() {
        DrawList list;
        ViewCamera camera;
        camera.position = {0, 1.2f, -3.2f};
        camera.rotation = math::LookRotation(-camera.position);
        SetCamera(list, camera, kSize, kSize);
        list.cameraPosition = camera.position;
        list.clearColor = Color::Hex(0x000000);
        list.skyTop = Color::Hex(0x000000);
        return list;
    }

    // Draws LIST and reads the frame back (RGBA, bottom row first).
    static std::vector<uint8_t> Render(const DrawList& list) {
        int w = 0, h = 0;
        window_->DrawableSize(w, h);
        renderer_->Render(list, w, h);
        std::vector<uint8_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        window_->SwapBuffers();
        return px;
    }

    // With RAILMAG_SHOT_DIR set, frames are kept as NAME.png there, to look at.
    static void Keep(const std::string& name, const std::vector<uint8_t>& px) {
        const char* dir = std::getenv("RAILMAG_SHOT_DIR");
        int w = 0, h = 0;
        window_->DrawableSize(w, h);
        if (dir) {
            EXPECT_EQ(WritePng(std::string(dir) + "/" + name + ".png", w, h, px), "");
        }
    }

    static std::unique_ptr<SdlWindow> window_;
    static std::unique_ptr<GlRenderer> renderer_;
    static std::string why_;
};

std::unique_ptr<SdlWindow> MeshRenderTest::window_;
std::unique_ptr<GlRenderer> MeshRenderTest::renderer_;
std::string MeshRenderTest::why_;

struct Coverage {
    std::size_t covered = 0, total = 0;
    int darkest = 255, brightest = 0;  // green channel of covered pixels
};

Coverage Measure(const std::vector<uint8_t>& px) {
    Coverage c;
    c.total = px.size() / 4;
    for (std::size_t i = 0; i < px.size(); i += 4) {
        if (px[i] + px[i + 1] + px[i + 2] < 6) continue;  // the black background
        ++c.covered;
        c.darkest = std::min<int>(c.darkest, px[i + 1]);
        c.brightest = std::max<int>(c.brightest, px[i + 1]);
    }
    return c;
}

// Each kind at about the same size in front of the camera; the flat ones turned to face it.
Mat4 Placement(MeshKind kind) {
    const Mat4 one(1.f);
    switch (kind) {
        case MeshKind::Plane:
            return glm::rotate(glm::scale(one, Vec3(0.12f)), -0.6f, Vec3(1, 0, 0));
        case MeshKind::Cylinder:
        case MeshKind::Capsule: return glm::scale(one, Vec3(0.9f));
        default: break;
    }
    // The scenery's ground lies flat like the plane.
    if (kind == NamedMeshKind("Meadow")) return glm::rotate(glm::scale(one, Vec3(1.2f)), -0.6f, Vec3(1, 0, 0));
    // The gate frame and the bullet at the proportions they are made for.
    if (kind == NamedMeshKind("GateFrame")) return glm::scale(one, Vec3(3.45f, 3.4f, 0.3f) * 0.55f);
    if (kind == NamedMeshKind("Bullet"))
        return glm::scale(glm::rotate(one, 1.2f, Vec3(0, 1, 0)), Vec3(0.55f, 0.55f, 1.65f));
    return glm::scale(one, Vec3(1.2f));
}

TEST_F(MeshRenderTest, EveryKindCoversPixelsAndRoundOnesAreShaded) {
    const int kinds =
        static_cast<int>(MeshKind::FirstModel) + static_cast<int>(ModelLibrary::Shared().Count());
    ASSERT_GT(kinds, static_cast<int>(MeshKind::FirstModel)) << "no models registered";
    for (int k = 0; k < kinds; ++k) {
        const auto kind = static_cast<MeshKind>(k);
        const bool flat = kind == MeshKind::Plane || kind == MeshKind::Quad || kind == NamedMeshKind("Meadow");
        DrawList list = Scene();
        MeshDraw m;
        m.kind = kind;
        m.color = Color::Hex(0xb0b0b0);
        m.model = Placement(kind);
        list.meshes.push_back(m);
        const std::vector<uint8_t> px = Render(list);
        Keep("mesh_" + std::to_string(k), px);
        const Coverage c = Measure(px);
        SCOPED_TRACE("mesh kind " + std::to_string(k));
        EXPECT_GT(c.covered, c.total / 25) << "hardly drawn";
        EXPECT_LT(c.covered, c.total) << "drawn over the whole frame";
        // Round shapes turn from the light: one flat colour would mean no lighting.
        if (!flat) {
            EXPECT_GT(c.brightest - c.darkest, 30);
        } else {
            // A flat face is lit too: brighter than its colour under the ambient alone.
            EXPECT_GT(c.brightest, 0xb0 * 0.5);
        }
    }
}

TEST_F(MeshRenderTest, AMeshsOwnColoursTintItsMaterial) {
    // The magnet's body and poles differ in one mesh; a white material shows them as built and
    // a darker one darkens both.
    struct Look {
        int red = 0, silver = 0;
        int brightest = 0;
    };
    auto look = [](const std::vector<uint8_t>& px) {
        Look l;
        for (std::size_t i = 0; i < px.size(); i += 4) {
            const int r = px[i], g = px[i + 1], b = px[i + 2];
            if (r + g + b < 6) continue;
            if (r > 2 * g && r > 2 * b) ++l.red;
            if (std::abs(r - g) < 24 && std::abs(g - b) < 24 && g > 60) ++l.silver;
            l.brightest = std::max(l.brightest, std::max({r, g, b}));
        }
        return l;
    };
    DrawList list = Scene();
    MeshDraw m;
    m.kind = NamedMeshKind("Magnet");
    m.color = Color::White();
    m.model = glm::scale(Mat4(1.f), Vec3(1.4f));
    list.meshes.push_back(m);
    const std::vector<uint8_t> px = Render(list);
    Keep("magnet_colours", px);
    const Look white = look(px);
    EXPECT_GT(white.red, 100) << "no red body";
    EXPECT_GT(white.silver, 30) << "no silver poles";

    list.meshes[0].color = Color::Hex(0x606060);
    const Look grey = look(Render(list));
    EXPECT_LT(grey.brightest, white.brightest * 0.7) << "the material no longer tints the mesh";
}

// A model whose builder is replaced after it was drawn (a model file read again) is drawn anew.
TEST_F(MeshRenderTest, AModelReadAgainIsDrawnAsItNowIs) {
    auto tinted = [](Color c) {
        return [c](MeshDetail) {
            MeshData m = BuildPrimitive(rm::MeshKind::Sphere, MeshDetail::High);
            for (MeshData::Vertex& v : m.vertices) v.color = c;
            return m;
        };
    };
    auto add = [](ModelBuilder builder) {  // one place, as a model file is
        return ModelLibrary::Shared().Add("TestRedrawnModel", std::move(builder), ModelOrigin::File("models/TestRedrawnModel.json"));
    };
    auto reds = [](const std::vector<uint8_t>& px) {
        int red = 0, blue = 0;
        for (std::size_t i = 0; i < px.size(); i += 4) {
            red += px[i] > 2 * px[i + 2] + 20;
            blue += px[i + 2] > 2 * px[i] + 20;
        }
        return std::pair{red, blue};
    };
    const ModelId id = add(tinted(Color{1, 0, 0, 1}));
    DrawList list = Scene();
    MeshDraw m;
    m.kind = ModelMeshKind(id);
    m.color = Color::White();
    m.model = glm::scale(Mat4(1.f), Vec3(1.4f));
    list.meshes.push_back(m);
    const auto [red, notBlue] = reds(Render(list));
    EXPECT_GT(red, 200);
    EXPECT_EQ(notBlue, 0);

    ASSERT_EQ(add(tinted(Color{0, 0, 1, 1})), id);
    const std::vector<uint8_t> px = Render(list);
    Keep("model_read_again", px);
    const auto [notRed, blue] = reds(px);
    EXPECT_EQ(notRed, 0) << "the model uploaded first is still drawn";
    EXPECT_GT(blue, 200);
}

TEST_F(MeshRenderTest, AnOutlineShellShowsAsARimAroundTheMesh) {
    DrawList list = Scene();
    MeshDraw sphere;
    sphere.kind = MeshKind::Sphere;
    sphere.color = Color::Hex(0x202020);
    sphere.model = glm::scale(Mat4(1.f), Vec3(1.2f));
    list.meshes.push_back(sphere);
    const Coverage bare = Measure(Render(list));

    MeshDraw shell = sphere;
    shell.color = Color::Hex(0x00ff00);
    shell.emissive = 1;
    shell.outlinePixels = 4;
    list.meshes.push_back(shell);
    const std::vector<uint8_t> px = Render(list);
    Keep("outline", px);
    const Coverage outlined = Measure(px);
    EXPECT_GT(outlined.covered, bare.covered + 40) << "no rim outside the sphere";
    // The sphere's own face stays its colour: the shell shows only around it.
    const std::size_t centre = (static_cast<std::size_t>(kSize / 2) * kSize + kSize / 2) * 4;
    EXPECT_LT(px[centre + 1], 0x80);
    EXPECT_EQ(outlined.brightest, 0xff);
}

TEST_F(MeshRenderTest, WorldTextIsDrawnInTheScene) {
    DrawList list = Scene();
    const Coverage empty = Measure(Render(list));
    WorldTextDraw t;
    t.text = "+12";
    t.model = Mat4(1.f);
    t.box = {2, 1};
    t.lineHeight = 0.8f;
    t.color = Color::White();
    list.texts.push_back(t);
    EXPECT_GT(Measure(Render(list)).covered, empty.covered + 50);
}

TEST_F(MeshRenderTest, LightWorldTextStaysReadableOverALightBackground) {
    // White text in front of a white wall shows only through its dark drop shadow.
    DrawList list = Scene();
    MeshDraw wall;
    wall.kind = MeshKind::Quad;
    wall.model = glm::translate(Mat4(1.f), Vec3(0, 0, 0.5f)) * glm::scale(Mat4(1.f), Vec3(4, 4, 1));
    wall.color = Color::White();
    wall.emissive = 1;
    list.meshes.push_back(wall);
    const auto darkPixels = [](const std::vector<uint8_t>& px) {
        std::size_t n = 0;
        for (std::size_t i = 0; i < px.size(); i += 4)
            if (px[i] + px[i + 1] + px[i + 2] > 6 && px[i + 1] < 0xa0) ++n;
        return n;
    };
    const std::size_t bare = darkPixels(Render(list));
    WorldTextDraw t;
    t.text = "88";
    t.box = {2, 1.5f};
    t.lineHeight = 1.2f;
    t.color = Color::White();
    list.texts.push_back(t);
    const std::vector<uint8_t> px = Render(list);
    Keep("light_text", px);
    EXPECT_GT(darkPixels(px), bare + 60);
    EXPECT_TRUE(WorldTextPass::CastsShadow(Color::Hex(0xffe082)));
    EXPECT_FALSE(WorldTextPass::CastsShadow(Color::Hex(0x1b2a3a)));
}

// The finish line's confetti bursts right in front of the camera, where the HUD sits: its flakes
// may show through the HUD's see-through pills and bars, dimmed by them, but never over an opaque
// button, a pill's text or the pills themselves.
TEST_F(MeshRenderTest, ConfettiStaysBehindTheHud) {
    DrawList list = Scene();
    ParticleSystem confetti;
    ParticleEmission& e = confetti.emission;
    e.burst = 240;
    e.maxParticles = 240;
    e.ratePerSecond = 0;
    e.startLifetime = 3;
    e.startSpeed = 0.3f;
    e.shapeRadius = 1.3f;
    e.shape = ParticleShape::Sphere;
    e.startSize = 0.45f;
    e.look = ParticleLook::Flake;
    e.colors = {Color::Hex(0xff3b5c), Color::Hex(0xffd23f), Color::Hex(0x3bceac), Color::White()};
    e.endColor = {1, 1, 1, 0};
    e.colorHold = 0.75f;
    confetti.Play();
    confetti.Simulate(0.3f);
    // Halfway to the camera, so the flakes fill the frame.
    const Mat4 placed = glm::translate(Mat4(1.f), Vec3(0, 0.6f, -1.6f));
    AppendParticles(confetti, placed, glm::mat3(glm::inverse(list.view)), list);
    ASSERT_GT(list.meshes.size(), 100u);
    const Color button = Color::Hex(0x3366e6);
    // Screen pixels, origin bottom left: an opaque button bottom left, a see-through pill with
    // text at the top.
    UiDraw b;
    b.rect = {8, 8, 40, 24};
    b.color = button;
    list.ui.push_back(b);
    UiDraw pill;
    pill.rect = {8, 56, 80, 32};
    pill.color = {0, 0, 0, 0.35f};
    list.ui.push_back(pill);
    UiDraw text;
    text.kind = UiDraw::Kind::Text;
    text.rect = pill.rect;
    text.text = "88";
    text.fontSize = 26;
    text.bold = true;
    text.color = Color::White();
    list.ui.push_back(text);
    const std::vector<uint8_t> px = Render(list);
    Keep("confetti_behind_hud", px);
    // The same frame without the HUD, and the HUD alone over the black background (its text's
    // pixels are those that are not black there).
    DrawList world = list;
    world.ui.clear();
    const std::vector<uint8_t> behind = Render(world);
    DrawList hud = Scene();
    hud.ui = list.ui;
    const std::vector<uint8_t> alone = Render(hud);

    int flakes = 0, wrongButton = 0, undimmed = 0, shownThrough = 0, glyphs = 0, coveredGlyphs = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * kSize + x) * 4;
            const uint8_t *p = &px[i], *w = &behind[i], *h = &alone[i];
            const int seen = std::max({w[0], w[1], w[2]});
            const bool inButton = x >= 9 && x < 47 && y >= 9 && y < 31;
            const bool inPill = x >= 9 && x < 87 && y >= 57 && y < 87;
            const bool glyph = std::max({h[0], h[1], h[2]}) > 0;
            if (inButton) {
                wrongButton += std::abs(p[0] - 0x33) > 2 || std::abs(p[1] - 0x66) > 2 ||
                               std::abs(p[2] - 0xe6) > 2;
            } else if (inPill && glyph) {
                if (h[0] < 250) continue;  // a glyph's soft edge
                ++glyphs;
                coveredGlyphs += std::min({p[0], p[1], p[2]}) < 250;
            } else if (inPill) {
                // The pill's 35 % black over whatever is behind it, and nothing over the pill.
                for (int c = 0; c < 3; ++c) undimmed += std::abs(p[c] - 0.65f * w[c]) > 3;
                shownThrough += seen > 0x60;
            } else {
                flakes += seen > 0x60;
            }
        }
    EXPECT_GT(flakes, kSize * kSize / 5) << "the confetti hardly shows: the test sees nothing";
    EXPECT_GT(shownThrough, 200) << "no confetti behind the pill: the test sees nothing";
    EXPECT_GT(glyphs, 20) << "the pill has no text: the test sees nothing";
    EXPECT_EQ(wrongButton, 0) << "confetti drawn over an opaque button";
    EXPECT_EQ(undimmed, 0) << "confetti drawn over the see-through pill";
    EXPECT_EQ(coveredGlyphs, 0) << "confetti drawn over the pill's text";
}

}  // namespace
}  // namespace rm::app
