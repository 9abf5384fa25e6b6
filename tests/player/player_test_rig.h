/*
 * Builds the whole level in the fixture's constructor, so a test begins with a running scene, gun
 * 0 chosen and the character standing still. The bullet template comes before the guns because
 * their pools point into it, and the objects are wired together before the first frame runs their
 * start-up code. Tests then place the character through the follower, put obstacles in its way or
 * fill its ammo list with the helpers, run the engine and read the results through the member
 * pointers. PlayerPrefs is shared between tests, so it is cleared on both sides of each one.
 */
#pragma once
// A small level built in code for the character's tests: a game controller, the gameplay panel
// (current, so the character steers), a straight 100-unit track along +z, and the character on
// its follower with two gun models. Each gun has a magazine of three slots, an open pose, a
// level-end magnet object and one shooting point with its bullet pool; bullets come from a
// template with three models (ammo levels 0 to 2).

#include <memory>
#include <string>
#include <vector>

#include "flow/game_controller.h"
#include "foundation/variable_assets.h"
#include "platform/input/input_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/animator.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/spline/spline.h"
#include "platform/spline/spline_follower.h"
#include "platform/tween/tween_system.h"
#include "player/ammo_controller.h"
#include "player/gun_controller.h"
#include "player/gun_holder_controller.h"
#include "player/player_controller.h"
#include "player/shooter.h"
#include "player/throwable.h"
#include "player/throwable_pool_manager.h"
#include "support/engine_fixture.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"

namespace rm::test {

class PlayerTest : public EngineTest {
protected:
    static constexpr int kSlots = 3;
    static constexpr int kModels = 3;

    PlayerTest() {
        PlayerPrefs::DeleteAll();
        TweenSystem::Install(engine);
        physics = &engine.AddSystem<PhysicsWorld>();
        input = &engine.AddSystem<InputSystem>();
        // The steering range in local x; the drag tests count on 3 being the right limit.
        limits.MinValue = -3;
        limits.MaxValue = 3;
        powerLimits.MinValue = 1;
        powerLimits.MaxValue = 5;
        MakeBulletTemplate();

        GameObject* gameObject = GameObject::Create("Game");
        game = &gameObject->AddComponent<GameController>();
        game->bulletMovementTime = 0.4f;
        game->magazineOpenCloseTime = 0.5f;

        GameObject* canvas = GameObject::Create("Canvas");
        GameObject* panelObject = GameObject::Create("Gameplay", &canvas->transform());
        gameplay = &panelObject->AddComponent<GamePlayPanel>();
        PanelManager& manager = canvas->AddComponent<PanelManager>();
        manager._panels = {gameplay};
        manager._startingPanel = gameplay;

        GameObject* trackObject = GameObject::Create("Track");
        track = &trackObject->AddComponent<Spline>();
        track->SetPoints({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});

        // The runner and the character below it are both named Player, so tests should use the
        // pointers rather than look one up by name. The follower moves the runner along the track,
        // and steering changes the character's local x.
        GameObject* runner = GameObject::Create("Player");
        follower = &runner->AddComponent<SplineFollower>();
        follower->spline = track;
        // Stands still until a test or the game sets a speed. Tests place it by share of the
        // track: 0.5 of the 100 units is z 50.
        follower->followSpeed = 0;
        GameObject* character = GameObject::Create("Player", &runner->transform());
        character->AddComponent<Rigidbody>().SetIsKinematic(true);
        character->AddComponent<BoxCollider>().SetIsTrigger(true);
        animator = &character->AddComponent<Animator>();
        player = &character->AddComponent<PlayerController>();
        player->platformLimits = &limits;
        player->anim = animator;
        // The text gets a parent of its own because the level end hides that parent. Directly
        // under the character, the text's parent would be the character itself.
        GameObject* badge = GameObject::Create("Badge", &character->transform());
        player->capacityText = &GameObject::Create("Capacity", &badge->transform())->AddComponent<TextMesh3D>();
        player->noAmmoText = &GameObject::Create("NoAmmo", &character->transform())->AddComponent<TextMesh3D>();
        player->noAmmoText->SetColor(Color(1, 1, 1, 0));
        GameObject* holder = GameObject::Create("GunHolder", &character->transform());
        holder->AddComponent<GunHolderController>();
        player->gunHolder = holder;
        // Made in index order, so guns[i], shooters[i] and pools[i] belong to the same gun.
        for (int g = 0; g < 2; ++g) MakeGun(*holder, g);
        game->player = player;

        // Panels, limits, texts and guns have to be assigned by now, since this frame runs the
        // components' start-up code.
        Frame();  // Start: the panel manager shows the gameplay panel
        player->SetCurrentGun(0);
    }
    ~PlayerTest() override { PlayerPrefs::DeleteAll(); }

