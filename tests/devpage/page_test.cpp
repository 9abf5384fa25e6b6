// The developer page in the shipped level scenes: opened from the start panel, edited through the
// pointer and the keys, and its start, restart and back buttons.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "app/common/content_setup.h"
#include "app/common/developer_page_switch.h"
#include "app/common/engine_setup.h"
#include "devpage/button_data.h"
#include "devpage/set_variables.h"
#include "devpage/variable_asset_types.h"
#include "devpage/variable_manager.h"
#include "flow/game_controller.h"
#include "foundation/data.h"
#include "foundation/upgrade_variable.h"
#include "platform/content/field_rows.h"
#include "platform/content/scene_loader.h"
#include "platform/core/game_object.h"
#include "platform/input/input_system.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/analytics_sdk.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "support/engine_fixture.h"
#include "support/source_dir.h"
#include "ui/gameplay_panel.h"
#include "ui/level_completed_panel.h"
#include "ui/panel_manager.h"
#include "ui/start_panel.h"
#include "ui/upgrade_button_controller.h"
#include "ui/upgrade_panel.h"

#include <filesystem>
#include <unistd.h>

#include "app/common/devpage_write_back.h"
#include "platform/content/content_files.h"

namespace rm {
namespace {

class DevPageTest : public test::EngineTest {
protected:
    DevPageTest() {
        PlayerPrefs::DeleteAll();
        AnalyticsSdk::Open("", "");
        app::InstallEngineSystems(engine);
        std::string error;
        library = app::LoadContent(rm::test::SourceDir() + "/content", error);
        EXPECT_TRUE(library) << error;
        if (library) SceneManager::SetBuild(ContentBuildList(library));
    }
    ~DevPageTest() override {
        AnalyticsSdk::Disable();
        PlayerPrefs::DeleteAll();
    }

    // The loader opens the stored level, its start panel showing; with the tester's switch on.
    void Load(bool devPage = true) {
        if (devPage) app::ShowDeveloperPageButton();
        SceneManager::LoadScene("Loader");
        Frames(30);
        start = PanelManager::GetPanel<StartPanel>();
        ASSERT_NE(start, nullptr);
        ASSERT_NE(start->variableManager.get(), nullptr);
    }
    VariableManager& Page() { return *start->variableManager->GetComponent<VariableManager>(); }
    SetVariables& Editor() { return *Page().setVaraible; }

    void OpenPage() {
        start->developerPage->Click();
        Frame();
        ASSERT_TRUE(Page().gameObject().activeInHierarchy());
    }
    // Clicks the list button of ASSET and waits a frame.
    void OpenEditor(const std::string& asset) {
        for (const auto& child : Page().content->children()) {
            auto* link = child->GetComponent<ButtonData>();
            if (link && link->currentObject && link->currentObject->name() == asset) {
                link->button->Click();
                Frame();
                ASSERT_TRUE(Editor().gameObject().activeInHierarchy());
                return;
            }
        }
        FAIL() << "no list button for " << asset;
    }
    // The row labelled LABEL.
    InputField& Row(const std::string& label) {
        SetVariables& e = Editor();
        for (std::size_t i = 0; i < e.inputFields.size(); ++i)
            if (e.inputFields[i]->children()[1]->GetComponent<Text>()->text() == label) return *e.RowField(i);
        ADD_FAILURE() << "no row " << label;
        return *e.RowField(0);
    }
    // A real press and release over OBJECT's rectangle, through the input and UI systems.
    void Tap(const GameObject& object) {
        const ScreenRect r = object.GetComponent<RectTransform>()->screenRect();
        InputSystem* input = engine.GetSystem<InputSystem>();
        input->Press(r.x + r.width / 2, r.y + r.height / 2);
        Frame();
        input->Release();
        Frame();
    }
    UISystem& Ui() { return *engine.GetSystem<UISystem>(); }
    UpgradeVariable& FireRate() { return *library->FindAsset<UpgradeVariable>("FireRate"); }

    std::shared_ptr<ContentLibrary> library;
    StartPanel* start = nullptr;
};

TEST_F(DevPageTest, TheDeveloperButtonShowsOnlyWithTheTestersSwitch) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "--dev-page" : "a player's build");
        Load(on);
        EXPECT_EQ(start->developerPage->gameObject().activeInHierarchy(), on);
        start->developerPage->Click();
        Frame();
        EXPECT_EQ(Page().gameObject().activeInHierarchy(), on);
    }
}

