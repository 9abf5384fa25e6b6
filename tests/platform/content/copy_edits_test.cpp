// A copy of a template that goes without some of its objects, has more, or places them anew:
// what it builds, and the copies that are refused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_scene_test.h"
#include "content_types.h"
#include "platform/content/scene_loader.h"
#include "platform/core/scene.h"

namespace rm::test {
namespace {

// The build names a scene file that the fixture does not supply: loading the library accepts that,
// and each test hands in its scene text separately.
const char* kEditsBuild = R"({"scenes": [{"name": "Level 1", "file": "scenes/level1.json"}]})";
// The root object has no name of its own, so it goes by the template's name, and the trail path
// starts with "Bullet".
const char* kBullet = R"({"object": {
    "components": [{"type": "Bullet", "speed": 40, "trail": "Bullet/Trail"}],
    "children": [{"name": "Trail", "transform": {"position": [0, 0, -1]}}]}})";
// A rack of three slots that its gun aims at, and a head with the muzzle.
const char* kRack = R"({"object": {
    "components": [{"type": "Gun", "targets": ["Rack/Slots/S0", "Rack/Slots/S1", "Rack/Slots/S2"],
                    "muzzle": "Rack/Head/Muzzle", "holder": "Rack/Head"}],
    "children": [
      {"name": "Head", "children": [{"name": "Muzzle", "components": [{"type": "Muzzle", "flash": "#ff0000"}]}]},
      {"name": "Slots", "children": [{"name": "S0"}, {"name": "S1", "transform": {"position": [1, 0, 0]}},
                                     {"name": "S2", "transform": {"position": [2, 0, 0]}}]}]}})";

// Loads the Rack and Bullet templates afresh for each test, so every copy below starts from the
// same two shapes.
class CopyEditsTest : public ContentSceneTest {
protected:
    void SetUp() override {
        // LoadLibrary reports errors with a fatal assertion; as this runs in SetUp, a failure
        // there keeps the test body from running against a half-loaded library.
        LoadLibrary(Files({{"build.json", kEditsBuild}, {"templates/Bullet.json", kBullet}, {"templates/Rack.json", kRack}}));
    }

    // Lists direct children only, in their stored order, so comparing the result checks the order
    // as well as the set.
    std::vector<std::string> ChildNames(const GameObject& o) {
        std::vector<std::string> names;
        for (const auto& c : o.children()) names.push_back(c->name());
        return names;
    }
};

