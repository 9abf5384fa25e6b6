// A small level made from the game's own templates and upgrade assets: caught ammo goes into the
// gun when control changes, the gun fires at its fire-rate interval, bullets come back to the
// pool, and the coins the character runs through raise the stored money.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "app/common/content_setup.h"
#include "flow/game_controller.h"
#include "foundation/data.h"
#include "platform/content/content_files.h"
#include "platform/content/content_library.h"
#include "platform/content/scene_loader.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_world.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/animator.h"
#include "platform/tween/tween_system.h"
#include "player/gun_controller.h"
#include "player/player_controller.h"
#include "player/shooter.h"
#include "player/throwable_pool_manager.h"
#include "support/engine_fixture.h"
#include "support/source_dir.h"

namespace rm::test {
namespace {

constexpr const char* kLevel = R"({"objects": [
  {"name": "Game", "components": [{"type": "GameController",
    "fireRateVariable": "FireRate", "rangeVariable": "Range", "capacityVariable": "Capacity",
    "damageText": {"template": "DamageText"}, "collectableImagePrefab": {"template": "CoinImage"},
    "xpImagePrefab": {"template": "XPImage"}, "bulletMovementTime": 0.4, "splineFollowerGunSpeed": 6}]},
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 6, -9], "rotation": [20, 0, 0]},
   "components": [{"type": "Camera"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "PanelManager",
    "_startingPanel": "Canvas/Gameplay", "_panels": ["Canvas/Gameplay"]}],
   "children": [{"name": "Gameplay", "components": [{"type": "RectTransform"}, {"type": "GamePlayPanel"}]}]},
  {"name": "Track", "components": [{"type": "Spline", "points": [[0, 0, 0], [0, 0, 50], [0, 0, 100]]}]},
  {"name": "Player", "components": [{"type": "SplineFollower", "spline": "Track", "followSpeed": 0,
    "offset": [9, -2.55, 2.5]}], "children": [{"template": "Player", "name": "Player"}]},
  {"name": "Coins", "children": [
    {"template": "CoinPickup", "name": "Coin0", "transform": {"position": [0, 1, 8]}},
    {"template": "CoinPickup", "name": "Coin1", "transform": {"position": [0, 1, 10]}},
    {"template": "CoinPickup", "name": "Coin2", "transform": {"position": [3.5, 1, 10]}}]},
  {"name": "Caught", "transform": {"position": [0, 3, 4]}, "children": [
    {"template": "AmmoPiece", "name": "A0"}, {"template": "AmmoPiece", "name": "A1"},
    {"template": "AmmoPiece2", "name": "A2"}, {"template": "AmmoPiece", "name": "A3"},
    {"template": "AmmoPiece1", "name": "A4"}]}
]})";

class PlayerLevelScenarioTest : public EngineTest {
protected:
    void SetUp() override {
        const std::string source = rm::test::SourceDir();
        // Only what the level uses, so that work in progress elsewhere in content stays out of it.
        const std::set<std::string> names{
            "build.json", "templates/Player.json", "templates/Bullet.json", "templates/CoinPickup.json",
            "templates/AmmoPiece.json", "templates/AmmoPiece1.json", "templates/AmmoPiece2.json",
            "templates/DamageText.json", "templates/CoinImage.json", "templates/XPImage.json",
            "assets/player/PlayerLimits.json", "assets/player/ShooterPowerLimits.json",
            "assets/upgrades/FireRate.json", "assets/upgrades/Range.json", "assets/upgrades/Capacity.json"};
        library = std::make_shared<ContentLibrary>();
        app::RegisterContentTypes(library->types());
        std::vector<ContentError> errors;
        std::vector<ContentFile> wanted;
        for (ContentFile& f : ReadContentFolder(std::string(source) + "/content", errors))
            if (names.count(f.relative)) wanted.push_back(std::move(f));
        ASSERT_EQ(wanted.size(), names.size());
        ASSERT_TRUE(library->Load(wanted, errors)) << (errors.empty() ? "" : errors[0].ToString());
        PlayerPrefs::DeleteAll();
        TweenSystem::Install(engine);
        engine.AddSystem<PhysicsWorld>();
        engine.AddSystem<InputSystem>();
        std::shared_ptr<const ContentLibrary> lib = library;
        SceneManager::SetBuild({{"Small", [lib](Scene& scene, std::string& why) {
                                     std::vector<ContentError> errors;
                                     const bool ok = BuildSceneFromText(scene, kLevel, "small.json", *lib, errors);
                                     if (!ok && !errors.empty()) why = errors[0].ToString();
                                     return ok;
                                 }}});
        SceneManager::LoadScene("Small");
        Frame();
        Frame();
        game = GameController::instance.get();
        ASSERT_NE(game, nullptr);
        player = PlayerController::instance.get();
        ASSERT_NE(player, nullptr);
        game->player = player;
        game->SetGameVariables();  // stored upgrade levels; picks the first gun model
    }
    void TearDown() override { PlayerPrefs::DeleteAll(); }

