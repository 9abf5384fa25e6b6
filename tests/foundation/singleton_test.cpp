/*
 * Exercises the Singleton base through small components: two plain ones, one over a base with
 * steps of its own, and one stacked on another singleton. Each test adds components to objects or
 * loads scenes, then reads the static instance handle, IsDuplicate() and static counters to see
 * who was kept and whose steps ran. Being a duplicate is settled during Awake, so it shows as soon
 * as AddComponent returns, while the removal of the component shows after a Frame(). A derived
 * Awake must therefore call its base step before it asks IsDuplicate().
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
        // Must come first: this call settles whether the component is a duplicate, which the next
        // line asks.
        Singleton<Hub>::Awake();
        if (IsDuplicate()) return;
        ++registrations;
    }
    // Static, so that it counts over all hubs and can still be read when the hub that raised it is
    // gone.
    inline static int registrations = 0;
};

// Has the same base template as Hub with another argument, so its instance handle is a separate
// static.
class Other : public Singleton<Other> {
    RM_COMPONENT(Other)
};

// Sits beside a duplicate to show that the object and its other components outlive the duplicate's
// removal.
class Marker : public rm::Behaviour {
    RM_COMPONENT(Marker)
};

// A base with steps of its own, as a merge area: they are the kept instance's only.
class Area : public rm::Behaviour {
    RM_COMPONENT(Area)
public:
    // Raised without asking IsDuplicate(), so a duplicate that reached these steps would show in
    // the counts.
    void Awake() override { ++awakes; }
    void Start() override { ++starts; }
    void Update() override { ++updates; }
    inline static int awakes = 0;
    inline static int starts = 0;
    inline static int updates = 0;
};

// The second template argument is put beneath Singleton as its base, so the kept instance still
// runs Area's steps.
class OneArea : public Singleton<OneArea, Area> {
    RM_COMPONENT(OneArea)
};

// A mode's hub over the shared one, as a mode's game controller over the game controller.
class ModeHub : public Singleton<ModeHub, Hub> {
    RM_COMPONENT(ModeHub)
public:
    void Awake() override {
        // Runs down through Hub::Awake to Singleton<Hub>::Awake, so a kept ModeHub raises both
        // registrations and modeRegistrations. It can turn out a duplicate at either level, and
        // the check below covers both.
        Singleton<ModeHub, Hub>::Awake();
        if (IsDuplicate()) return;
        ++modeRegistrations;
    }
    inline static int modeRegistrations = 0;
};

class SingletonTest : public EngineTest {
protected:
    // The counters last as long as the test program, so without this the counts of one test would
    // carry into the next.
    SingletonTest() {
        Hub::registrations = 0;
        ModeHub::modeRegistrations = 0;
        Area::awakes = Area::starts = Area::updates = 0;
    }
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
    // No frame has run yet: the component is already marked but still exists, so the reference can
    // be read.
    EXPECT_TRUE(duplicate.IsDuplicate());
    EXPECT_EQ(Hub::instance.get(), &first);
    EXPECT_EQ(Hub::registrations, 1);  // the duplicate stopped after the base step

    // Taken before the frame, because a handle reads null once its object is destroyed, while the
    // raw pointer could not tell.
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
    // Makes a scene builder that keeps the name pointer by value. The builder runs later, at the
    // load, so the name has to live until then, as a string literal does.
    auto withHub = [](const char* name) -> SceneBuilder {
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
    // Two registrations, one for each scene: the second hub found the place free and was not taken
    // for a duplicate of the first scene's hub.
    EXPECT_EQ(Hub::registrations, 2);
}

TEST_F(SingletonTest, InstanceSurvivingTheLoadKeepsItsPlaceOverTheNewScenes) {
    GameObject* kept = GameObject::Create("Kept");
    Hub& keptHub = kept->AddComponent<Hub>();
    // Has to come before the load; otherwise this hub would go with its scene and Hub1 would take
    // its place, as in the test above.
    SceneManager::DontDestroyOnLoad(*kept);
    SceneManager::SetBuild({{"Level 1", [](Scene& s, std::string&) {
                                 s.CreateObject("Hub1").AddComponent<Hub>();
                                 return true;
                             }}});
    SceneManager::LoadScene("Level 1");
    // One frame for the load, and one more by whose end the new scene's duplicate has to be gone.
    Frame();
    Frame();
    EXPECT_EQ(Hub::instance.get(), &keptHub);
    // The object from the scene is still there under its name; what it lost is its Hub.
    GameObject* newHub = GameObject::Find("Hub1");
    ASSERT_NE(newHub, nullptr);
    EXPECT_EQ(newHub->GetComponent<Hub>(), nullptr);
}

TEST_F(SingletonTest, DuplicateOverABaseSkipsTheBaseStepsAndNeverStarts) {
    OneArea& first = GameObject::Create("First")->AddComponent<OneArea>();
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<Marker>();
    OneArea& duplicate = second->AddComponent<OneArea>();
    EXPECT_TRUE(duplicate.IsDuplicate());
    // Disabled at once, before a frame has run. It still exists during the next frame, yet Start
    // and Update stay at one call each, both made by the first instance.
    EXPECT_FALSE(duplicate.enabled());
    EXPECT_EQ(OneArea::instance.get(), &first);
    EXPECT_EQ(Area::awakes, 1);

    rm::Ref<GameObject> secondObject(second);
    Frame();
    EXPECT_EQ(Area::starts, 1);  // the duplicate neither started nor updated before it went
    EXPECT_EQ(Area::updates, 1);
    ASSERT_TRUE(secondObject);
    EXPECT_EQ(secondObject->GetComponent<OneArea>(), nullptr);
    EXPECT_NE(secondObject->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(OneArea::instance.get(), &first);

    // With the kept instance gone the place is free again, so the next one runs Area's Awake and
    // brings the count from 1 to 2.
    rm::Destroy(&first.gameObject());
    Frame();
    EXPECT_FALSE(OneArea::instance);
    OneArea& next = GameObject::Create("Next")->AddComponent<OneArea>();
    EXPECT_FALSE(next.IsDuplicate());
    EXPECT_EQ(OneArea::instance.get(), &next);
    EXPECT_EQ(Area::awakes, 2);
}

TEST_F(SingletonTest, ModeHubIsTheSharedHubAndLosesToAnyLiveHub) {
    ModeHub& mode = GameObject::Create("Mode")->AddComponent<ModeHub>();
    EXPECT_EQ(ModeHub::instance.get(), &mode);
    // A ModeHub is also a Hub, so one component fills both places.
    EXPECT_EQ(Hub::instance.get(), &mode);

    ModeHub& second = GameObject::Create("Second")->AddComponent<ModeHub>();
    EXPECT_TRUE(second.IsDuplicate());
    EXPECT_EQ(ModeHub::instance.get(), &mode);
    EXPECT_EQ(Hub::instance.get(), &mode);
    EXPECT_EQ(Hub::registrations, 1);  // the shared steps ran for the first only
    EXPECT_EQ(ModeHub::modeRegistrations, 1);

    // One removal empties both handles, since both referred to the same component.
    rm::Destroy(&mode.gameObject());
    Frame();
    EXPECT_FALSE(ModeHub::instance);
    EXPECT_FALSE(Hub::instance);

    // A plain hub holds the shared place: a mode hub beside it is a duplicate by the shared rule
    // and never becomes the mode's instance either.
    Hub& plain = GameObject::Create("Plain")->AddComponent<Hub>();
    ModeHub& late = GameObject::Create("Late")->AddComponent<ModeHub>();
    EXPECT_TRUE(late.IsDuplicate());
    EXPECT_FALSE(ModeHub::instance);
    EXPECT_EQ(Hub::instance.get(), &plain);
    // Still 1 from the first ModeHub: the late one returned from Awake before the count.
    EXPECT_EQ(ModeHub::modeRegistrations, 1);
    rm::Ref<GameObject> lateObject(&late.gameObject());
    Frame();
    ASSERT_TRUE(lateObject);
    EXPECT_EQ(lateObject->GetComponent<ModeHub>(), nullptr);
    EXPECT_FALSE(ModeHub::instance);
}

TEST_F(SingletonTest, ReloadedSceneGivesItsOwnInstancesOverABase) {
    SceneManager::SetBuild({{"Level 1", [](Scene& s, std::string&) {
                                 GameObject& o = s.CreateObject("Hubs");
                                 o.AddComponent<ModeHub>();
                                 o.AddComponent<OneArea>();
                                 return true;
                             }}});
    SceneManager::LoadScene("Level 1");
    Frame();
    // Copies of the handles follow the old components, while the static ones move on to the new
    // scene's. That lets the checks below tell a replaced instance from one that stayed.
    rm::Ref<ModeHub> oldMode = ModeHub::instance;
    rm::Ref<OneArea> oldArea = OneArea::instance;
    ASSERT_TRUE(oldMode);
    ASSERT_TRUE(oldArea);

    SceneManager::LoadScene("Level 1");  // a restart: the same scene again
    Frame();
    EXPECT_FALSE(oldMode);
    EXPECT_FALSE(oldArea);
    ASSERT_TRUE(ModeHub::instance);
    ASSERT_TRUE(OneArea::instance);
    EXPECT_FALSE(ModeHub::instance->IsDuplicate());
    EXPECT_FALSE(OneArea::instance->IsDuplicate());
    EXPECT_EQ(Hub::instance.get(), ModeHub::instance.get());
    // One for each load, as for Area::awakes below: neither instance of the reloaded scene was
    // held to be a duplicate of the old one.
    EXPECT_EQ(ModeHub::modeRegistrations, 2);
    EXPECT_EQ(Area::awakes, 2);
    Frame();  // a loaded scene starts on the frame after its load
    EXPECT_EQ(Area::starts, 2);
}

}  // namespace