TEST_F(CopyEditsTest, ACopyGoesWithoutObjectsHasMoreAndPlacesThemAnew) {
    // Two kinds of path meet here. Those in remove, under and object start inside the copy
    // ("Slots/S2"), while references in fields start at the scene's root and use the copy's new
    // name ("Gates/Short/Slots/S0"). Short has to give targets anew because the template's list
    // names the removed S2. Long adds S3 and then both places it and aims at it, so additions must
    // be in place before objects and fields are applied.
    LoadScene(R"({"objects": [{"name": "Gates", "children": [
      {"template": "Rack", "name": "Short", "remove": ["Slots/S2"],
       "fields": [{"type": "Gun", "targets": ["Gates/Short/Slots/S0", "Gates/Short/Slots/S1"]}]},
      {"template": "Rack", "name": "Long",
       "add": [{"under": "Slots", "name": "S3", "transform": {"position": [3, 0, 0]}},
               {"name": "Spare", "components": [{"type": "Muzzle", "flash": "#00ff00"}]},
               {"under": "Head", "template": "Bullet", "name": "Shell"}],
       "objects": [{"object": "Slots/S1", "transform": {"position": [0.5, 0, 0]}, "active": false},
                   {"object": "Slots/S3", "tag": "Last"}],
       "fields": [{"type": "Gun", "targets": ["Gates/Long/Slots/S0", "Gates/Long/Slots/S3"]},
                  {"type": "Muzzle", "object": "Spare", "flash": "#0000ff"}]}]}]})");
    // Stops here if the scene was refused, since the lines below dereference objects that would
    // not exist.
    ASSERT_TRUE(SceneManager::lastLoadError().empty()) << SceneManager::lastLoadError();
    const GameObject& gates = *scene().roots()[0];

    const GameObject& shorter = *gates.FindChild("Short");
    EXPECT_EQ(ChildNames(*shorter.FindChild("Slots")), (std::vector<std::string>{"S0", "S1"}));
    const Gun& shortGun = *shorter.GetComponent<Gun>();
    // Fatal, because the next two lines index the list.
    ASSERT_EQ(shortGun.targets.size(), 2u);
    EXPECT_EQ(shortGun.targets[0].get(), shorter.FindChild("Slots/S0"));
    EXPECT_EQ(shortGun.targets[1].get(), shorter.FindChild("Slots/S1"));
    // The copy's fields do not mention muzzle, so this is the template's own "Rack/Head/Muzzle",
    // now pointing at the Muzzle inside this copy.
    EXPECT_EQ(shortGun.muzzle.get(), shorter.FindChild("Head/Muzzle")->GetComponent<Muzzle>());

    const GameObject& longer = *gates.FindChild("Long");
    // Spare was added without "under", so it sits directly below the copy's root, after the
    // children that came from the template.
    EXPECT_EQ(ChildNames(longer), (std::vector<std::string>{"Head", "Slots", "Spare"}));
    EXPECT_EQ(ChildNames(*longer.FindChild("Slots")), (std::vector<std::string>{"S0", "S1", "S2", "S3"}));
    EXPECT_EQ(ChildNames(*longer.FindChild("Head")), (std::vector<std::string>{"Muzzle", "Shell"}));
    const GameObject& s1 = *longer.FindChild("Slots/S1");
    // The template puts S1 at x = 1; the copy's entry replaces that with 0.5.
    EXPECT_EQ(s1.transform().localPosition(), Vec3(0.5f, 0, 0));
    EXPECT_FALSE(s1.activeSelf());
    EXPECT_EQ(longer.FindChild("Slots/S3")->tag(), "Last");
    // The objects entry for S3 gives only a tag, so the position set when it was added has to
    // survive.
    EXPECT_EQ(longer.FindChild("Slots/S3")->transform().localPosition(), Vec3(3, 0, 0));
    // Fields reach what the copy added, and an added copy's own references point into it.
    EXPECT_EQ(longer.FindChild("Spare")->GetComponent<Muzzle>()->flash, Color(0, 0, 1, 1));
    const GameObject& shell = *longer.FindChild("Head/Shell");
    // The template writes this as "Bullet/Trail" although the copy is called Shell: the link
    // follows the copied object, not its name.
    EXPECT_EQ(shell.GetComponent<Bullet>()->trail.get(), &shell.FindChild("Trail")->transform());
    const Gun& longGun = *longer.GetComponent<Gun>();
    ASSERT_EQ(longGun.targets.size(), 2u);
    EXPECT_EQ(longGun.targets[1].get(), longer.FindChild("Slots/S3"));

    // The template is as it was.
    const GameObject& rack = *library->FindTemplate("Rack");
    // S2 is still here though Short removed it, and S3 is absent though Long added it: edits must
    // touch the copy alone, or later copies would inherit them.
    EXPECT_EQ(ChildNames(*rack.FindChild("Slots")), (std::vector<std::string>{"S0", "S1", "S2"}));
    EXPECT_EQ(ChildNames(rack), (std::vector<std::string>{"Head", "Slots"}));
    EXPECT_EQ(rack.FindChild("Slots/S1")->transform().localPosition(), Vec3(1, 0, 0));
}

