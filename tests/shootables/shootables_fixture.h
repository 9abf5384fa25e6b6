#pragma once
// A level in miniature for the shootable objects: a game controller, tweens, collisions and a
// clean preference store. Objects are built in code, each test only the ones it needs.

#include <string>

#include "flow/game_controller.h"
#include "foundation/data.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/image.h"
#include "support/engine_fixture.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"

namespace shootables_test {

class ShootablesTest : public rm::test::EngineTest {
protected:
    ShootablesTest() {
        rm::PlayerPrefs::DeleteAll();
        rm::TweenSystem::Install(engine);
        engine.AddSystem<rm::PhysicsWorld>();
        game = &rm::GameObject::Create("Game")->AddComponent<GameController>();
        coin = rm::GameObject::CreateTemplate("Coin");
        coin->AddComponent<rm::MeshRenderer>().SetMesh(rm::MeshKind::Cylinder);
    }
    ~ShootablesTest() override { rm::PlayerPrefs::DeleteAll(); }

    /// Plays SECONDS of game time at 60 frames a second.
    void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    /// The gameplay panel's counters, so that XP pictures fly and arrive (each one XP).
    void AddHud() {
        rm::GameObject& canvas = *rm::GameObject::Create("Canvas");
        auto& manager = canvas.AddComponent<PanelManager>();
        auto& play = rm::GameObject::Create("Gameplay", &canvas.transform())->AddComponent<GamePlayPanel>();
        manager._panels = {&play};
        manager._startingPanel = &play;
        xpPicture = rm::GameObject::CreateTemplate("XPPicture");
        game->xpImagePrefab = xpPicture.get();
    }
    /// XP that reached the HUD.
    float XP() const { return game->additionalXP; }

    static float Money() { return rm::PlayerPrefs::GetFloat(Data::TotalCurrency, 0); }

    static rm::GameObject& Child(rm::GameObject& parent, const std::string& name) {
        return *rm::GameObject::Create(name, &parent.transform());
    }
    static rm::BoxCollider& Trigger(rm::GameObject& object) {
        auto& box = object.AddComponent<rm::BoxCollider>();
        box.SetIsTrigger(true);
        return box;
    }
    /// A bar: the image on a child of a holder, as the level's bars are laid out.
    static rm::Image& Bar(rm::GameObject& parent, const std::string& name) {
        rm::GameObject& holder = Child(parent, name + "Holder");
        return Child(holder, name).AddComponent<rm::Image>();
    }
    static rm::TextMesh3D& Label(rm::GameObject& parent, const std::string& name) {
        return Child(parent, name).AddComponent<rm::TextMesh3D>();
    }
    static bool Collides(rm::GameObject& object) {
        auto* c = object.GetComponent<rm::Collider>();
        return c && c->enabled();
    }
    /// Objects in the scene named NAME (copies of a template keep its name), active or not.
    int CountNamed(const std::string& name) {
        int n = 0;
        for (const auto& root : scene().roots()) n += CountIn(*root, name);
        return n;
    }

    GameController* game = nullptr;
    std::unique_ptr<rm::GameObject> coin;
    std::unique_ptr<rm::GameObject> xpPicture;

private:
    static int CountIn(rm::GameObject& o, const std::string& name) {
        int n = (o.name() == name && !o.IsDestroyRequested()) ? 1 : 0;
        for (const auto& child : o.children()) n += CountIn(*child, name);
        return n;
    }
};

}  // namespace shootables_test
