/*
 * Builds a small working scene around the real manager, area, slots and pieces, and gives tests
 * short ways to place, drag and inspect pieces. Build makes templates, lights and slots first and
 * wakes the manager last. Put and DragOnto then act on the pieces directly and settle, while
 * PieceOn, Stored and Presets read the outcome from the scene, the store and the haptics record.
 * Scene and store are kept apart: Restart drops the first and keeps the second, so a Build after
 * it acts as the next start of the game.
 */
#pragma once
// A runner-merge preparation screen in miniature: a camera looking straight down on a row of
// grid slots and an equip slot, the area, the manager with its lights, and the two piece
// templates; tweens, collisions, a clean store and a haptics record.

#include <string>
#include <vector>

#include "foundation/data.h"
#include "modes/merge/merge_object.h"
#include "modes/runner_merge/runner_holder_controller.h"
#include "modes/runner_merge/runner_merge_area_controller.h"
#include "modes/runner_merge/runner_merge_game_manager.h"
#include "modes/runner_merge/runner_merge_gate_controller.h"
#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/prefs_extensions.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/services/haptics.h"
#include "platform/tween/tween_system.h"
#include "support/engine_fixture.h"
#include "support/merge_slot.h"

namespace runner_merge_test {

using Kind = RunnerMergeGateController::ObjectTypes;
using State = MergeObject::CurrentStates;

class RunnerMergeTest : public rm::test::EngineTest {
protected:
    // Distance between the centres of neighbouring grid slots, in world units.
    static constexpr float kSpacing = 2.f;

    // The store is emptied before anything can read it, and vibration is then switched on so that
    // haptic presets reach the record which Presets counts.
    RunnerMergeTest() {
        rm::PlayerPrefs::DeleteAll();
        rm::PlayerPrefs::SetString(Data::Vibration, Data::Enabled);
        rm::Haptics::SetBackend(nullptr);
        rm::TweenSystem::Install(engine);
        engine.AddSystem<rm::PhysicsWorld>();
        input = &engine.AddSystem<rm::InputSystem>();
    }
    // The store outlives the scene, so it is emptied again to keep one test's layout out of the
    // next.
    ~RunnerMergeTest() override { rm::PlayerPrefs::DeleteAll(); }

    /// Builds the scene with SLOTS grid slots named "01", "02", ... (or NAMES) and wakes it.
    void Build(int slots = 4, std::vector<std::string> names = {}) {
        // Fills in only the names the caller left out, padded to two digits: index 0 gives "01",
        // index 8 gives "09" and index 9 gives "10".
        for (int i = 0; i < slots; ++i)
            if (static_cast<int>(names.size()) <= i) names.push_back((i < 9 ? "0" : "") + std::to_string(i + 1));
        rm::GameObject& cam = *rm::GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        // From 12 units up, turned 90 degrees about x, the camera looks straight down. Tests that
        // press on the screen use it to find a slot's pixel position.
        cam.transform().SetPosition({0, 12, 0});
        cam.transform().SetEulerAngles({90, 0, 0});
        cam.AddComponent<rm::Camera>();

        weapon = Template("Weapon", "ObjectType1", Kind::ObjectType1);
        metal = Template("Metal", "ObjectType2", Kind::ObjectType2);
        rm::GameObject& m = *rm::GameObject::Create("Merge");
        // Kept inactive while the templates, lights and slots are made, because the manager needs
        // all of them when it wakes and rebuilds the stored layout.
        m.SetActive(false);
        manager = &m.AddComponent<RunnerMergeGameManager>();
        area = &m.AddComponent<RunnerMergeAreaController>();
        manager->ObjectType1 = weapon;
        manager->ObjectType2 = metal;
        rm::GameObject& lights = *rm::GameObject::Create("Lights", &m.transform());
        manager->Grid = &lights;
        // The lights start switched off. A light's child index is the slot's number less one, so
        // slot "01" has child 0.
        for (int i = 0; i < 21; ++i) rm::GameObject::Create("Light", &lights.transform())->SetActive(false);
        for (int i = 0; i < slots; ++i) grid.push_back(&Slot(names[static_cast<std::size_t>(i)], {SlotX(i), 0, 0}, true));
        // Lies at z = -4, clear of the grid row at z = 0, so a piece held over one is not over the
        // other. Its name begins with two digits like the grid slots' names.
        equip = &Slot("21Equip", {0, 0, -4}, false);
        m.SetActive(true);
        Frame();
    }

    /// The next start: everything of the scene goes, the store stays.
    void Restart() {
        for (const auto& root : scene().roots()) rm::Destroy(root.get());
        Frame();
        // These pointers lead to destroyed slots, and Build appends to the list, so without
        // clearing, index 0 would still mean a slot of the old scene.
        grid.clear();
        // The parent went with the scene, and a null here makes Template create a new one. The
        // remaining pointers stay stale until the next Build overwrites them.
        templates = nullptr;
    }

    // Four slots lie at -3, -1, 1 and 3, centred on x = 0.
    static float SlotX(int i) { return -3.f + kSpacing * static_cast<float>(i); }

