// Copies of templates placed in a scene file: built from the library's template tree, they must
// be what a fresh Instantiate of the template gives, with the scene's own placement on top.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content_types.h"
#include "platform/content/object_reader.h"
#include "platform/content/scene_loader.h"
#include "platform/core/layers.h"
#include "platform/core/scene.h"
#include "content_scene_test.h"

namespace rm::test {
namespace {

const char* kCopyBuild = R"({"scenes": [{"name": "Level 1", "file": "scenes/level1.json"}], "layers": {"Guns": 20, "LayerGate": 9, "SandMoneyBox": 12}})";

const char* kTemplates[][2] = {
    {"assets/Easy.json", R"({"type": "Level", "Id": 4, "Value": 2.5})"},
    {"templates/Bullet.json", R"({"object": {
        "components": [{"type": "Bullet", "speed": 40, "trail": "Bullet/Trail"}],
        "children": [{"name": "Trail", "transform": {"position": [0, 0, -1]}}]}})"},
    // Internal paths at several depths, a nested copy, a template and an asset by name, a
    // property, an inactive child, and a root that is not at the origin.
    {"templates/Turret.json", R"({"object": {"tag": "Turret", "layer": "Guns",
        "transform": {"position": [1, 2, 3], "rotation": [10, 20, 30], "scale": [2, 2, 2]},
        "components": [{"type": "Gun", "capacity": 6, "label": "turret", "mode": "Auto",
                        "tint": "#00ff00", "ranges": [1, 4], "hitMask": ["LayerGate"],
                        "muzzle": "Turret/Barrel/Muzzle", "holder": "Turret/Barrel", "target": "Turret",
                        "bulletTemplate": {"template": "Bullet"}, "level": "Easy",
                        "targets": ["Turret/Spare", "Turret/Decoy"], "ammo": 7},
                       {"type": "Rifle", "damage": 3}],
        "children": [
          {"name": "Barrel", "transform": {"position": [0, 1, 0]},
           "children": [{"name": "Muzzle", "components": [{"type": "Muzzle", "flash": [1, 0, 0]}]}]},
          {"template": "Bullet", "name": "Spare", "transform": {"position": [0, 0, 2]}},
          {"name": "Decoy", "active": false}]}})"},
    // Fires copies of itself: the field names the template, not whichever copy holds it.
    {"templates/Homing.json", R"({"object": {"components": [
        {"type": "Gun", "bulletTemplate": {"template": "Homing"}, "target": "Homing/Tip"}],
        "children": [{"name": "Tip"}]}})"},
};

const char* kCopyScene = R"({"objects": [
  {"name": "Base", "children": [
    {"template": "Turret", "name": "Left Turret", "tag": "Enemy", "layer": "Default", "active": false,
     "transform": {"position": [-5, 0, 0], "rotation": [0, 90, 0], "scale": [1, 3, 1]}}]},
  {"template": "Turret"},
  {"template": "Homing", "name": "Homing 1"}
]})";

/// VALUE with every path that starts at ROOT_PATH written from "~" instead.
Json FromRoot(Json value, const std::string& rootPath) {
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        if (s.compare(0, rootPath.size(), rootPath) == 0 && (s.size() == rootPath.size() || s[rootPath.size()] == '/'))
            return "~" + s.substr(rootPath.size());
    }
    if (value.is_array())
        for (Json& e : value) e = FromRoot(e, rootPath);
    return value;
}

/// OBJECT's tree as JSON: every object's own data and every registered field as it writes
/// itself, paths inside the tree (that starts at ROOT_PATH) written from "~" so that two copies
/// compare equal.
Json Snapshot(const GameObject& object, const TypeRegistry& types, const std::string& rootPath) {
    Json j{{"name", object.name()}, {"tag", object.tag()}, {"layer", object.layer()},
           {"active", object.activeSelf()}};
    const Transform& t = object.transform();
    const Vec3 position = t.localPosition(), scale = t.localScale();
    const Quat rotation = t.localRotation();
    j["transform"] = {codec::WriteVector(&position[0], 3), {rotation.w, rotation.x, rotation.y, rotation.z},
                      codec::WriteVector(&scale[0], 3)};
    for (const auto& c : object.components()) {
        const TypeInfo* type = types.TypeOf(*c);
        Json fields{{"type", type ? type->name : "?"}};
        if (type)
            for (const FieldInfo* f : types.AllFields(*type)) fields[f->name] = FromRoot(f->write(*c, types), rootPath);
        j["components"].push_back(fields);
    }
    for (const auto& child : object.children()) j["children"].push_back(Snapshot(*child, types, rootPath));
    return j;
}

