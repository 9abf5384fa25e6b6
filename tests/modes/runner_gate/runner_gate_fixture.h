#pragma once
// A runner-gate level in miniature: its game controller, tweens, collisions, a clean store and a
// haptics record. Gates, obstacles and the rest are built in code, each test only what it needs.

#include <string>

#include "foundation/audio_event.h"
#include "foundation/data.h"
#include "modes/runner_gate/gate_controller.h"
#include "modes/runner_gate/layer_gate_controller.h"
#include "modes/runner_gate/runner_game_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/services/haptics.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/image.h"
#include "support/counting_sound.h"
#include "support/engine_fixture.h"

namespace runner_gate_test {

using rm::test::CountingSound;

class RunnerGateTest : public rm::test::EngineTest {
protected:
    RunnerGateTest() {
        rm::PlayerPrefs::DeleteAll();
        rm::PlayerPrefs::SetString(Data::Vibration, Data::Enabled);
        rm::Haptics::SetBackend(nullptr);
        rm::TweenSystem::Install(engine);
        engine.AddSystem<rm::PhysicsWorld>();
        rm::GameObject& g = *rm::GameObject::Create("Game");
        source = &g.AddComponent<rm::AudioSource>();
        game = &g.AddComponent<RunnerGameController>();
        game->audioSource = source;
        game->obstacleSound = &obstacleSound;
        game->collectableSound = &collectableSound;
    }
    ~RunnerGateTest() override { rm::PlayerPrefs::DeleteAll(); }

    void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    static float Money() { return rm::PlayerPrefs::GetFloat(Data::TotalCurrency, 0); }
    static int MediumVibrations() {
        int n = 0;
        for (const rm::HapticRecord& r : rm::Haptics::Desktop()->Records())
            n += r.kind == rm::HapticRecord::Kind::Preset && r.type == rm::HapticType::MediumImpact;
        return n;
    }

    static rm::GameObject& Child(rm::GameObject& parent, const std::string& name) {
        return *rm::GameObject::Create(name, &parent.transform());
    }

    /// A gate as the level's are made: its text, the two looks, the gradient panel, a trigger;
    /// PARENT may be a double group. Woken (its creation steps run) when returned.
    template <class G = NormalGateController>
    G& MakeGate(float amount, GateBuffType type, rm::GameObject* parent = nullptr, const std::string& name = "Gate") {
        rm::GameObject& o = *rm::GameObject::Create(name, parent ? &parent->transform() : nullptr);
        o.SetActive(false);  // the fields are set first, as content sets them, then it wakes
        auto& box = o.AddComponent<rm::BoxCollider>();
        box.SetIsTrigger(true);
        G& gate = o.AddComponent<G>();
        gate.BuffAmount = amount;
        gate.currentGateBuffType = type;
        gate.GateText = &Child(o, "Text").AddComponent<rm::TextMesh3D>();
        gate.PositiveModel = &Child(o, "Positive");
        gate.PositiveModel->template AddComponent<rm::MeshRenderer>();
        gate.NegativeModel = &Child(o, "Negative");
        gate.NegativeModel->template AddComponent<rm::MeshRenderer>();
        gate.GradientMeshRenderer = &Child(o, "Gradient").AddComponent<rm::MeshRenderer>();
        if constexpr (std::is_same_v<G, LayerGateController>) {
            gate.layerModel = &Child(o, "Layer");
            gate.layerModel->template AddComponent<rm::MeshRenderer>();
            rm::GameObject& holder = Child(o, "SliderParent");
            gate.sliderParent = &holder.transform();
            gate.slider = &Child(holder, "Bar").template AddComponent<rm::Image>();
            gate.slider->SetFillAmount(0);
        }
        return gate;
    }
    static void Wake(rm::Component& c) { c.gameObject().SetActive(true); }

    static std::string Text(const GateController& gate) { return gate.GateText->text(); }
    /// "positive", "negative" or "layer": the look that shows.
    static std::string Look(const GateController& gate) {
        const auto* layered = dynamic_cast<const LayerGateController*>(&gate);
        if (layered && layered->layerModel->activeSelf()) return "layer";
        const bool pos = gate.PositiveModel->activeSelf(), neg = gate.NegativeModel->activeSelf();
        return pos && !neg ? "positive" : neg && !pos ? "negative" : "both or none";
    }

    RunnerGameController* game = nullptr;
    rm::AudioSource* source = nullptr;
    CountingSound obstacleSound, collectableSound;
};

}  // namespace runner_gate_test
