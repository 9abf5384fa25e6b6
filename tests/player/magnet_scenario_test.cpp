// A level built from the game's own magnet and ammo templates, played by a recorded drag.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

#include "foundation/foundation_types.h"
#include "magnet_test_scene.h"
#include "platform/content/content_files.h"
#include "platform/content/content_library.h"
#include "platform/content/platform_types.h"
#include "platform/input/input_recording.h"
#include "platform/spline/spline.h"
#include "platform/spline/spline_follower.h"
#include "player/magnet_types.h"
#include "support/source_dir.h"

namespace {

using magnet_test::MagnetScene;

// Plays one level end to end. LoadContent fills the library with a fixed handful of content files,
// the test builds the track, rig, magnet and ammo fields from it, and SweepThenLeft supplies the
// finger movement as recording text. The replay then drives the scene frame by frame while the
// capacity text is sampled. The final checks read the state left behind by the catches and by the
// change of control.
class MagnetScenarioTest : public MagnetScene {
protected:
    /// Loads just the magnet's and the ammo's content from the source tree.
    void LoadContent() {
        const std::string source = rm::test::SourceDir();
        RegisterPlatformTypes(library.types());
        RegisterFoundationTypes(library.types());
        RegisterMagnetTypes(library.types());
        std::vector<rm::ContentError> errors;
        std::vector<rm::ContentFile> wanted;
        const std::set<std::string> names{"assets/magnet/MagnetLimits.json", "templates/Magnet.json",
                                          "templates/MagnetPullEffect.json", "templates/AmmoPiece.json",
                                          "templates/AmmoField4x6.json"};
        // Errors from reading the folder are not checked here; a wanted file that is absent shows
        // up in the count below instead.
        for (rm::ContentFile& f : rm::ReadContentFolder(std::string(source) + "/content", errors))
            if (names.count(f.relative)) wanted.push_back(std::move(f));
        ASSERT_EQ(wanted.size(), names.size());
        ASSERT_TRUE(library.Load(wanted, errors)) << (errors.empty() ? "" : errors[0].ToString());
    }

    rm::ContentLibrary library;
};

// A recording: the finger goes down in the middle, sweeps the magnet from side to side over the
// fields for three seconds, then drags hard to the left.
std::string SweepThenLeft() {
    // Gives 201 frames: 180 of sweep, 20 of hard drag and one release. The sweep stays within x
    // 170 to 370 and repeats about every 52 frames (2 pi / 0.12).
    std::ostringstream text;
    text << "railmag-input 1\nseed 7\nstep 0.016666668\nscreen 540 960\nbefore 0 270 300\nframes\n";
    float x = 270;
    for (int i = 0; i < 180; ++i) {
        x = 270 + 100 * std::sin(static_cast<float>(i) * 0.12f);
        text << "1 " << x << " 300\n";
    }
    // x carries on from the last sweep value, about 319, so 20 steps of 30 pixels end near -281,
    // well past the screen's left edge.
    for (int i = 0; i < 20; ++i) text << "1 " << (x -= 30) << " 300\n";
    text << "0 " << x << " 300\n";
    return text.str();
}

TEST_F(MagnetScenarioTest, ARecordedDragCatchesUpToTheCapacityThenHandsOverToTheGun) {
    LoadContent();
    // A fatal assertion inside LoadContent returns only from that helper, so the test has to stop
    // itself before it uses templates that were not loaded.
    if (HasFatalFailure()) return;
    rm::GameObject& gameObject = scene().CreateObject("Game");
    game = &gameObject.AddComponent<GameController>();
    game->magnetResetTimes = {0.05f};
    BuildPanels();

    rm::GameObject* track = rm::GameObject::Create("MagnetTrack");
    auto& spline = track->AddComponent<rm::Spline>();
    spline.SetPoints({{0, 2.5f, 0}, {0, 2.5f, 100}});
    rm::GameObject* rigObject = rm::GameObject::Create("MagnetRig");
    auto& follower = rigObject->AddComponent<rm::SplineFollower>();
    follower.spline = &spline;
    // The rig starts at rest; the distance checked at the end comes from a speed the game sets
    // later.
    follower.followSpeed = 0;
    rm::GameObject* magnetObject = rm::Instantiate(*library.FindTemplate("Magnet"), &rigObject->transform());
    magnet = magnetObject->GetComponent<Core::MagnetController>();
    ASSERT_NE(magnet, nullptr);
    game->magnet = magnet;
    // Both fields lie before z = 20, the distance the rig must have passed by the end.
    for (float z : {6.f, 14.f}) {
        rm::GameObject* field = rm::Instantiate(*library.FindTemplate("AmmoField4x6"));
        field->transform().SetPosition({0, 0, z});
    }
    Frames(2);
    game->SetGameVariables();
    auto* text = magnet->capacityText->GetComponent<rm::TextMesh3D>();
    // The fixture clears the stored preferences, so this is the capacity without saved upgrades;
    // the later checks for 8 depend on it.
    ASSERT_EQ(text->text(), "0/8");

    Play();
    std::string error;
    auto recording = rm::InputRecording::Parse(SweepThenLeft(), "sweep", &error);
    ASSERT_TRUE(recording) << error;
    const std::size_t frames = recording->frames.size();
    input.StartReplay(*recording);

    std::vector<std::string> shown{text->text()};
    // Two frames beyond the recording let the effects of the release settle before the checks.
    for (std::size_t i = 0; i < frames + 2; ++i) {
        Frame(recording->step);
        // Only changes are kept. Two catches in one frame would skip a number, and a reset to zero
        // would add an entry, so either one breaks the comparison below.
        if (text->text() != shown.back()) shown.push_back(text->text());
    }
    std::vector<std::string> counted;
    for (int n = 0; n <= 8; ++n) counted.push_back(std::to_string(n) + "/8");
    EXPECT_EQ(shown, counted) << "one catch at a time, up to the capacity and no further";
    EXPECT_EQ(Caught(), 8);
    for (AmmoController* piece : magnetObject->GetComponentsInChildren<AmmoController>()) EXPECT_TRUE(piece->isMagnified);
    int jumped = 0;
    for (const auto& root : scene().roots())
        for (AmmoController* piece : root->GetComponentsInChildren<AmmoController>()) jumped += piece->isJumped;
    EXPECT_GT(jumped, 0) << "a full magnet lets the pieces it touches jump away";
    EXPECT_FALSE(game->isMagnetControlling) << "the hard drag left handed control to the gun";
    EXPECT_FALSE(magnet->canMove);
    // The 600-pixel drag ends exactly on the left limit, so the position is clamped and does not
    // follow the finger further.
    EXPECT_FLOAT_EQ(magnet->transform().localPosition().x, -4);
    EXPECT_GT(rigObject->transform().position().z, 20.f) << "the magnet ran along its own track";
}

}  // namespace
