/*
 * Checks what cloning an object tree with Instantiate copies, what it redirects and what it leaves
 * alone. The fixture builds one template outside any scene, with a Gun on its root, two models
 * below it and a muzzle one level deeper, and the tests clone all or part of it and compare the
 * result with the template. Gun refers both into the tree and out of it, so one copy shows how
 * either kind of link is treated.
 */
#include <gtest/gtest.h>

#include "platform/core/behaviour.h"
#include "support/engine_fixture.h"

namespace rm {
namespace {

using test::EngineTest;

class Gun : public Behaviour {
    RM_COMPONENT(Gun)
public:
    float fireRate = 1;
    Ref<Transform> muzzle;   // inside the template
    Ref<GameObject> target;  // outside it
    std::vector<Ref<GameObject>> models;
    int awakes = 0;
    bool awakeSawMuzzle = false;
    void Awake() override {
        ++awakes;
        // Stores whether muzzle was set at this very moment. Looking at muzzle after Instantiate
        // returns could not tell whether it was filled in before or after Awake.
        awakeSawMuzzle = static_cast<bool>(muzzle);
    }
};

class InstantiateTest : public EngineTest {
protected:
    InstantiateTest() {
        outside = &scene().CreateObject("Outside");
        tmpl = GameObject::CreateTemplate("Gun");
        tmpl->SetTag("Weapon");
        tmpl->SetLayer(9);
        tmpl->transform().SetLocalScale({2, 2, 2});
        Gun& gun = tmpl->AddComponent<Gun>();
        gun.fireRate = 3.5f;
        gun.target = outside;
        for (const char* name : {"Model0", "Model1"}) {
            GameObject* model = GameObject::Create(name, &tmpl->transform());
            model->transform().SetLocalPosition({0, 1, 0});
            gun.models.push_back(model);
        }
        // The muzzle hangs under Model1, so the reference to it has to be matched at grandchild
        // depth and not just among direct children.
        GameObject* muzzle = GameObject::Create("Muzzle", &tmpl->GetChild(1)->transform());
        gun.muzzle = &muzzle->transform();
        tmpl->GetChild(0)->SetActive(false);
    }
    GameObject* outside = nullptr;
    std::unique_ptr<GameObject> tmpl;
};

TEST_F(InstantiateTest, TemplatesNeverRunTheirLifecycle) {
    Frame();
    EXPECT_EQ(tmpl->GetComponent<Gun>()->awakes, 0);
    EXPECT_EQ(tmpl->scene(), nullptr);
}

TEST_F(InstantiateTest, CopyCarriesTheWholeTreeWithItsFields) {
    GameObject* copy = Instantiate(*tmpl, Vec3(5, 0, 0), Quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Gun");
    EXPECT_EQ(copy->tag(), "Weapon");
    EXPECT_EQ(copy->layer(), 9);
    EXPECT_EQ(copy->transform().localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(copy->transform().position(), Vec3(5, 0, 0));
    ASSERT_EQ(copy->childCount(), 2u);
    EXPECT_FALSE(copy->GetChild(0)->activeSelf());
    // The local (0, 1, 0) times the root's scale of 2 gives (0, 2, 0), and the root's position
    // adds 5 on x.
    EXPECT_EQ(copy->GetChild(1)->transform().position(), Vec3(5, 2, 0));  // scaled by the root
    EXPECT_EQ(copy->scene(), &scene());
    EXPECT_FLOAT_EQ(copy->GetComponent<Gun>()->fireRate, 3.5f);
}

TEST_F(InstantiateTest, ReferencesInsideTheTreePointAtTheCopyAndOutsideOnesStay) {
    GameObject* copy = Instantiate(*tmpl);
    Gun* gun = copy->GetComponent<Gun>();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->muzzle.get(), &copy->GetChild(1)->GetChild(0)->transform());
    ASSERT_EQ(gun->models.size(), 2u);
    EXPECT_EQ(gun->models[0].get(), copy->GetChild(0));
    EXPECT_EQ(gun->models[1].get(), copy->GetChild(1));
    EXPECT_EQ(gun->target.get(), outside);
    // The template keeps its own links.
    EXPECT_EQ(tmpl->GetComponent<Gun>()->muzzle.get(), &tmpl->GetChild(1)->GetChild(0)->transform());
}

TEST_F(InstantiateTest, CopyAwakesWithItsReferencesAlreadyInPlace) {
    // Given a component, Instantiate returns the matching component of the new copy, not the
    // object that holds it.
    Gun* gun = Instantiate(*tmpl->GetComponent<Gun>(), Vec3(0, 0, 0), Quat(1, 0, 0, 0));
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->awakes, 1);
    EXPECT_TRUE(gun->awakeSawMuzzle);
    EXPECT_NE(gun, tmpl->GetComponent<Gun>());
}

TEST_F(InstantiateTest, UnderAParentKeepsTheTemplatesLocalPlacement) {
    GameObject& holder = scene().CreateObject("Holder");
    holder.transform().SetPosition({0, 0, 10});
    // Only the Model1 branch is cloned, so the template root's scale of 2 no longer applies: the
    // local (0, 1, 0) plus the holder's (0, 0, 10) gives (0, 1, 10).
    GameObject* copy = Instantiate(*tmpl->GetChild(1), &holder.transform());
    EXPECT_EQ(copy->transform().parent(), &holder.transform());
    EXPECT_EQ(copy->transform().position(), Vec3(0, 1, 10));
}

TEST_F(InstantiateTest, DestroyingTheCopyLeavesTheTemplateWhole) {
    GameObject* copy = Instantiate(*tmpl);
    Ref<GameObject> ref = copy;
    Destroy(copy);
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(tmpl->childCount(), 2u);
    EXPECT_TRUE(tmpl->GetComponent<Gun>()->muzzle);
}

}  // namespace
}  // namespace rm