Json Normalised(const GameObject& root, const TypeRegistry& types) { return Snapshot(root, types, PathOf(root)); }

class TemplateCopyTest : public ContentSceneTest {
protected:
    void SetUp() override {
        std::vector<ContentFile> files = Files({{"build.json", kCopyBuild}});
        for (const auto& t : kTemplates) files.push_back({t[0], std::string("content/") + t[0], t[1]});
        LoadLibrary(files);
    }

    const GameObject& Template(const char* name) { return *library->FindTemplate(name); }
};

TEST_F(TemplateCopyTest, ACopyInASceneIsAFreshInstantiateWithTheScenesPlacement) {
    LoadScene(kCopyScene);
    ASSERT_TRUE(SceneManager::lastLoadError().empty()) << SceneManager::lastLoadError();
    const TypeRegistry& types = library->types();
    ASSERT_EQ(scene().rootCount(), 3u);
    GameObject& plain = *scene().roots()[1];
    GameObject& placed = *scene().roots()[0]->FindChild("Left Turret");

    // Left as the template has it, a copy is exactly a fresh instance, down to every field.
    GameObject* fresh = Instantiate(Template("Turret"));
    EXPECT_EQ(Normalised(plain, types), Normalised(*fresh, types));

    // With the scene's placement applied to a fresh instance too, they match again.
    GameObject* moved = Instantiate(Template("Turret"));
    moved->set_name("Left Turret");
    moved->SetTag("Enemy");
    moved->SetLayer(0);
    moved->SetActive(false);
    moved->transform().SetLocalPosition(Vec3(-5, 0, 0));
    moved->transform().SetLocalEulerAngles(Vec3(0, 90, 0));
    moved->transform().SetLocalScale(Vec3(1, 3, 1));
    EXPECT_EQ(Normalised(placed, types), Normalised(*moved, types));
    EXPECT_EQ(placed.parent(), scene().roots()[0].get());

    // The references inside point into each copy, the ones outside stay on the library.
    for (GameObject* copy : {&plain, &placed}) {
        SCOPED_TRACE(copy->name());
        const Gun& gun = *copy->GetComponent<Gun>();
        EXPECT_EQ(gun.muzzle.get(), copy->FindChild("Barrel/Muzzle")->GetComponent<Muzzle>());
        EXPECT_EQ(gun.holder.get(), &copy->FindChild("Barrel")->transform());
        EXPECT_EQ(gun.target.get(), copy);
        ASSERT_EQ(gun.targets.size(), 2u);
        EXPECT_EQ(gun.targets[0].get(), copy->FindChild("Spare"));
        EXPECT_EQ(gun.targets[1].get(), copy->FindChild("Decoy"));
        EXPECT_EQ(copy->FindChild("Spare")->GetComponent<Bullet>()->trail.get(),
                  &copy->FindChild("Spare/Trail")->transform());
        EXPECT_EQ(gun.bulletTemplate.get(), &Template("Bullet"));
        EXPECT_EQ(gun.level.get(), library->FindAsset("Easy"));
        EXPECT_EQ(gun.ammo(), 7);
    }
}

TEST_F(TemplateCopyTest, ACopyOfATemplateThatNamesItselfKeepsNamingTheTemplate) {
    LoadScene(kCopyScene);
    GameObject& copy = *scene().roots()[2];
    const Gun& gun = *copy.GetComponent<Gun>();
    EXPECT_EQ(gun.bulletTemplate.get(), &Template("Homing"));
    EXPECT_EQ(gun.target.get(), copy.FindChild("Tip"));
    EXPECT_EQ(copy.name(), "Homing 1");
}