// The list shows every shipped tuning asset with its type's picture, in the listed order.
TEST_F(DevPageTest, TheListHasAButtonWithANameAndAPictureForEveryAsset) {
    Load();
    OpenPage();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"FireRate", "var_upgrade"},     {"Range", "var_upgrade"},
        {"Capacity", "var_upgrade"},     {"TotalCurrency", "var_float"},
        {"SessionCurrency", "var_float"}, {"MagnetLimits", "var_clamp"},
        {"PlayerLimits", "var_clamp"},   {"ShooterPowerLimits", "var_clamp"},
        {"PayRaise", "var_float"}};
    const auto& buttons = Page().content->children();
    ASSERT_EQ(buttons.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(buttons[i]->GetComponentInChildren<Text>()->text(), expected[i].first);
        EXPECT_EQ(buttons[i]->children()[1]->GetComponent<Image>()->sprite(), expected[i].second);
    }
    // A second opening shows the same buttons, not a second set.
    Page().Back();
    OpenPage();
    Frame();
    EXPECT_EQ(Page().content->children().size(), expected.size());
}

// In every shipped build the page lists the tuning assets of the build's own folder (those the
// editor has rows for) and the shared ones that build plays with, no others; and a longer list
// still fits its area. A mode folder missing from the table fails until its list is decided.
TEST_F(DevPageTest, EveryBuildListsItsOwnTuningAssetsAndTheSharedOnesItUses) {
    namespace fs = std::filesystem;
    const std::map<std::string, std::set<std::string>> sharedUsed = {
        {"", {}},
        {"runner_gate", {"FireRate", "Range", "Capacity", "TotalCurrency", "SessionCurrency"}},
        {"merge_gate", {"TotalCurrency", "SessionCurrency"}},
        {"runner_merge", {"TotalCurrency", "SessionCurrency"}},
        {"merge_clicker", {"TotalCurrency", "SessionCurrency"}},
        {"arcade_idle", {"TotalCurrency", "SessionCurrency"}},
    };
    const fs::path content = fs::path(rm::test::SourceDir()) / "content";
    std::vector<std::string> builds{""};
    for (const auto& entry : fs::directory_iterator(content / "modes"))
        if (fs::exists(entry.path() / "build.json")) builds.push_back(entry.path().filename().string());
    ASSERT_EQ(builds.size(), 6u);
    for (const std::string& build : builds) {
        SCOPED_TRACE(build.empty() ? "the main game" : build);
        ASSERT_TRUE(sharedUsed.count(build)) << "decide which shared assets the page of " << build << " lists";
        const fs::path folder = build.empty() ? content : content / "modes" / build;
        std::string error;
        library = app::LoadContent(folder.string(), error);
        ASSERT_TRUE(library) << error;
        SceneManager::SetBuild(ContentBuildList(library));
        Load();
        OpenPage();
        std::set<std::string> listed;
        const ScreenRect area = Page().content->GetComponent<RectTransform>()->screenRect();
        for (const auto& child : Page().content->children()) {
            listed.insert(child->GetComponent<ButtonData>()->currentObject->name());
            const ScreenRect r = child->GetComponent<RectTransform>()->screenRect();
            EXPECT_GE(r.y, area.y - 0.5f) << child->name() << " hangs below the list";
            EXPECT_LE(r.y + r.height, area.y + area.height + 0.5f) << child->name();
        }
        std::set<std::string> expected = sharedUsed.at(build);
        for (const auto& entry : fs::recursive_directory_iterator(folder / "assets")) {
            if (entry.path().extension() != ".json") continue;
            const Asset* asset = library->FindAsset(entry.path().stem().string());
            if (asset && !MakeRows(VariableAssetTypes(), *asset).empty()) expected.insert(asset->name());
        }
        EXPECT_EQ(listed, expected);
    }
}

TEST_F(DevPageTest, OverTheUpgradeButtonsThePageStandsHigherAndOtherwiseWhereItWasPut) {
    for (bool overlayOnStart : {true, false}) {
        SCOPED_TRACE(overlayOnStart ? "upgrades on the start panel" : "upgrades elsewhere");
        Load();
        auto* overlay = PanelManager::GetPanel<UpgradePanel>();
        ASSERT_NE(overlay, nullptr);
        ASSERT_NE(overlay->upgradePanelShownPanels & Panel::startPanel, 0);  // as shipped
        // The overlay unsubscribes by its flags when it goes: they are put back below.
        const int shipped = overlay->upgradePanelShownPanels;
        if (!overlayOnStart) overlay->upgradePanelShownPanels = Panel::levelCompletedPanel;
        const Vec3 put(10, -20, 0);
        Page().transform().SetLocalPosition(put);
        Editor().transform().SetLocalPosition(put);
        OpenPage();
        const Vec3 want = overlayOnStart ? Vec3(0, 250, 0) : put;
        EXPECT_EQ(Page().transform().localPosition(), want);
        EXPECT_EQ(Editor().transform().localPosition(), want);
        overlay->upgradePanelShownPanels = shipped;
    }
}

