// The shipped runner-merge level as a player meets it, pressed through the pointer: a buy costs
// the price the button shows at a level start, after a pause and after a restart, and the button
// says what it buys.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>
#include <memory>
#include <string>

#include "app/common/content_setup.h"
#include "app/common/engine_setup.h"
#include "foundation/data.h"
#include "foundation/upgrade_variable.h"
#include "modes/merge/merge_buy_button.h"
#include "modes/runner_merge/runner_merge_gate_controller.h"
#include "modes/runner/obstacle_controller.h"
#include "modes/runner_merge/equip_pedestal_controller.h"
#include "modes/runner_merge/run_finish_controller.h"
#include "modes/runner_merge/runner_holder_controller.h"
#include "platform/camera/camera.h"
#include "platform/content/scene_loader.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/scene_manager.h"
#include "platform/core/screen.h"
#include "platform/input/input_system.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/analytics_sdk.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"
#include "support/source_dir.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"
#include "ui/pause_panel.h"
#include "ui/start_panel.h"

namespace runner_merge_test {
namespace {

// Loads the shipped runner-merge content and plays its levels through simulated touches, checking
// prices, purchases, the equip pedestal and the place of the finish line. The fixture installs the
// engine systems and the scene list; a test then writes any preferences it needs, loads a scene
// and calls StartLevel before it touches the grid or the buy button. Tap and Drag turn objects or
// world points into screen points and run the frames in which the input is handled. Results are
// read back from the scene's pieces, the button's texts and the stored currency.
class RunnerMergeLevelTest : public rm::test::EngineTest {
protected:
    RunnerMergeLevelTest() {
        // The store outlives a single test, so it is emptied before anything can read it.
        rm::PlayerPrefs::DeleteAll();
        rm::AnalyticsSdk::Open("", "");
        rm::app::InstallEngineSystems(engine);
        std::string error;
        library = rm::app::LoadContent(rm::test::SourceDir() + "/content/modes/runner_merge",
                                       error);
        // A constructor cannot stop the test with a fatal assertion, so a failed load is only
        // noted here, and each test asserts the library before using it.
        EXPECT_TRUE(library) << error;
        if (library) rm::SceneManager::SetBuild(rm::ContentBuildList(library));
    }
    // Analytics, preferences and layer names are shared by the whole process, so they are put back
    // for the test that follows.
    ~RunnerMergeLevelTest() override {
        rm::AnalyticsSdk::Disable();
        rm::PlayerPrefs::DeleteAll();
        rm::LayerMask::ResetToDefaults();
    }