TEST_F(TemplateCopyTest, EditingACopyLeavesTheTemplateAsItWas) {
    const TypeRegistry& types = library->types();
    const Json before = Normalised(Template("Turret"), types);
    LoadScene(kCopyScene);
    GameObject& copy = *scene().roots()[1];
    Gun& gun = *copy.GetComponent<Gun>();
    gun.capacity = 99;
    gun.ranges.push_back(8);
    gun.SetAmmo(1);
    gun.targets.clear();
    copy.FindChild("Barrel/Muzzle")->GetComponent<Muzzle>()->flash = Color(0, 0, 1, 1);
    copy.FindChild("Barrel")->transform().SetLocalPosition(Vec3(9, 9, 9));
    copy.FindChild("Decoy")->SetActive(true);
    copy.SetTag("Changed");
    DestroyImmediate(copy.FindChild("Spare"));
    EXPECT_EQ(Normalised(Template("Turret"), types), before);
    EXPECT_EQ(Template("Turret").GetComponent<Gun>()->muzzle.get(),
              Template("Turret").FindChild("Barrel/Muzzle")->GetComponent<Muzzle>());
}

TEST_F(TemplateCopyTest, FieldsOfACopySetItsOwnComponentsAndNoOtherCopyOrTheTemplate) {
    const TypeRegistry& types = library->types();
    const Json before = Normalised(Template("Turret"), types);
    // On the root by the type's own name and by a base's, on a child by path, a reference into
    // the scene, and on a copy read again from its file (Homing names itself).
    LoadScene(R"({"objects": [
      {"name": "Aim"},
      {"template": "Turret", "name": "Tuned", "fields": [
         {"type": "Gun", "capacity": 9, "mode": "Burst", "target": "Aim", "ranges": [2, 3]},
         {"type": "Weapon", "damage": 5},
         {"type": "Muzzle", "object": "Barrel/Muzzle", "flash": "#0000ff"}]},
      {"template": "Turret", "name": "Plain"},
      {"template": "Homing", "fields": [{"type": "Gun", "capacity": 4}]}]})");
    ASSERT_TRUE(SceneManager::lastLoadError().empty()) << SceneManager::lastLoadError();
    GameObject& tuned = *scene().roots()[1];
    const Gun& gun = *tuned.GetComponent<Gun>();
    EXPECT_EQ(gun.capacity, 9);
    EXPECT_EQ(gun.mode, Mode::Burst);
    EXPECT_EQ(gun.ranges, (std::vector<float>{2, 3}));
    EXPECT_EQ(gun.target.get(), scene().roots()[0].get());
    EXPECT_EQ(tuned.GetComponent<Rifle>()->damage, 5);
    EXPECT_EQ(tuned.FindChild("Barrel/Muzzle")->GetComponent<Muzzle>()->flash, Color(0, 0, 1, 1));
    // What the copy does not set stays as the template has it; its own references stay its own.
    EXPECT_EQ(gun.label, "turret");
    EXPECT_EQ(gun.ammo(), 7);
    EXPECT_EQ(gun.muzzle.get(), tuned.FindChild("Barrel/Muzzle")->GetComponent<Muzzle>());
    EXPECT_TRUE(gun.awoken);

    GameObject& plain = *scene().roots()[2];
    GameObject* fresh = Instantiate(Template("Turret"));
    fresh->set_name("Plain");
    EXPECT_EQ(Normalised(plain, types), Normalised(*fresh, types));
    EXPECT_EQ(Normalised(Template("Turret"), types), before);
    EXPECT_EQ(scene().roots()[3]->GetComponent<Gun>()->capacity, 4);
}