// Typed with the pointer and the keys: a tap focuses the row, the decimal row refuses letters,
// Backspace deletes, Enter saves and closes the editor; Escape leaves without saving.
TEST_F(DevPageTest, TypingInARowAndEnterSaveEscapeGoesBack) {
    Load();
    OpenPage();
    OpenEditor("FireRate");
    InputField& price = Row("Initial Price");
    EXPECT_EQ(price.text(), "20");
    Tap(price.gameObject());
    ASSERT_TRUE(price.isFocused());
    Ui().Backspace();
    Ui().Backspace();
    Ui().TypeText("x12.5e");
    EXPECT_EQ(price.text(), "12.5");
    Ui().PressKey(UIKey::Submit);
    Frame();
    EXPECT_FALSE(Editor().gameObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(FireRate().InitialPrice, 12.5f);
    EXPECT_TRUE(Page().gameObject().activeInHierarchy());

    OpenEditor("FireRate");
    Tap(Row("Initial Value").gameObject());
    Ui().TypeText("9");
    Ui().PressKey(UIKey::Cancel);
    Frame();
    EXPECT_FALSE(Editor().gameObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(FireRate().upgradeValues[0], 12.f);
    EXPECT_TRUE(Page().gameObject().activeInHierarchy());
    Frame();  // the rows of the closed editor go at the end of its frame
    EXPECT_EQ(Editor().content->gameObject().childCount(), 0u);
    // On the list, Escape closes the page.
    Ui().PressKey(UIKey::Cancel);
    Frame();
    EXPECT_FALSE(Page().gameObject().activeInHierarchy());
}

TEST_F(DevPageTest, ARowThatCannotBeReadKeepsTheEditorOpenWithItsReason) {
    Load();
    OpenPage();
    OpenEditor("FireRate");
    const float before = FireRate().InitialPrice;
    const int maxBefore = FireRate().UpgradeMaxLevel;
    Row("Upgrade Max Level").SetText("3");
    Row("Initial Price").SetText("-");
    Editor().saveButton->Click();
    Frame();
    ASSERT_TRUE(Editor().gameObject().activeInHierarchy());
    EXPECT_EQ(Editor().messageText->text(), "Initial Price: \"-\" is not a number");
    EXPECT_EQ(Editor().RowReason(2), "\"-\" is not a number");
    EXPECT_EQ(Editor().RowReason(1), "");
    EXPECT_NE(Row("Initial Price").GetComponent<Image>()->color(), Row("Name").GetComponent<Image>()->color());
    EXPECT_EQ(FireRate().UpgradeMaxLevel, maxBefore);
    EXPECT_EQ(FireRate().InitialPrice, before);
    EXPECT_TRUE(log.Contains("developer page: FireRate not saved, Initial Price"));
    // Mended, the same rows save.
    Row("Initial Price").SetText("60");
    Editor().saveButton->Click();
    Frame();
    EXPECT_FALSE(Editor().gameObject().activeInHierarchy());
    EXPECT_EQ(FireRate().UpgradeMaxLevel, 3);
    EXPECT_EQ(FireRate().InitialPrice, 60.f);
}

// Past the explicit price table the button computes the price from the initial price, so an edited
// one shows the next time the button checks itself (here when the money changes).
TEST_F(DevPageTest, AnEditedInitialPriceChangesTheButtonsPricePastThePriceTable) {
    PlayerPrefs::SetFloat(Data::Version, 1);
    PlayerPrefs::SetInt("FireRateLevel", 6);  // the table covers levels 1 to 5
    Load();
    UpgradeButtonController* button = nullptr;
    for (UpgradeButtonController* b : PanelManager::GetPanel<UpgradePanel>()->GetComponentsInChildren<UpgradeButtonController>())
        if (b->upgradeVar.get() == &FireRate()) button = b;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->buttonPriceText->text(), "145");  // 20 + 5 * 15 + 5 * 5 * 4 / 2
    OpenPage();
    OpenEditor("FireRate");
    Row("Initial Price").SetText("500");
    Editor().SaveVariables();
    EXPECT_EQ(button->buttonPriceText->text(), "145");  // not checked again yet
    GameController::OnTotalMoneyChanged.Raise();
    EXPECT_EQ(button->buttonPriceText->text(), "625");
}

TEST_F(DevPageTest, WhileContentIsEditedASaveIsWrittenIntoTheAssetFileToo) {
    // A copy of the content, so that the shipped files are never written.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("railmag_devpage_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::copy(rm::test::SourceDir() + "/content", folder, std::filesystem::copy_options::recursive);
    const std::string file = (folder / "assets/upgrades/FireRate.json").string();
    std::string original, error;
    ASSERT_TRUE(ReadTextFile(file, original));
    library = app::LoadContent(folder.string(), error);
    ASSERT_TRUE(library) << error;
    SceneManager::SetBuild(ContentBuildList(library));
    app::WriteDeveloperPageSavesBack(library);
    Load();
    OpenPage();
    OpenEditor("FireRate");
    Row("Initial Price").SetText("61.5");
    Editor().SaveVariables();
    std::string saved;
    ASSERT_TRUE(ReadTextFile(file, saved));
    std::string expected = original;
    expected.replace(expected.find("\"InitialPrice\": 20"), 18, "\"InitialPrice\": 61.5");
    EXPECT_EQ(saved, expected);  // that one value, the rest as it was
    EXPECT_TRUE(log.Contains("developer page: FireRate written to " + file));
    // A save that changes nothing leaves the file; a refused one writes nothing.
    OpenEditor("FireRate");
    Editor().SaveVariables();
    OpenEditor("FireRate");
    Row("Initial Price").SetText("-");
    Editor().SaveVariables();
    ASSERT_TRUE(ReadTextFile(file, saved));
    EXPECT_EQ(saved, expected);
    app::StopWritingDeveloperPageSavesBack();
    std::filesystem::remove_all(folder);
}

TEST_F(DevPageTest, StartGameStartsTheLevelAndClosesThePage) {
    Load();
    OpenPage();
    Page().startGameButton->Click();
    Frame();
    EXPECT_TRUE(PanelManager::IsPanelActive<GamePlayPanel>());
    EXPECT_FALSE(Page().gameObject().activeInHierarchy());
    ASSERT_FALSE(AnalyticsSdk::Events().empty());
    EXPECT_EQ(AnalyticsSdk::Events().back().event, "level_started");
    EXPECT_EQ(AnalyticsSdk::Events().back().level, 1);
}

// Three levels on, with money and a bought upgrade: restart deletes every stored key and the first
// level's new scene writes the first-run values again.
TEST_F(DevPageTest, RestartAfterThreeLevelsBringsBackTheFirstRunValues) {
    Load();
    for (int level = 1; level <= 3; ++level) {
        PanelManager::ShowPanel<GamePlayPanel>(false, true);
        GameController::instance->SetCollectable(100);
        GameController::instance->LevelCompleted();
        PanelManager::GetPanel<LevelCompletedPanel>()->nextLevelButton->Click();
        Frames(3);
    }
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "Level 4");
    start = PanelManager::GetPanel<StartPanel>();
    for (UpgradeButtonController* b : PanelManager::GetPanel<UpgradePanel>()->GetComponentsInChildren<UpgradeButtonController>())
        if (b->upgradeVar.get() == &FireRate()) b->button->Click();
    ASSERT_EQ(PlayerPrefs::GetInt(Data::Level), 4);
    ASSERT_EQ(PlayerPrefs::GetInt("FireRateLevel"), 2);
    ASSERT_GT(PlayerPrefs::GetFloat(Data::TotalCurrency), 0.f);
    PlayerPrefs::SetString(Data::Sound, Data::Disabled);

    OpenPage();
    Page().restartGameButton->Click();
    Frames(3);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level 1");
    EXPECT_TRUE(PanelManager::IsPanelActive<StartPanel>());
    EXPECT_EQ(PlayerPrefs::GetInt(Data::Level), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat(Data::TotalCurrency, -1), library->FindAsset<FloatVariable>("TotalCurrency")->Value);
    for (const char* key : {"FireRateLevel", "RangeLevel", "CapacityLevel"}) EXPECT_EQ(PlayerPrefs::GetInt(key), 1) << key;
    EXPECT_EQ(PlayerPrefs::GetString(Data::Sound), Data::Enabled);
    EXPECT_EQ(PlayerPrefs::GetFloat(Data::Version), 1.f);
    ASSERT_NE(GameController::instance.get(), nullptr);
    EXPECT_EQ(GameController::instance->fireRateLevel, 1);
}

}  // namespace
}  // namespace rm
