#pragma once
// A merge-gate preparation screen in miniature: a camera looking straight down from high enough
// for a dragged gate (carried 15 units in front of it) to look down on the slots, a row of grid
// slots, two track slots side by side with their own pads, the area with its gate template, the
// game controller with its two sounds counted, and a buy button; tweens, collisions, a clean store.

#include <memory>
#include <string>
#include <vector>

#include "foundation/audio_event.h"
#include "foundation/data.h"
#include "foundation/upgrade_variable.h"
#include "modes/merge_gate/add_gate_upgrade_button_controller.h"
#include "modes/merge_gate/holder_controller.h"
#include "modes/merge_gate/merge_area_controller.h"
#include "modes/merge_gate/merge_gate_controller.h"
#include "modes/merge_gate/merge_gate_game_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/services/haptics.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/button.h"
#include "support/counting_sound.h"
#include "support/engine_fixture.h"
#include "support/merge_slot.h"

namespace merge_gate_test {

using State = MergeObject::CurrentStates;

using rm::test::CountingSound;

inline const std::vector<rm::Color> kBodies{rm::Color::Hex(0x808080), rm::Color::Hex(0x0000ff), rm::Color::Hex(0x00ff00),
                                            rm::Color::Hex(0xffcc00), rm::Color::Hex(0xff0000)};
inline const std::vector<rm::Color> kLabels{rm::Color::Hex(0xffffff), rm::Color::Hex(0x000088), rm::Color::Hex(0x008800),
                                            rm::Color::Hex(0x884400), rm::Color::Hex(0x880044)};

class MergeGateTest : public rm::test::EngineTest {
protected:
    static constexpr float kSpacing = 2.f;
    static constexpr const char* kPadTexture = "pad";

    MergeGateTest() {
        rm::PlayerPrefs::DeleteAll();
        rm::Haptics::SetBackend(nullptr);
        rm::TweenSystem::Install(engine);
        engine.AddSystem<rm::PhysicsWorld>();
        input = &engine.AddSystem<rm::InputSystem>();
    }
    ~MergeGateTest() override { rm::PlayerPrefs::DeleteAll(); }

    /// Builds the scene with SLOTS grid slots and wakes it, with MONEY to spend.
    void Build(int slots = 4, float money = 1000) {
        rm::GameObject& cam = *rm::GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0, 20, 0});
        cam.transform().SetEulerAngles({90, 0, 0});
        cam.AddComponent<rm::Camera>();

        gate = Template();
        rm::GameObject& g = *rm::GameObject::Create("Game");
        g.SetActive(false);  // the fields first, as content sets them, then it wakes
        source = &g.AddComponent<rm::AudioSource>();
        game = &g.AddComponent<MergeGateGameController>();
        game->audioSource = source;
        game->gateSelectSound = &selectSound;
        game->gateDropSound = &dropSound;
        upgrade.UpgradeName = "Gate";
        upgrade.UpgradeMaxLevel = -1;
        upgrade.InitialPrice = 10;
        game->addGateVariable = &upgrade;
        area = &g.AddComponent<MergeAreaController>();
        area->objectPrefab = gate.get();
        for (int i = 0; i < slots; ++i)
            grid.push_back(&Slot((i < 9 ? "0" : "") + std::to_string(i + 1), {SlotX(i), 0, 0}, true));
        track.push_back(&Slot("T1", {-1, 0, -4}, false));
        track.push_back(&Slot("T2", {1, 0, -4}, false));
        g.SetActive(true);
        rm::PlayerPrefs::SetFloat(Data::TotalCurrency, money);  // after the first-run set-up
        Frame();  // the area registers its slots

