/*
 * Checks when renderers share a material and when they get their own. sharedMaterial() returns the
 * handle in use, while the first material() call swaps a shared one for a private copy, so later
 * changes reach only that renderer. The fixture puts two renderers on one asset, which makes a
 * change that leaks through visible on the other. Materials are also tested alone, through
 * properties set and read by name.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "support/engine_fixture.h"

namespace rm {
namespace {

using test::EngineTest;

class MaterialTest : public EngineTest {
protected:
    MaterialTest() : gateAsset(Material::Create("Gate", Color::Hex(0x3080ff))) {
        for (const char* name : {"GateA", "GateB"}) {
            auto& r = GameObject::Create(name)->AddComponent<MeshRenderer>();
            r.SetSharedMaterial(gateAsset);
            gates.push_back(&r);
        }
    }
    MaterialHandle gateAsset;
    // Plain pointers that own nothing: a test must not use an entry after destroying its game
    // object.
    std::vector<MeshRenderer*> gates;
};

TEST_F(MaterialTest, FirstMaterialAccessMakesAnOwnInstance) {
    EXPECT_EQ(gates[0]->sharedMaterial(), gateAsset);
    EXPECT_FALSE(gates[0]->OwnsMaterial(0));

    Material& own = gates[0]->material();
    EXPECT_TRUE(own.isInstance());
    EXPECT_EQ(own.name(), "Gate (Instance)");
    EXPECT_EQ(own.color(), gateAsset->color()) << "the instance starts as a copy";
    EXPECT_EQ(&gates[0]->material(), &own) << "later accesses keep the same instance";
    EXPECT_EQ(gates[0]->sharedMaterial().get(), &own) << "the renderer now draws with it";

    own.SetColor(Color::Hex(0xff0000));
    EXPECT_EQ(gateAsset->color(), Color::Hex(0x3080ff)) << "the asset is untouched";
    EXPECT_EQ(gates[1]->sharedMaterial()->color(), Color::Hex(0x3080ff)) << "so is the other gate";

    // Assigning a shared material again drops the instance; the next access makes a fresh one.
    const MaterialHandle first = gates[0]->sharedMaterial();
    gates[0]->SetSharedMaterial(gateAsset);
    EXPECT_FALSE(gates[0]->OwnsMaterial(0));
    // first was taken before the reassignment, so a different address shows that the old instance
    // was not picked up again.
    EXPECT_NE(&gates[0]->material(), first.get());
    // The red went with the dropped instance; the new one is copied from the asset and so starts
    // at 0x3080ff.
    EXPECT_EQ(gates[0]->material().color(), Color::Hex(0x3080ff));
}

TEST_F(MaterialTest, CopiesShareMaterialsUntilTheyAskForTheirOwn) {
    gates[0]->material().SetColor(Color::Black());
    GameObject* copy = Instantiate(gates[0]->gameObject());
    auto* r = copy->GetComponent<MeshRenderer>();
    // The copy draws with the black instance of gates[0] but does not own it. Its own material()
    // call must therefore copy once more, or the white set below would also show on the source.
    EXPECT_EQ(r->sharedMaterial(), gates[0]->sharedMaterial());
    EXPECT_FALSE(r->OwnsMaterial(0));
    r->material().SetColor(Color::White());
    EXPECT_EQ(gates[0]->material().color(), Color::Black());
}

TEST_F(MaterialTest, RendererWithoutMaterialGetsAPlainOne) {
    auto& r = GameObject::Create("Bare")->AddComponent<MeshRenderer>();
    EXPECT_EQ(r.sharedMaterial(), nullptr);
    EXPECT_EQ(r.material().color(), Color::White());
    EXPECT_EQ(r.sharedMaterials().size(), 1u);
}

TEST_F(MaterialTest, MaterialsMakesEverySlotOwn) {
    auto second = Material::Create("Trim");
    gates[1]->SetSharedMaterials({gateAsset, second});
    // Unlike material(), which deals with one slot, this call replaces each shared entry in the
    // list with an instance, so neither original handle remains.
    const auto& own = gates[1]->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], gateAsset);
    EXPECT_NE(own[1], second);
    EXPECT_TRUE(gates[1]->OwnsMaterial(1));
}

TEST(MaterialPropertiesTest, NamedPropertiesAndTheirMainAliases) {
    Material m("Slot");
    // _BaseMap, _MainTex and mainTexture() all lead to the same texture, so setting it by one name
    // shows under the others.
    m.SetTexture("_BaseMap", "slot_tiles");
    EXPECT_EQ(m.mainTexture(), "slot_tiles");
    EXPECT_EQ(m.GetTexture("_MainTex"), "slot_tiles");
    m.SetTexture("_BaseMap", "");  // the highlight removes the texture
    EXPECT_FALSE(m.HasTexture("_BaseMap"));
    m.SetTexture("_Detail", "noise");
    m.SetTexture("_Detail", "");
    EXPECT_TRUE(m.textures().empty());

    // _BaseColor is the main colour under another name, while _EmissionColor is kept apart and
    // reads back separately.
    m.SetColor("_BaseColor", {0, 1, 0, 130.f / 255});
    EXPECT_EQ(m.color(), Color(0, 1, 0, 130.f / 255));
    m.SetColor("_EmissionColor", Color::Black());
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color::Black());
    EXPECT_EQ(m.GetColor("_Missing", Color::Clear()), Color::Clear());

    EXPECT_EQ(m.GetFloat("_Arc1", 360), 360) << "the fallback until set";
    // Only growth is checked, not a step of one, so a write may raise the version by more.
    const uint64_t before = m.version();
    m.SetFloat("_Arc1", 90);
    EXPECT_EQ(m.GetFloat("_Arc1"), 90);
    EXPECT_GT(m.version(), before);
}

TEST_F(EngineTest, SpriteRingArcLivesOnItsOwnMaterial) {
    auto ring = Material::Create("Ring");
    ring->SetFloat("_Arc1", 360);
    auto& a = GameObject::Create("ZoneA")->AddComponent<SpriteRenderer>();
    auto& b = GameObject::Create("ZoneB")->AddComponent<SpriteRenderer>();
    a.SetSharedMaterial(ring);
    b.SetSharedMaterial(ring);
    // The first access copies ring with its 360 and only that copy becomes 120. Had the write
    // reached ring, the copy made for b on the next line would start at 120.
    a.material().SetFloat("_Arc1", 120);
    EXPECT_EQ(b.material().GetFloat("_Arc1"), 360);
}

}  // namespace
}  // namespace rm