    // The name matters beyond the label: the slot's layout entry is stored under it, so a slot
    // must get the same name after a restart to find its piece again.
    RunnerHolderController& Slot(const std::string& name, rm::Vec3 at, bool isGrid) {
        RunnerHolderController& h = rm::test::MakeMergeSlot<RunnerHolderController>(name, at, isGrid);
        h.gameObject().SetActive(true);
        return h;
    }

    /// A piece template as the content makes them, kept under an inactive parent.
    rm::GameObject* Template(const std::string& name, const std::string& tag, Kind kind) {
        // The first call creates the inactive parent that both templates share, which keeps them
        // from waking or taking part in the scene themselves.
        if (!templates) {
            templates = rm::GameObject::Create("Templates");
            templates->SetActive(false);
        }
        rm::GameObject& t = *rm::GameObject::Create(name, &templates->transform());
        t.SetTag(tag);
        auto& piece = t.AddComponent<RunnerMergeGateController>();
        // Tag and kind have to agree, since Put asks the manager for a piece by its tag text while
        // merging and equipping go by the kind.
        piece.objectType = kind;
        piece.outline = &t.AddComponent<rm::Outline>();
        piece.outline->SetWidth(0);
        // One child per level, made before the label so that they take child indices 0 to 5 and
        // the label comes after them.
        for (int i = 0; i < 6; ++i) rm::GameObject::Create("Level" + std::to_string(i + 1), &t.transform());
        rm::GameObject& label = *rm::GameObject::Create("Label", &t.transform());
        rm::GameObject::Create("Text", &label.transform())->AddComponent<rm::TextMesh3D>();
        return &t;
    }

    /// Puts a piece of KIND at LEVEL on grid slot SLOT, as a restored layout does, and lets it settle.
    RunnerMergeGateController& Put(int slot, Kind kind, int level) {
        rm::GameObject* o = manager->CreatedObject(kind == Kind::ObjectType1 ? "ObjectType1" : "ObjectType2", level,
                                                   grid[static_cast<std::size_t>(slot)]->transform().position());
        auto& piece = *o->GetComponent<RunnerMergeGateController>();
        // The slot is handed over directly, with no lift and no ray. The reference returned is
        // valid only until a merge uses the piece up.
        piece.GatePlaced(&grid[static_cast<std::size_t>(slot)]->gameObject());
        Settle();
        return piece;
    }

    // Gives tweens and removals 40 frames to finish. A test interested in the moment of the drop
    // has to look before calling this.
    void Settle() { Frames(40); }

    /// Lifts the piece on SLOT, holds it over TARGET (a slot, or empty space), drops it; returns
    /// the drag state the drop acted on.
    State DragOnto(MergeHolder& from, MergeHolder* target, rm::Vec3 emptySpace = {20, 0, 20}) {
        // This call does the lifting as well as the asking, and gives null when there is nothing
        // to lift.
        rm::GameObject* o = from.IsHolderSelectable();
        EXPECT_NE(o, nullptr) << "the piece on " << from.gameObject().name() << " did not lift";
        // Ends the drag without touching a null piece. The failed expectation above has already
        // been recorded, and notSelected is not a state the drop tests expect.
        if (!o) return State::notSelected;
        auto* piece = o->GetComponent<RunnerMergeGateController>();
        const rm::Vec3 over = target ? target->transform().position() : emptySpace;
        // Three units above the target, so that the downward rays start over the slot and meet it
        // from above.
        piece->transform().SetPosition(over + rm::Vec3(0, 3, 0));
        rm::GameObject* detected = piece->ThrowRay({0, -1, 0});
        // Read between the two calls because ThrowRay decides the state and GatePlaced acts on it.
        // After the drop a merge may already have used the piece up.
        const State state = piece->currentState;
        piece->GatePlaced(detected);
        Settle();
        return state;
    }

    // Gives null for an empty slot, so tests can check for emptiness and for a certain piece with
    // the same call.
    static RunnerMergeGateController* PieceOn(const MergeHolder& slot) {
        rm::GameObject* o = slot.GetCurrentObject();
        return o ? o->GetComponent<RunnerMergeGateController>() : nullptr;
    }
    // Reads the store and not the slot, as kind in x and level in y, with (0, 0) for an empty
    // slot.
    static rm::Vec2 Stored(const MergeHolder& slot) { return rm::PrefsExtensions::GetVector2(slot.gameObject().name()); }
    static int Presets(rm::HapticType type) {
        int n = 0;
        // Counts from the last ClearRecords, or from the start of the test if there was none. Each
        // comparison adds 1 or 0.
        for (const rm::HapticRecord& r : rm::Haptics::Desktop()->Records())
            n += r.kind == rm::HapticRecord::Kind::Preset && r.type == type;
        return n;
    }

    // None of these pointers owns anything. The scene does, and Build sets them.
    rm::GameObject* templates = nullptr;
    rm::GameObject *weapon = nullptr, *metal = nullptr;
    RunnerMergeGameManager* manager = nullptr;
    RunnerMergeAreaController* area = nullptr;
    // In the order of creation, so index 0 is the slot named "01" unless the test gave other
    // names.
    std::vector<RunnerHolderController*> grid;
    RunnerHolderController* equip = nullptr;
    rm::InputSystem* input = nullptr;
};

}  // namespace runner_merge_test