        // The buy button shows with the gameplay panel, after the scene's first frame.
        rm::GameObject& b = *rm::GameObject::Create("Buy");
        b.SetActive(false);
        b.AddComponent<rm::Button>();
        buy = &b.AddComponent<AddGateUpgradeButtonController>();
        buy->upgradeVar = &upgrade;
        b.SetActive(true);
        Frame();
        area->isGamePlayPanelActive = true;
    }

    static float SlotX(int i) { return -3.f + kSpacing * static_cast<float>(i); }

    HolderController& Slot(const std::string& name, rm::Vec3 at, bool isGrid) {
        HolderController& h = rm::test::MakeMergeSlot<HolderController>(name, at, isGrid);
        if (auto* pad = h.GetComponent<rm::MeshRenderer>()) {
            pad->SetSharedMaterial(rm::Material::Create("Pad", rm::Color{65.f / 255.f, 65.f / 255.f, 65.f / 255.f, 130.f / 255.f}));
            pad->material().SetTexture(MergeHolder::kBaseMap, kPadTexture);
        }
        h.gameObject().SetActive(true);
        return h;
    }

    /// The gate template as the content makes it: a body and a label, the outline, five colours.
    static std::unique_ptr<rm::GameObject> Template() {
        std::unique_ptr<rm::GameObject> t = rm::GameObject::CreateTemplate("Gate");
        auto& g = t->AddComponent<MergeGateController>();
        t->AddComponent<rm::Outline>().SetWidth(0);
        rm::GameObject& body = *rm::GameObject::Create("Body", &t->transform());
        body.AddComponent<rm::MeshRenderer>();
        rm::GameObject& label = *rm::GameObject::Create("Label", &t->transform());
        label.AddComponent<rm::MeshRenderer>();
        rm::GameObject& amount = *rm::GameObject::Create("Amount", &t->transform());
        g.gateMesh = &body;
        g.levelTextObject = &label;
        g.amountText = &amount.AddComponent<rm::TextMesh3D>();
        g.objectMaterials = kBodies;
        g.levelTextMaterials = kLabels;
        return t;
    }

    /// Puts a gate of LEVEL on SLOT, as a purchase does, and lets it settle.
    MergeGateController& Put(MergeHolder& slot, int level) {
        rm::GameObject* o = rm::Instantiate(*gate, slot.transform().position(), rm::Quat(1, 0, 0, 0));
        auto& g = *o->GetComponent<MergeGateController>();
        g.ActivateGate(level - 1);
        g.GatePlaced(&slot.gameObject());
        Settle();
        return g;
    }

    void Settle() { Frames(40); }

    /// Lifts the gate on FROM, holds it over TARGET (a slot, or empty space) and drops it; returns
    /// the drag state the drop acted on, and in OUTLINE the outline's colour it showed.
    State DragOnto(MergeHolder& from, MergeHolder* target, rm::Color* outlineShown = nullptr) {
        rm::GameObject* o = from.IsHolderSelectable();
        EXPECT_NE(o, nullptr) << "the gate on " << from.gameObject().name() << " did not lift";
        if (!o) return State::notSelected;
        auto* g = o->GetComponent<MergeGateController>();
        const rm::Vec3 over = target ? target->transform().position() : rm::Vec3(20, 0, 20);
        g->transform().SetPosition(over + rm::Vec3(0, 3, 0));
        rm::GameObject* detected = g->ThrowRay({0, -1, 0});
        const State state = g->currentState;
        if (outlineShown) *outlineShown = g->outline->width() > 0 ? g->outline->color() : rm::Color{0, 0, 0, 0};
        g->GatePlaced(detected);
        Settle();
        return state;
    }

    /// Where SLOT shows on the screen.
    static rm::Vec2 OnScreen(const MergeHolder& slot) {
        const rm::Vec3 p = rm::Camera::main()->WorldToScreenPoint(slot.transform().position());
        return {p.x, p.y};
    }

    static MergeGateController* GateOn(const MergeHolder& slot) {
        rm::GameObject* o = slot.GetCurrentObject();
        return o ? o->GetComponent<MergeGateController>() : nullptr;
    }
    static rm::Color Tint(const rm::GameObject* o) { return o->GetComponent<rm::MeshRenderer>()->sharedMaterial()->color(); }
    static rm::MeshRenderer& Pad(const MergeHolder& slot) { return *slot.GetComponent<rm::MeshRenderer>(); }
    static bool Enabled(const UpgradeButtonController& b) { return b.button->interactable(); }
    static float Money() { return rm::PlayerPrefs::GetFloat(Data::TotalCurrency, 0); }

    std::unique_ptr<rm::GameObject> gate;
    UpgradeVariable upgrade;
    CountingSound selectSound, dropSound;
    MergeGateGameController* game = nullptr;
    rm::AudioSource* source = nullptr;
    MergeAreaController* area = nullptr;
    AddGateUpgradeButtonController* buy = nullptr;
    std::vector<HolderController*> grid;
    std::vector<HolderController*> track;
    rm::InputSystem* input = nullptr;
};

}  // namespace merge_gate_test