TEST_F(TemplateCopyTest, BadCopiesAreRefusedWithWhereAndWhy) {
    // Deep enough that the template's own child is one level too many: the copy is read again from
    // the template's file, so the error is the one that file gives.
    std::string deep = R"({"template": "Bullet"})";
    for (int i = 0; i < kMaxObjectDepth - 1; ++i) deep = R"({"name": "N", "children": [)" + deep + "]}";
    std::string deepPath = "/objects/0";
    for (int i = 0; i < kMaxObjectDepth - 1; ++i) deepPath += "/children/0";
    const struct {
        const char* what;
        std::string scene;
        std::string error;
    } cases[] = {
        {"unknown template", R"({"objects": [{"template": "Rocket"}]})",
         R"(content/scenes/level1.json: /objects/0/template: no template named "Rocket")"},
        {"template name of the wrong kind", R"({"objects": [{"name": "A", "children": [{"template": 3}]}]})",
         R"(content/scenes/level1.json: /objects/0/children/0/template: expected a template name, got 3)"},
        {"components on a copy", R"({"objects": [{"template": "Bullet", "components": []}]})",
         R"(content/scenes/level1.json: /objects/0/components: unknown key "components")"},
        {"a copy nested too deep", "{\"objects\": [" + deep + "]}",
         "content/scenes/level1.json: " + deepPath + R"(: in a copy of template "Bullet": )" +
             "content/templates/Bullet.json: /object/children/0: objects nest deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s("Level", 0);
        std::vector<ContentError> errors;
        EXPECT_FALSE(BuildSceneFromText(s, c.scene, "content/scenes/level1.json", *library, errors));
        const std::string all = FormatErrors(errors);
        EXPECT_NE(all.find(c.error), std::string::npos) << all;
    }
    // One level less fits: the copy is made and its reference points into it.
    std::string fits = R"({"template": "Bullet"})";
    for (int i = 0; i < kMaxObjectDepth - 2; ++i) fits = R"({"name": "N", "children": [)" + fits + "]}";
    Scene s("Level", 0);
    std::vector<ContentError> errors;
    ASSERT_TRUE(BuildSceneFromText(s, "{\"objects\": [" + fits + "]}", "level.json", *library, errors))
        << FormatErrors(errors);
    const GameObject* copy = s.roots()[0].get();
    while (copy->childCount() && !copy->GetComponent<Bullet>()) copy = copy->GetChild(0);
    ASSERT_NE(copy->GetComponent<Bullet>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Bullet>()->trail.get(), &copy->FindChild("Trail")->transform());
}

TEST_F(TemplateCopyTest, ABuildSceneFileIsReadAgainWheneverItsTextChanges) {
    const std::string dir = ::testing::TempDir() + "template_copy_reload";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir + "/scenes");
    std::filesystem::create_directories(dir + "/templates");
    std::ofstream(dir + "/build.json") << kCopyBuild;
    std::ofstream(dir + "/templates/Bullet.json") << kTemplates[1][1];
    auto write = [&](const char* text) { std::ofstream(dir + "/scenes/level1.json") << text; };
    write(R"({"objects": [{"name": "First"}, {"template": "Bullet"}]})");
    auto lib = std::make_shared<ContentLibrary>();
    RegisterTestTypes(lib->types());
    std::vector<ContentError> errors;
    ASSERT_TRUE(lib->LoadFolder(dir, errors)) << FormatErrors(errors);
    SceneManager::SetBuild(ContentBuildList(lib));

    const struct {
        const char* text;  // null: the file stays as it is
        std::vector<std::string> roots;
        bool refused;
    } steps[] = {
        {nullptr, {"First", "Bullet"}, false},
        {nullptr, {"First", "Bullet"}, false},  // the same text again
        {R"({"objects": [{"name": "Second"}]})", {"Second"}, false},
        {R"({"objects": [{"name": )", {"Second"}, true},  // the old scene stays
        {R"({"objects": [{"name": "Third"}, {"name": "Fourth"}]})", {"Third", "Fourth"}, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.text ? step.text : "(unchanged)");
        if (step.text) write(step.text);
        SceneManager::LoadScene(0);
        Frame();
        EXPECT_EQ(SceneManager::lastLoadError().empty(), !step.refused) << SceneManager::lastLoadError();
        std::vector<std::string> names;
        for (const auto& r : scene().roots()) names.push_back(r->name());
        EXPECT_EQ(names, step.roots);
    }
}

}  // namespace
}  // namespace rm::test