// Builds a scene around each faulty copy and expects a refusal that names the JSON pointer and the
// reason. The last part checks a fault that shows up in a different object from the one edited.
TEST_F(CopyEditsTest, BadEditsOfACopyAreRefusedWithWhereAndWhy) {
    const struct {
        const char* what;
        const char* copy;  // the scene's first object
        // Matched as part of the output, from the pointer onwards, so a row may stop before the
        // end of the message. In the second row holder is set to null, which leaves muzzle as the
        // reference into the removed Head: removing an object takes its children along.
        const char* error;
    } cases[] = {
        {"a removed object the copy still names", R"({"template": "Rack", "remove": ["Slots/S2"]})",
         R"(/objects/0/remove/0: object "Slots/S2" is removed, but the Gun of "Rack" names it in targets: give targets anew in the copy's "fields")"},
        {"a removed object's child the copy still names",
         R"({"template": "Rack", "remove": ["Head"], "fields": [{"type": "Gun", "holder": null}]})",
         R"(/objects/0/remove/0: object "Head" is removed, but the Gun of "Rack" names it in muzzle)"},
        {"an object removed with what it is under",
         R"({"template": "Rack", "remove": ["Slots", "Slots/S1"], "fields": [{"type": "Gun", "targets": []}]})",
         R"(/objects/0/remove/1: object "Slots/S1" is removed twice (itself, or with what it is under))"},
        {"removing what the copy does not have", R"({"template": "Rack", "remove": ["Slots/S9"]})",
         R"(/objects/0/remove/0: object "Slots/S9" is not in the copy (no single child "S9" of "Slots"))"},
        {"remove that is no list", R"({"template": "Rack", "remove": "Slots"})",
         R"(/objects/0/remove: expected a list of paths inside the copy)"},
        {"an added object whose name is taken", R"({"template": "Rack", "add": [{"under": "Slots", "name": "S1"}]})",
         R"(/objects/0/add/0/name: the copy's object "Slots" has a child named "S1" already)"},
        {"an object added under nothing", R"({"template": "Rack", "add": [{"under": "Nope", "name": "X"}]})",
         R"(/objects/0/add/0/under: object "Nope" is not in the copy)"},
        {"an added object with a bad key", R"({"template": "Rack", "add": [{"name": "X", "colour": 1}]})",
         R"(/objects/0/add/0/colour: unknown key "colour")"},
        {"a placement of nothing", R"({"template": "Rack", "objects": [{"transform": {}}]})",
         R"(/objects/0/objects/0: expected {"object": a path inside the copy)"},
        {"a placement that renames", R"({"template": "Rack", "objects": [{"object": "Head", "name": "H"}]})",
         R"(/objects/0/objects/0/name: unknown key "name" (an entry of objects has object, transform, tag, layer, active))"},
        {"a placement with a bad value", R"({"template": "Rack", "objects": [{"object": "Head", "active": 1}]})",
         R"(/objects/0/objects/0/active: expected true or false, got 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each row, so that nothing a refused build left behind reaches the next
        // one.
        Scene s("Level", 0);
        std::vector<ContentError> errors;
        EXPECT_FALSE(BuildSceneFromText(s, std::string(R"({"objects": [)") + c.copy + "]}",
                                        "content/scenes/level1.json", *library, errors));
        const std::string all = FormatErrors(errors);
        // Putting the file name in front ties the match to the start of an error, so the pointer
        // cannot match in the middle of a longer one.
        EXPECT_NE(all.find(std::string("content/scenes/level1.json: ") + c.error), std::string::npos) << all;
    }
    // Another object of the scene that names a removed object finds nothing there.
    Scene s("Level", 0);
    std::vector<ContentError> errors;
    // Emptying the Gun's targets makes the removal itself valid, which leaves only the second
    // object's reference at fault. The copy has no name and so goes by "Rack", which is why the
    // path starts there.
    EXPECT_FALSE(BuildSceneFromText(s, R"({"objects": [
        {"template": "Rack", "remove": ["Slots/S2"], "fields": [{"type": "Gun", "targets": []}]},
        {"name": "Other", "components": [{"type": "Gun", "target": "Rack/Slots/S2"}]}]})",
                                    "content/scenes/level1.json", *library, errors));
    EXPECT_NE(FormatErrors(errors).find(R"(/objects/1/components/0/target: path "Rack/Slots/S2" resolves to nothing)"),
              std::string::npos)
        << FormatErrors(errors);
}

}  // namespace
}  // namespace rm::test
