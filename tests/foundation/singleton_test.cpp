/*
 * Checks which component Singleton keeps as the instance of its type when several are created,
 * destroyed or brought in by scene loads. Awake runs inside AddComponent and decides at once, so
 * the handle and the duplicate flag can be read right after it, while the removal of a duplicate
 * needs a frame. Hub counts the instances that got past the duplicate check, which shows whether
 * derived setup was skipped.
 */
#include <gtest/gtest.h>

#include "foundation/singleton.h"
#include "platform/core/game_object.h"
#include "support/engine_fixture.h"

namespace {

using rm::GameObject;
using rm::Scene;
using rm::SceneBuilder;
using rm::SceneManager;
using rm::test::EngineTest;

class Hub : public Singleton<Hub> {
    RM_COMPONENT(Hub)
public:
    // A derived creation step: the base step first, and nothing more for a duplicate.
    void Awake() override {
        Singleton<Hub>::Awake();
        if (IsDuplicate()) return;
        ++registrations;
    }
    // Shared by every Hub and kept between tests, which is why the fixture sets it back to 0.
    inline static int registrations = 0;
};

// A second type, to show that each template argument has an instance handle of its own.
class Other : public Singleton<Other> {
    RM_COMPONENT(Other)
};

// A bystander on the duplicate's object: it must still be there after the duplicate component is
// removed.
class Marker : public rm::Behaviour {
    RM_COMPONENT(Marker)
};

class SingletonTest : public EngineTest {
protected:
    SingletonTest() { Hub::registrations = 0; }
};

TEST_F(SingletonTest, FirstInstanceRegistersAndEachTypeHasItsOwn) {
    EXPECT_FALSE(Hub::instance);
    Hub& hub = GameObject::Create("Hub")->AddComponent<Hub>();
    Other& other = GameObject::Create("Other")->AddComponent<Other>();
    EXPECT_EQ(Hub::instance.get(), &hub);
    EXPECT_EQ(Other::instance.get(), &other);
    EXPECT_EQ(Hub::registrations, 1);
}

TEST_F(SingletonTest, SecondLiveInstanceRemovesOnlyItsOwnComponent) {
    Hub& first = GameObject::Create("First")->AddComponent<Hub>();
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<Marker>();
    Hub& duplicate = second->AddComponent<Hub>();
    EXPECT_TRUE(duplicate.IsDuplicate());
    EXPECT_EQ(Hub::instance.get(), &first);
    EXPECT_EQ(Hub::registrations, 1);  // the duplicate stopped after the base step

    // Follows the object rather than the component. The duplicate reference must not be used after
    // the frame below, as its component is then gone.
    rm::Ref<GameObject> secondObject(second);
    Frame();  // removal happens at the end of the frame
    ASSERT_TRUE(secondObject);
    EXPECT_EQ(secondObject->GetComponent<Hub>(), nullptr);
    EXPECT_NE(secondObject->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(Hub::instance.get(), &first);
}

TEST_F(SingletonTest, DestroyedInstanceReadsNullAndTheNextOneTakesOver) {
    GameObject* old = GameObject::Create("Old");
    old->AddComponent<Hub>();
    rm::Destroy(old);
    Frame();
    EXPECT_FALSE(Hub::instance);  // nothing cleared it: the handle itself reads null

    Hub& next = GameObject::Create("Next")->AddComponent<Hub>();
    EXPECT_FALSE(next.IsDuplicate());
    EXPECT_EQ(Hub::instance.get(), &next);
}

TEST_F(SingletonTest, NewSceneInstanceReplacesTheOldSceneOne) {
    auto withHub = [](const char* name) -> SceneBuilder {
        // Captures the pointer, not the text. The scene is built later, which works because string
        // literals live as long as the program.
        return [name](Scene& s, std::string&) {
            s.CreateObject(name).AddComponent<Hub>();
            return true;
        };
    };
    SceneManager::SetBuild({{"Level 1", withHub("Hub1")}, {"Level 2", withHub("Hub2")}});
    SceneManager::LoadScene("Level 1");
    Frame();
    ASSERT_TRUE(Hub::instance);
    EXPECT_EQ(Hub::instance->gameObject().name(), "Hub1");

    SceneManager::LoadScene("Level 2");
    Frame();
    ASSERT_TRUE(Hub::instance);
    EXPECT_EQ(Hub::instance->gameObject().name(), "Hub2");
    EXPECT_FALSE(Hub::instance->IsDuplicate());
    // One for each scene: the second Hub ran its full setup instead of stopping as a duplicate.
    EXPECT_EQ(Hub::registrations, 2);
}

TEST_F(SingletonTest, InstanceSurvivingTheLoadKeepsItsPlaceOverTheNewScenes) {
    GameObject* kept = GameObject::Create("Kept");
    Hub& keptHub = kept->AddComponent<Hub>();
    SceneManager::DontDestroyOnLoad(*kept);
    SceneManager::SetBuild({{"Level 1", [](Scene& s, std::string&) {
                                 s.CreateObject("Hub1").AddComponent<Hub>();
                                 return true;
                             }}});
    SceneManager::LoadScene("Level 1");
    // The first frame carries out the load, and the second leaves time for the new Hub, a
    // duplicate of the kept one, to be removed.
    Frame();
    Frame();
    EXPECT_EQ(Hub::instance.get(), &keptHub);
    GameObject* newHub = GameObject::Find("Hub1");
    // The scene's object has to exist, so that the missing Hub below means a removed component and
    // not a failed load.
    ASSERT_NE(newHub, nullptr);
    EXPECT_EQ(newHub->GetComponent<Hub>(), nullptr);
}

}  // namespace