    void MakeBulletTemplate() {
        // The fixture owns the template; the scene gets only the bullets made from it.
        bulletTemplate = GameObject::CreateTemplate("Bullet");
        bulletTemplate->AddComponent<Throwable>();
        bulletTemplate->AddComponent<SphereCollider>().SetIsTrigger(true);
        bulletTemplate->AddComponent<Rigidbody>().SetIsKinematic(true);
        for (int i = 0; i < kModels; ++i) GameObject::Create("Model" + std::to_string(i), &bulletTemplate->transform());
    }

    void MakeGun(GameObject& holder, int index) {
        GameObject* model = GameObject::Create("Gun" + std::to_string(index), &holder.transform());
        GunController& gun = model->AddComponent<GunController>();
        GameObject* magazine = GameObject::Create("Magazine", &model->transform());
        // Has to equal initialMagazinePosition below: the level-end test measures a closed
        // magazine by its distance from that value.
        magazine->transform().SetLocalPosition({0, 0.2f, 0});
        for (int s = 0; s < kSlots; ++s) {
            GameObject* slot = GameObject::Create("Slot" + std::to_string(s), &magazine->transform());
            slot->transform().SetLocalPosition({0, 0, 0.1f * static_cast<float>(s)});
            slot->transform().SetLocalEulerAngles({0, 0, 90});
        }
        // A sibling of the magazine, so the local positions of the two can be compared directly.
        GameObject* open = GameObject::Create("MagazineOpen", &model->transform());
        open->transform().SetLocalPosition({0, -0.3f, 0.1f});
        open->transform().SetLocalEulerAngles({40, 0, 0});
        gun.magazine = magazine;
        gun.magazineOpenPosition = open;
        gun.initialMagazinePosition = {0, 0.2f, 0};
        gun.gunMagnet = GameObject::Create("GunMagnet", &model->transform());
        GameObject* point = GameObject::Create("ShootPoint", &model->transform());
        point->transform().SetLocalPosition({0, 0, 1});
        ThrowablePoolManager& pool = point->AddComponent<ThrowablePoolManager>();
        // Reads through bulletTemplate, which is null until MakeBulletTemplate() has run.
        pool.ThrowablePrefab = bulletTemplate->GetComponent<Throwable>();
        Shooter& shooter = point->AddComponent<Shooter>();
        // Lies above the powerLimits maximum of 5, so a clamped value can be told from the raw
        // one.
        shooter.power = 9;
        shooter.powerLimits = &powerLimits;
        guns.push_back(&gun);
        shooters.push_back(&shooter);
        pools.push_back(&pool);
    }

    /// An object in the way of the track, with a trigger box tagged TAG around POSITION.
    GameObject& Obstacle(const std::string& name, const std::string& tag, const Vec3& position,
                         const Vec3& size = {10, 4, 0.5f}) {
        GameObject* o = GameObject::Create(name);
        o->SetTag(tag);
        o->transform().SetPosition(position);
        BoxCollider& box = o->AddComponent<BoxCollider>();
        box.SetIsTrigger(true);
        // The default width of 10 reaches 5 units to each side, more than the steering range of 3,
        // so an obstacle centred on the track is met at any steering position.
        box.SetSize(size);
        return *o;
    }

    /// A caught ammo piece of LEVEL lying at POSITION.
    GameObject& Piece(int level, const Vec3& position = {0, 1, 0}) {
        GameObject* o = GameObject::Create("Ammo");
        o->SetTag("Ammo");
        o->transform().SetPosition(position);
        // The piece has no collider, so a test hands it over by call rather than by touch.
        o->AddComponent<AmmoController>().ammoLevel = level;
        return *o;
    }

    /// Loads COUNT bullets of LEVEL at once, as the transfer would over COUNT frames.
    void Load(int count, int level = 0) {
        // Fills the list directly: no pieces fly, no magazine slots are shown, and COUNT isn't
        // checked against the capacity. The text doesn't follow the list by itself, hence the
        // update afterwards.
        for (int i = 0; i < count; ++i) player->ammoLevelsList.push_back(level);
        player->UpdateCapacityText();
    }

    /// Gun control begins now and firing is allowed after the real-time wait.
    void StartGunControl() {
        player->StartControl();
        // With the constructor's 0.4 this runs 0.45 seconds; the extra 0.05 is about three frames
        // at 60 a second, so the wait has ended before the test goes on.
        engine.RunFor(game->bulletMovementTime + 0.05);
    }

    // The raw pointers here are borrowed from objects in the scene, so they are good only while
    // those objects live.
    GameController* game = nullptr;
    GamePlayPanel* gameplay = nullptr;
    Spline* track = nullptr;
    SplineFollower* follower = nullptr;
    PlayerController* player = nullptr;
    Animator* animator = nullptr;
    std::vector<GunController*> guns;
    std::vector<Shooter*> shooters;
    std::vector<ThrowablePoolManager*> pools;
    PhysicsWorld* physics = nullptr;
    InputSystem* input = nullptr;
    // The player and the shooters keep pointers to these two, so a test can change a range in
    // place.
    ClampVariable limits;
    ClampVariable powerLimits;
    std::unique_ptr<GameObject> bulletTemplate;
};

}  // namespace rm::test