    /// A press and release over OBJECT's rectangle, through the input and UI systems.
    void Tap(const rm::GameObject& object) {
        const rm::ScreenRect r = object.GetComponent<rm::RectTransform>()->screenRect();
        TapAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    void Tap(const rm::Vec3& world) {
        const rm::Vec3 p = rm::Camera::main()->WorldToScreenPoint(world);
        TapAt(p.x, p.y);
    }
    void TapAt(float x, float y) {
        rm::InputSystem* input = engine.GetSystem<rm::InputSystem>();
        input->Press(x, y);
        // Press and release fall in different frames, so the input and UI systems see both; the
        // frames after the release let the click take effect.
        Frame();
        input->Release();
        Frames(2);
    }
    /// The start panel's tap, once the panel takes presses.
    void StartLevel() {
        Frames(40);
        // A failed assertion here leaves only this helper; the calling test goes on to its own
        // checks.
        ASSERT_TRUE(PanelManager::IsPanelActive<StartPanel>());
        TapAt(rm::Screen::width() * 0.5f, rm::Screen::height() * 0.6f);
        ASSERT_TRUE(PanelManager::IsPanelActive<GamePlayPanel>());
        Frames(10);
    }
    // The control has to exist under PrepCanvas/Controls, since a reference is handed back.
    rm::GameObject& Control(const std::string& name) {
        rm::GameObject* o = rm::GameObject::Find("PrepCanvas/Controls/" + name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    MergeBuyButton& WeaponButton() { return *Control("BuyWeapon").GetComponent<MergeBuyButton>(); }
    // A missing text gives a readable word that fails the comparison, in place of a null access.
    static std::string TextOf(const rm::Ref<rm::Text>& t) { return t ? t->text() : "(none)"; }
    static float Money() { return rm::PlayerPrefs::GetFloat(Data::TotalCurrency, 0); }
    // Walks the whole active scene, so a weapon counts wherever it hangs; each comparison adds 1
    // for the first kind and 0 for the other.
    int Weapons() {
        int n = 0;
        for (const auto& root : rm::SceneManager::GetActiveScene().roots())
            for (const auto* piece : root->GetComponentsInChildren<RunnerMergeGateController>())
                n += piece->objectType == RunnerMergeGateController::ObjectTypes::ObjectType1;
        return n;
    }

    /// A finger pressed over FROM, slid to TO over a few frames, lifted.
    void Drag(const rm::Vec3& from, const rm::Vec3& to) {
        rm::InputSystem* input = engine.GetSystem<rm::InputSystem>();
        // Both ends are projected before the finger moves, so it slides in a straight line on the
        // screen.
        const rm::Vec3 a = rm::Camera::main()->WorldToScreenPoint(from), b = rm::Camera::main()->WorldToScreenPoint(to);
        input->Press(a.x, a.y);
        Frame();
        for (int i = 1; i <= 12; ++i) {
            // Runs from 1/12 to exactly 1, so the last move ends on the target point itself.
            const float t = static_cast<float>(i) / 12;
            input->MoveTo(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
            Frame();
        }
        input->Release();
        // Time for the drop to be decided and for two merging pieces to become one before anything
        // is counted.
        Frames(30);
    }
    rm::GameObject& Slot(const std::string& name) {
        rm::GameObject* o = rm::GameObject::Find("Merge/Slots/" + name);
        // The equip slot hangs directly under Merge, not among the grid slots, so both places are
        // tried.
        if (!o) o = rm::GameObject::Find("Merge/" + name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    /// The levels whose look the pedestal shows for the weapon and the metal (0 for none).
    static std::pair<int, int> OnThePedestal(const EquipPedestalController& p) {
        // Look number i stands for level i + 1 and counts only when it is active and has something
        // under it; with just the second look showing, the answer is 2.
        const auto shown = [](const std::vector<rm::Ref<rm::GameObject>>& looks) {
            int level = 0;
            for (std::size_t i = 0; i < looks.size(); ++i)
                if (looks[i] && looks[i]->activeInHierarchy() && looks[i]->childCount() > 0) level = static_cast<int>(i) + 1;
            return level;
        };
        return {shown(p.weaponLooks), shown(p.metalLooks)};
    }

    std::shared_ptr<rm::ContentLibrary> library;
};

TEST_F(RunnerMergeLevelTest, ABuyCostsThePriceShownAtALevelStartAfterAPauseAndAfterARestart) {
    ASSERT_TRUE(library);
    const UpgradeVariable* weapon = library->FindAsset<UpgradeVariable>("Weapon");
    ASSERT_NE(weapon, nullptr);
    const struct {
        const char* what;
        int pauses;
        int restarts;
    } cases[] = {
        {"the first press of a level", 0, 0},
        {"after a pause and continue", 1, 0},
        {"after two pauses", 2, 0},
        {"after a restart", 0, 1},
        {"after two restarts", 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from its own store, or the money and purchases of the one before would
        // change the price.
        rm::PlayerPrefs::DeleteAll();
        rm::PlayerPrefs::SetFloat(Data::Version, Data::kCurrentVersion);  // not a first run
        rm::PlayerPrefs::SetInt(Data::Level, 1);
        rm::PlayerPrefs::SetFloat(Data::TotalCurrency, 100);
        // The key comes from the shipped asset, so the test writes the same entry that the upgrade
        // reads.
        rm::PlayerPrefs::SetInt(weapon->LevelKey(), 3);  // two bought already: the next costs 10
        // Loaded after the store is written, so the level starts with these values.
        rm::SceneManager::LoadScene("Level 1");
        StartLevel();
        for (int i = 0; i < c.restarts; ++i) {
            // Fetched on every pass, because a restart opens the scene again with new panels.
            GamePlayPanel* panel = PanelManager::GetPanel<GamePlayPanel>();
            ASSERT_TRUE(panel && panel->retryButton);
            Tap(panel->retryButton->gameObject());
            Frames(3);
            // A restart leads back to the start panel, which has to be tapped away again.
            StartLevel();
        }
        for (int i = 0; i < c.pauses; ++i) {
            GamePlayPanel* panel = PanelManager::GetPanel<GamePlayPanel>();
            ASSERT_TRUE(panel && panel->pauseButton);
            Tap(panel->pauseButton->gameObject());
            ASSERT_TRUE(PanelManager::IsPanelActive<PausePanel>());
            PausePanel* pause = PanelManager::GetPanel<PausePanel>();
            ASSERT_TRUE(pause->tapToContinue);
            Tap(pause->tapToContinue->gameObject());
            // The pause has to be over before the next pass or the buy; a tap under the pause
            // panel would prove nothing.
            ASSERT_TRUE(PanelManager::IsPanelActive<GamePlayPanel>());
        }
        // Looked up only after the restarts, which replace the button along with its scene.
        MergeBuyButton& buy = WeaponButton();
        EXPECT_EQ(TextOf(buy.buttonPriceText), "10");
        EXPECT_EQ(TextOf(buy.buttonLevelText), MergeBuyButton::kBuysText);
        // The increase is what counts, so the check does not depend on the pieces already in the
        // scene.
        const int before = Weapons();
        Tap(buy.gameObject());
        Frames(20);
        // One press pays once, 100 - 10 = 90, and brings one piece; a handler attached again by a
        // pause or restart would show up here as a second payment or piece.
        EXPECT_EQ(Money(), 90) << "the press paid the price shown";
        EXPECT_EQ(Weapons(), before + 1);
        EXPECT_EQ(TextOf(buy.buttonPriceText), "15");
    }
}

// Runs on the emptied store, so there is no money: two weapons come free and the third is priced
// at 10.
TEST_F(RunnerMergeLevelTest, TheFirstPiecesAreFreeAndTheButtonSaysSo) {
    ASSERT_TRUE(library);
    rm::SceneManager::LoadScene("Level 1");
    StartLevel();
    MergeBuyButton& buy = WeaponButton();
    EXPECT_EQ(TextOf(buy.buttonPriceText), MergeBuyButton::kFreeText);
    Tap(buy.gameObject());
    Frames(20);
    // One free weapon is still left after the first press.
    EXPECT_EQ(TextOf(buy.buttonPriceText), MergeBuyButton::kFreeText);
    Tap(buy.gameObject());
    Frames(20);
    EXPECT_EQ(Weapons(), 2);
    EXPECT_EQ(TextOf(buy.buttonPriceText), "10");
    EXPECT_FALSE(buy.button->interactable()) << "no money for the third";
    // Pressed although disabled: neither the weapons nor the money may change.
    Tap(buy.gameObject());
    Frames(20);
    EXPECT_EQ(Weapons(), 2);
    EXPECT_EQ(Money(), 0);
}

TEST_F(RunnerMergeLevelTest, ThePedestalShowsWhatIsEquippedAsItIsEquippedByHand) {
    ASSERT_TRUE(library);
    rm::SceneManager::LoadScene("Level 1");
    StartLevel();
    // Held through the whole test, as no scene is loaded after this point.
    const EquipPedestalController* pedestal = rm::GameObject::Find("Merge/21Equip")->GetComponent<EquipPedestalController>();
    ASSERT_NE(pedestal, nullptr);
    EXPECT_EQ(OnThePedestal(*pedestal), std::make_pair(0, 0)) << "nothing equipped yet";
    // Two free weapons, merged by hand, the level-2 weapon dropped on the pedestal.
    Tap(Control("BuyWeapon"));
    Frames(20);
    Tap(Control("BuyWeapon"));
    Frames(20);
    ASSERT_EQ(Weapons(), 2);
    // Aims a little above the slot's own position, for both ends of a drag.
    const auto on = [](rm::GameObject& slot) { return slot.transform().position() + rm::Vec3(0, 0.1f, 0); };
    // Two level-1 weapons make one of level 2, lying on slot 02.
    Drag(on(Slot("01")), on(Slot("02")));
    ASSERT_EQ(Weapons(), 1) << "merged";
    // An equipped piece stays on its grid slot, which is why the tap at the end goes to slot 02
    // and not to the pedestal.
    Drag(on(Slot("02")), on(Slot("21Equip")));
    EXPECT_EQ(RunnerMergeGateController::EquippedLevel(RunnerMergeGateController::ObjectTypes::ObjectType1), 2);
    EXPECT_EQ(OnThePedestal(*pedestal), std::make_pair(2, 0));
    // A press on the lit slot unequips: the pedestal is empty again.
    Tap(Slot("02").transform().position());
    EXPECT_EQ(OnThePedestal(*pedestal), std::make_pair(0, 0));
}

// Only positions are compared, so the levels are loaded but not started.
TEST_F(RunnerMergeLevelTest, TheFinishLineFollowsTheLastRowOfBlocks) {
    ASSERT_TRUE(library);
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        rm::SceneManager::LoadScene("Level " + std::to_string(level));
        Frames(2);
        // Starting at the far ends lets the first block and line found replace them; if a level
        // had none, the gap would stay huge and the time check would fail.
        float lastRow = -1e9f, finish = 1e9f;
        for (const auto& root : rm::SceneManager::GetActiveScene().roots()) {
            for (const auto* block : root->GetComponentsInChildren<ObstacleController>())
                lastRow = std::max(lastRow, block->transform().position().z);
            // With several finish lines, the nearest one counts.
            for (const auto* line : root->GetComponentsInChildren<RunFinishController>())
                finish = std::min(finish, line->transform().position().z);
        }
        const float speed = 8;  // the runner's track speed
        EXPECT_GT(finish, lastRow);
        // At 8 units a second, 2 seconds allow at most 16 units between the last row and the
        // finish.
        EXPECT_LE((finish - lastRow) / speed, 2.f) << "seconds from the last row to the finish";
    }
}

}  // namespace
}  // namespace runner_merge_test
