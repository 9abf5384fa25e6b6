#pragma once
// A small level for the magnet and ammo tests: a game controller, the panels with the gameplay
// panel current, and a magnet on a rig above the road, with the physics, tweens and pointer the
// magnet reads.

#include <memory>
#include <string>

#include "flow/game_controller.h"
#include "foundation/variable_assets.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/particle_system.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/tween/tween_system.h"
#include "player/ammo_controller.h"
#include "player/magnet_controller.h"
#include "player/magnet_effect_controller.h"
#include "player/negative_magnet_controller.h"
#include "platform/core/layers.h"
#include "support/engine_fixture.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"
#include "ui/start_panel.h"

namespace magnet_test {

class MagnetScene : public rm::test::EngineTest {
protected:
    MagnetScene()
        : input(engine.AddSystem<rm::InputSystem>()), physics(engine.AddSystem<rm::PhysicsWorld>()) {
        rm::TweenSystem::Install(engine);
        rm::PlayerPrefs::DeleteAll();
        // The layers the magnet's ray looks in, as content/build.json names them.
        rm::LayerMask::Define(9, "LayerGate");
        rm::LayerMask::Define(12, "SandMoneyBox");
        limits = std::make_unique<ClampVariable>();
        limits->MinValue = -4;
        limits->MaxValue = 4;
    }
    ~MagnetScene() override {
        rm::PlayerPrefs::DeleteAll();
        rm::LayerMask::ResetToDefaults();
    }

    /// A canvas with the start and gameplay panels, the start panel showing first.
    void BuildPanels() {
        rm::GameObject& canvas = scene().CreateObject("Canvas");
        PanelManager& manager = canvas.AddComponent<PanelManager>();
        auto* start = &rm::GameObject::Create("Start", &canvas.transform())->AddComponent<StartPanel>();
        auto* play = &rm::GameObject::Create("Gameplay", &canvas.transform())->AddComponent<GamePlayPanel>();
        manager._panels = {start, play};
        manager._startingPanel = start;
    }

    /// Builds the level; the magnet waits until Play() makes the gameplay panel current.
    void Build(float magnetPause = 0.2f) {
        rm::GameObject& gameObject = scene().CreateObject("Game");
        game = &gameObject.AddComponent<GameController>();
        game->magnetResetTimes = {magnetPause};
        game->negativeMagnetTimer = 0.1f;
        startCam = &rm::GameObject::Create("StartCam")->AddComponent<rm::VirtualCamera>();
        startCam->priority = 20;
        game->levelStartCam = startCam;

        BuildPanels();

        rig = rm::GameObject::Create("Rig");
        rig->transform().SetPosition({0, 2.5f, 0});
        rm::GameObject* magnetObject = rm::GameObject::Create("Magnet", &rig->transform());
        magnet = &magnetObject->AddComponent<Core::MagnetController>();
        magnetObject->AddComponent<rm::Rigidbody>().SetIsKinematic(true);
        // The body turns back to the world axes from the magnet's resting angle, as in content.
        rm::GameObject* body = rm::GameObject::Create("Body", &magnetObject->transform());
        body->transform().SetLocalEulerAngles({85, -90, 0});
        auto& box = body->AddComponent<rm::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize({2.6f, 3.0f, 1.4f});
        box.SetCenter({0, -1.2f, 0});
        body->AddComponent<rm::SkinnedMeshRenderer>().SetBlendShapeCount(1);

        sticks = rm::GameObject::Create("Sticks", &body->transform());
        for (int i = 0; i < 3; ++i)
            rm::GameObject::Create("Stick" + std::to_string(i), &sticks->transform())
                ->transform()
                .SetLocalPosition({static_cast<float>(i) * 0.5f - 0.5f, -0.6f, 0});
        rm::GameObject* rayPoint = rm::GameObject::Create("RayPoint", &body->transform());
        rayPoint->transform().SetLocalPosition({0, -0.9f, 0});
        capacityText = &rm::GameObject::Create("CapacityText", &body->transform())->AddComponent<rm::TextMesh3D>();
        fullText = &rm::GameObject::Create("FullText", &body->transform())->AddComponent<rm::TextMesh3D>();
        fullText->SetColor({1, 1, 1, 0});
        for (auto* effect : {&effectLeft, &effectRight}) {
            rm::GameObject* o = rm::GameObject::Create("Effect", &body->transform());
            *effect = &o->AddComponent<rm::ParticleSystem>();
            o->AddComponent<Core::MagnetEffectController>().particleObject = o;
        }
        effectTemplate = rm::GameObject::CreateTemplate("PullEffect");
        effectTemplate->SetTag("PullEffect");

        magnet->platformLimits = limits.get();
        magnet->capacityText = &capacityText->gameObject();
        magnet->magnetStickPositions = sticks;
        magnet->raycastPoint = rayPoint;
        magnet->pullExplosionEffect = effectTemplate.get();
        magnet->magnetEffectLeft = &effectLeft->gameObject();
        magnet->magnetEffectRight = &effectRight->gameObject();
        magnet->capacityFullText = fullText;
        game->magnet = magnet;
        Frames(2);  // the first frame: the controller picks the magnet, the panels set up
    }

    void Play() { PanelManager::ShowPanel<GamePlayPanel>(false, true); }

    /// Ends the level's objects, so a table of cases can build a fresh one per case.
    void ClearScene() {
        input.Release();
        for (const auto& root : scene().roots()) rm::Destroy(root.get());
        Frame();
        rm::Time::SetTimeScale(1);
    }

    /// An ammo piece at world POSITION (under PARENT when given).
    AmmoController& MakePiece(const rm::Vec3& position, rm::GameObject* parent = nullptr) {
        rm::GameObject* o = rm::GameObject::Create("Piece", parent ? &parent->transform() : nullptr);
        o->SetTag("Ammo");
        o->transform().SetPosition(position);
        auto& box = o->AddComponent<rm::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize({0.4f, 0.4f, 0.9f});
        return o->AddComponent<AmmoController>();
    }

    /// A trigger tagged TAG overlapping the magnet's body.
    rm::GameObject& MakeTouching(const std::string& tag) {
        rm::GameObject* o = rm::GameObject::Create(tag);
        o->SetTag(tag);
        o->transform().SetPosition(MagnetPosition() + rm::Vec3(0, -1, 0));
        o->AddComponent<rm::BoxCollider>().SetIsTrigger(true);
        return *o;
    }

    rm::Vec3 MagnetPosition() const { return magnet->transform().position(); }
    float MagnetX() const { return magnet->transform().localPosition().x; }
    int Caught() const { return static_cast<int>(game->collectedAmmoList.size()); }
    /// Runs frames for SECONDS of game time.
    void Run(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    rm::InputSystem& input;
    rm::PhysicsWorld& physics;
    std::unique_ptr<ClampVariable> limits;
    std::unique_ptr<rm::GameObject> effectTemplate;
    GameController* game = nullptr;
    rm::VirtualCamera* startCam = nullptr;
    rm::GameObject* rig = nullptr;
    rm::GameObject* sticks = nullptr;
    Core::MagnetController* magnet = nullptr;
    rm::TextMesh3D* capacityText = nullptr;
    rm::TextMesh3D* fullText = nullptr;
    rm::ParticleSystem* effectLeft = nullptr;
    rm::ParticleSystem* effectRight = nullptr;
};

}  // namespace magnet_test