    std::shared_ptr<ContentLibrary> library;
    GameController* game = nullptr;
    PlayerController* player = nullptr;
};

TEST_F(PlayerLevelScenarioTest, CaughtAmmoIsFiredAtTheIntervalAndCoinsAreStored) {
    const float money = PlayerPrefs::GetFloat(Data::TotalCurrency, 0);
    GunController* gun = player->CurrentGunController();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->gameObject().name(), "Gun0");
    GameObject* caught = GameObject::Find("Caught");
    ASSERT_NE(caught, nullptr);
    std::vector<Ref<GameObject>> pieces;
    for (std::size_t i = 0; i < caught->childCount(); ++i) pieces.push_back(caught->GetChild(i));
    for (const auto& piece : pieces) game->AddCollectedAmmoList(*piece);  // what the magnet's catches do
    game->isMagnetControlling = true;

    game->ChangeControl();  // dragged past the magnet's left limit: the gun's turn
    Frames(5);              // one piece a frame
    EXPECT_TRUE(game->collectedAmmoList.empty());
    EXPECT_EQ(player->ammoLevelsList, (std::vector<int>{0, 0, 2, 0, 1}));
    for (const auto& piece : pieces) {
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->parent(), gun->magazine.get());
    }
    engine.RunFor(0.4);
    for (const auto& piece : pieces) EXPECT_FALSE(piece);  // landed in their slots
    int shown = 0;
    for (std::size_t i = 0; i < gun->SlotCount(); ++i) shown += gun->Slot(i)->activeSelf();
    EXPECT_EQ(shown, 5);

    // Fire until the gun is empty, noting the frame of each shot.
    Animator* animator = player->anim.get();
    ASSERT_NE(animator, nullptr);
    animator->ClearTriggerLog();
    std::vector<int> shotFrames;
    for (int frame = 0; frame < 600 && shotFrames.size() < 5; ++frame) {
        const std::size_t before = player->ammoLevelsList.size();
        Frame();
        if (player->ammoLevelsList.size() < before) shotFrames.push_back(frame);
    }
    ASSERT_EQ(shotFrames.size(), 5u);
    EXPECT_EQ(animator->triggerLog().size(), 5u);
    // The timer passes the interval in whole frames and the shot comes in the next one.
    const float interval = Shooter::ShotInterval(game->GetFireRate());
    const int period = static_cast<int>(std::ceil(interval * 60.f - 1e-3f)) + 1;
    for (std::size_t i = 1; i < shotFrames.size(); ++i) EXPECT_EQ(shotFrames[i] - shotFrames[i - 1], period) << i;

    // Every bullet flies its range and rests in the pool again; the magazine waits open.
    ThrowablePoolManager* pool = gun->GetComponentInChildren<ThrowablePoolManager>();
    ASSERT_NE(pool, nullptr);
    engine.RunFor(game->GetRange() / game->GetBulletSpeed() + 0.1);
    EXPECT_EQ(pool->ThrowablePool->CountActive(), 0u);
    EXPECT_EQ(pool->ThrowablePool->CountInactive(), pool->ThrowablePool->CountAll());
    EXPECT_GE(pool->ThrowablePool->CountAll(), 1u);
    EXPECT_LE(pool->ThrowablePool->CountAll(), 2u);  // one flight outlasts at most one interval
    EXPECT_EQ(gun->magazine->transform().localPosition(), gun->magazineOpenPosition->transform().localPosition());

    // The run has taken the character through the two coins in its lane, not the third.
    engine.RunFor(1.0);
    EXPECT_FALSE(GameObject::Find("Coins/Coin0"));
    EXPECT_FALSE(GameObject::Find("Coins/Coin1"));
    EXPECT_TRUE(GameObject::Find("Coins/Coin2"));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Data::TotalCurrency, 0), money + 2);
}

}  // namespace
}  // namespace rm::test
