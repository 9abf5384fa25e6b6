#include <gtest/gtest.h>

#include "foundation/data.h"
#include "look/character_looks.h"
#include "look/character_outfit.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "support/engine_fixture.h"

namespace rm::look {
namespace {

class CharacterOutfitTest : public test::EngineTest {
protected:
    CharacterOutfitTest() { PlayerPrefs::DeleteAll(); }
    ~CharacterOutfitTest() override { PlayerPrefs::DeleteAll(); }

    /// A figure with the parts a look changes, each with a renderer, under one object.
    CharacterOutfit& Build() {
        GameObject* figure = GameObject::Create("Figure");
        auto part = [figure](const char* name) {
            GameObject* o = GameObject::Create(name, &figure->transform());
            o->AddComponent<MeshRenderer>().SetSharedMaterial(Material::Create(name));
            return o;
        };
        auto& outfit = figure->AddComponent<CharacterOutfit>();
        outfit.chest = part("Chest");
        outfit.armLeft = part("ArmLeft");
        outfit.armRight = part("ArmRight");
        outfit.legLeft = part("LegLeft");
        outfit.legRight = part("LegRight");
        outfit.cap = part("Cap");
        outfit.brim = part("Brim");
        outfit.head = GameObject::Create("Neck", &figure->transform());
        return outfit;
    }
    static Color ColorOf(const Ref<GameObject>& part) { return part->GetComponent<MeshRenderer>()->material().color(); }
};

// Every look colours the shirt and the trousers; the cap looks wear the modelled cap in their
// colour, the others hide it and wear a hat of their own on the head, one at a time.
TEST_F(CharacterOutfitTest, EveryLookColoursTheClothesAndWearsOneHat) {
    ASSERT_GE(CharacterLooks().size(), 5u) << "the starting look and at least four to unlock";
    CharacterOutfit& outfit = Build();
    Frame();
    for (int i = 0; i < static_cast<int>(CharacterLooks().size()); ++i) {
        const CharacterLook& look = CharacterLooks()[static_cast<std::size_t>(i)];
        outfit.Wear(i);
        Frame();  // the hat taken off is gone at the frame's end
        EXPECT_EQ(outfit.worn(), i);
        EXPECT_EQ(ColorOf(outfit.chest), look.shirt) << look.name;
        EXPECT_EQ(ColorOf(outfit.armRight), look.shirt) << look.name;
        EXPECT_EQ(ColorOf(outfit.legLeft), look.trousers) << look.name;
        const bool cap = look.hat == Hat::Cap;
        EXPECT_EQ(outfit.cap->activeSelf(), cap) << look.name;
        EXPECT_EQ(outfit.brim->activeSelf(), cap) << look.name;
        if (cap) {
            EXPECT_EQ(ColorOf(outfit.cap), look.hatColor) << look.name;
        }
        EXPECT_EQ(outfit.head->childCount(), cap ? 0u : 1u) << look.name;
    }
}

// A level starts in the look the stored count of unlocks names; a count past the list wears the
// last look, a bad one the first.
TEST_F(CharacterOutfitTest, StartsInTheStoredLook) {
    const int last = static_cast<int>(CharacterLooks().size()) - 1;
    const struct {
        int stored, worn;
    } cases[] = {{0, 0}, {2, 2}, {last + 3, last}, {-4, 0}};
    for (const auto& c : cases) {
        PlayerPrefs::SetInt(Data::CurrentCharacter, c.stored);
        CharacterOutfit& outfit = Build();
        Frame();
        EXPECT_EQ(outfit.worn(), c.worn) << c.stored;
        Destroy(&outfit.gameObject());
        Frame();
    }
}

}  // namespace
}  // namespace rm::look
