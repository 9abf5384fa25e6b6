// Loading content into the engine: fields, references, templates and the scene lifecycle.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content_types.h"
#include "platform/content/content_validator.h"
#include "platform/content/scene_loader.h"
#include "platform/core/layers.h"
#include "platform/core/scene.h"
#include "content_scene_test.h"

namespace rm::test {
namespace {

// Runs content text through a library into live scenes and checks what comes out. The fixture
// loads a build file, two assets and a template before each test; a test then loads a scene
// against that library, either from text or through a build list given to SceneManager. Most
// reference checks compare pointers, since equal values would not show that a reference reached
// the right object. SceneManager and ObjectRegistry are static state, so live counts are compared
// before and after a step, and a test calls Frame() after SceneManager::LoadScene before it looks
// at the scene.
const char* kBuild = R"({"scenes": [{"name": "Level 1", "file": "scenes/level1.json"}], "layers": {"Guns": 20, "LayerGate": 9, "SandMoneyBox": 12}})";

// Each pair is a path inside the content folder and the file's text. The wave names both an asset
// and a template from other files, so one load has to resolve references across files.
const char* kAssets[][2] = {
    {"assets/Easy.json", R"({"type": "Level", "Id": 4, "Value": 2.5})"},
    {"assets/waves/First.json", R"({"type": "Wave", "counts": [1, 2, 3], "level": "Easy",
                                    "spawn": {"template": "Bullet"}})"},
};

// The root has no name key, yet its trail path starts with "Bullet": the root goes by the
// template's file name. The path also names a child that the text lists only after the component.
const char* kBulletTemplate = R"({"object": {
    "components": [{"type": "Bullet", "speed": 40, "trail": "Bullet/Trail"}],
    "children": [{"name": "Trail", "transform": {"position": [0, 0, -1]}}]}})";

// The tests reach the roots by position, 0 to 3, so a new object belongs at the end. The gun
// refers to its own child, to an ancestor and to "Target", a root that comes later in the text.
const char* kScene = R"({"objects": [
  {"name": "Player", "tag": "Player", "layer": "Guns",
   "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
   "children": [
     {"name": "GunHolder", "children": [
       {"name": "Gun1", "components": [
         {"type": "Gun", "capacity": 8, "automatic": true, "label": "pea shooter", "mode": "Burst",
          "spread": [0.5, 1], "offset": [0, 1, 0], "tint": "#ff000080", "ranges": [1, 2.5],
          "pair": [4, 5], "hitMask": ["LayerGate", "SandMoneyBox"], "muzzle": "Player/GunHolder/Gun1/Muzzle",
          "holder": "Player/GunHolder", "target": "Target", "bulletTemplate": {"template": "Bullet"},
          "level": "Easy", "targets": ["Target", "Player"], "ammo": 12}],
        "children": [{"name": "Muzzle", "components": [{"type": "Muzzle", "flash": [1, 1, 0]}]}]}]}]},
  {"name": "Target", "active": false},
  {"template": "Bullet", "name": "Placed Bullet", "transform": {"position": [0, 0, 30]}},
  {"name": "Armoury", "components": [{"type": "Rifle", "damage": 5, "scope": 4}]}
]})";

// Each test starts with its own freshly loaded library, and picks its own scene.
class ContentLoadTest : public ContentSceneTest {
protected:
    void SetUp() override {
        std::vector<ContentFile> files = Files({{"build.json", kBuild}, {"templates/Bullet.json", kBulletTemplate}});
        // The second member is the path that error messages show, the first the one inside the
        // content folder.
        for (const auto& a : kAssets) files.push_back({a[0], std::string("content/") + a[0], a[1]});
        LoadLibrary(files);
    }
};

TEST_F(ContentLoadTest, AssetsAreReadWithTheirFieldsAndReferences) {
    Level* easy = library->FindAsset<Level>("Easy");
    ASSERT_NE(easy, nullptr);
    EXPECT_EQ(easy->id, 4);
    EXPECT_FLOAT_EQ(easy->Value, 2.5f);
    EXPECT_EQ(easy->name(), "Easy");
    Wave* wave = library->FindAsset<Wave>("First");  // named by its file, whatever the sub-folder
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->counts, (std::vector<int>{1, 2, 3}));
    // The same pointer, so the wave shares the library's Level and does not hold a copy.
    EXPECT_EQ(wave->level.get(), easy);
    EXPECT_EQ(wave->spawn.get(), library->FindTemplate("Bullet"));
    EXPECT_EQ(library->FindAsset<Wave>("Easy"), nullptr);  // the wrong type reads as absent
    EXPECT_EQ(LayerMask::NameToLayer("Guns"), 20);
    ASSERT_EQ(library->scenes().size(), 1u);
    // The build file gives scene paths relative to the content folder; ScenePath puts that folder
    // in front.
    EXPECT_EQ(library->ScenePath(library->scenes()[0]), "content/scenes/level1.json");
}

TEST_F(ContentLoadTest, SceneObjectsCarryTheirFileData) {
    LoadScene(kScene);
    ASSERT_TRUE(SceneManager::lastLoadError().empty()) << SceneManager::lastLoadError();
    Scene& s = scene();
    // Children do not count as roots. The indexing below relies on this number, hence an assert
    // that stops the test.
    ASSERT_EQ(s.rootCount(), 4u);
    GameObject& player = *s.roots()[0];
    EXPECT_EQ(player.tag(), "Player");
    EXPECT_EQ(player.layer(), 20);
    EXPECT_EQ(player.transform().localPosition(), Vec3(1, 2, 3));
    EXPECT_NEAR(player.transform().localEulerAngles().y, 90, 1e-3);
    EXPECT_EQ(player.transform().localScale(), Vec3(2, 2, 2));
    // An inactive object is still built, keeps its place among the roots and can be the target of
    // a reference.
    EXPECT_FALSE(s.roots()[1]->activeSelf());

    GameObject* gunObject = player.FindChild("GunHolder/Gun1");
    ASSERT_NE(gunObject, nullptr);
    Gun* gun = gunObject->GetComponent<Gun>();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->capacity, 8);
    EXPECT_FLOAT_EQ(gun->fireRate, 0.5f);  // the registered default: the file leaves it out
    EXPECT_TRUE(gun->automatic);
    EXPECT_EQ(gun->label, "pea shooter");
    EXPECT_EQ(gun->mode, Mode::Burst);
    EXPECT_EQ(gun->spread, Vec2(0.5f, 1));
    EXPECT_EQ(gun->offset, Vec3(0, 1, 0));
    EXPECT_NEAR(gun->tint.r, 1, 1e-6);
    // The colour text is red, green, blue, alpha in hex pairs: "#ff000080" gives ff = 255, so red
    // is 1, and 80 = 128, so alpha is 128 / 255, about 0.502.
    EXPECT_NEAR(gun->tint.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(gun->ranges, (std::vector<float>{1, 2.5f}));
    EXPECT_EQ(gun->pair, (std::array<int, 2>{4, 5}));
    // The build file puts LayerGate at 9 and SandMoneyBox at 12, so the mask is 512 + 4096 = 4608.
    EXPECT_EQ(gun->hitMask, (1u << 9) | (1u << 12));
    EXPECT_EQ(gun->ammo(), 12);

    // Scene references are written as paths from a root object, and the field's type decides what
    // is taken there: a Muzzle component here, a Transform for the holder, the GameObject itself
    // for the target.
    EXPECT_EQ(gun->muzzle.get(), gunObject->FindChild("Muzzle")->GetComponent<Muzzle>());
    EXPECT_EQ(gun->holder.get(), &player.FindChild("GunHolder")->transform());
    EXPECT_EQ(gun->target.get(), s.roots()[1].get());
    EXPECT_EQ(gun->bulletTemplate.get(), library->FindTemplate("Bullet"));
    EXPECT_EQ(gun->level.get(), library->FindAsset("Easy"));
    ASSERT_EQ(gun->targets.size(), 2u);
    // The list keeps the file's order, so index 1 is "Player", an ancestor of the gun that holds
    // the list.
    EXPECT_EQ(gun->targets[1].get(), &player);

    // Awake ran once the scene went live, with the references already in place.
    EXPECT_TRUE(gun->awoken);
    EXPECT_TRUE(gun->muzzleReadyInAwake);

    Rifle* rifle = s.roots()[3]->GetComponent<Rifle>();
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(rifle->damage, 5);  // a field of the registered base
    EXPECT_EQ(rifle->scope, 4);
}

TEST_F(ContentLoadTest, TemplateCopiesInAScenePointAtThemselves) {
    LoadScene(kScene);
    GameObject& placed = *scene().roots()[2];
    EXPECT_EQ(placed.name(), "Placed Bullet");
    // The scene's own name and position replace those of the template's root.
    EXPECT_EQ(placed.transform().localPosition(), Vec3(0, 0, 30));
    Bullet* bullet = placed.GetComponent<Bullet>();
    ASSERT_NE(bullet, nullptr);
    EXPECT_FLOAT_EQ(bullet->speed, 40);
    // The template's path says "Bullet/Trail", but this copy is called "Placed Bullet". The
    // reference must still land on the copy's own child, not on the template's.
    EXPECT_EQ(bullet->trail.get(), &placed.FindChild("Trail")->transform());
}

TEST_F(ContentLoadTest, InstantiatedTemplatesRemapTheirInternalReferences) {
    // An empty scene is enough: it gives the instances somewhere to live.
    LoadScene(R"({"objects": []})");
    GameObject* bulletTemplate = library->FindTemplate("Bullet");
    ASSERT_NE(bulletTemplate, nullptr);
    // A template's tree belongs to the library and is in no scene; only its copies are.
    EXPECT_EQ(bulletTemplate->scene(), nullptr);
    Bullet* original = bulletTemplate->GetComponent<Bullet>();
    EXPECT_EQ(original->trail.get(), &bulletTemplate->FindChild("Trail")->transform());

    GameObject* a = Instantiate(*bulletTemplate, Vec3(0, 0, 5), Quat(1, 0, 0, 0));
    GameObject* b = Instantiate(*bulletTemplate);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->GetComponent<Bullet>()->trail.get(), &a->FindChild("Trail")->transform());
    EXPECT_EQ(b->GetComponent<Bullet>()->trail.get(), &b->FindChild("Trail")->transform());
    // Remapping the two copies must not have redirected the template's own reference.
    EXPECT_EQ(original->trail.get(), &bulletTemplate->FindChild("Trail")->transform());
    EXPECT_FLOAT_EQ(a->GetComponent<Bullet>()->speed, 40);
    EXPECT_EQ(a->scene(), &scene());
}

TEST_F(ContentLoadTest, ABadSceneIsRefusedAndTheOldOneStays) {
    LoadScene(kScene);
    const std::size_t objectsBefore = ObjectRegistry::LiveCount();
    // A local copy of the pointer, because naming the member inside the lambda would capture this
    // instead. The build list keeps the lambda and the library with it.
    auto lib = library;
    SceneManager::SetBuild({{"Level 1", nullptr},
                            {"Broken", [lib](Scene& s, std::string& error) {
                                 std::vector<ContentError> errors;
                                 BuildSceneFromText(s, R"({"objects": [{"name": "A"}, {"name": "B",
                                     "components": [{"type": "Gun", "capacity": "eight"}]}]})",
                                                    "content/scenes/broken.json", *lib, errors);
                                 error = FormatErrors(errors);
                                 // Returning false refuses the scene; the text put in error is
                                 // what lastLoadError() reports.
                                 return errors.empty();
                             }}});
    SceneManager::LoadScene("Broken");
    Frame();
    EXPECT_EQ(scene().name(), "Level 1");
    EXPECT_EQ(scene().rootCount(), 4u);
    // Positions in the path count from zero: B is the second object, so 1, and its Gun the first
    // component, so 0.
    EXPECT_NE(SceneManager::lastLoadError().find(
                  "content/scenes/broken.json: /objects/1/components/0/capacity: expected an int, got \"eight\""),
              std::string::npos)
        << SceneManager::lastLoadError();
    EXPECT_EQ(ObjectRegistry::LiveCount(), objectsBefore);  // nothing of the refused scene is left
}

TEST_F(ContentLoadTest, ScenesReloadFromDiskEachTimeTheyLoad) {
    const std::string dir = ::testing::TempDir() + "content_reload";
    std::filesystem::create_directories(dir + "/scenes");
    const std::string path = dir + "/scenes/level1.json";
    auto write = [&](const char* text) {
        // The temporary stream closes at the end of the statement, so the whole text is on disk
        // before a load reads it. Opening it also empties the file first.
        std::ofstream(path) << text;
    };
    write(R"({"objects": [{"name": "First"}]})");
    // The builder is given the path and not the text, which lets the second load see the edit.
    SceneManager::SetBuild({{"Level 1", SceneFileBuilder(library, path)}});
    SceneManager::LoadScene(0);
    Frame();
    ASSERT_EQ(scene().rootCount(), 1u);
    EXPECT_EQ(scene().roots()[0]->name(), "First");

    write(R"({"objects": [{"name": "Second"}, {"name": "Third"}]})");
    SceneManager::LoadScene(0);
    Frame();
    ASSERT_EQ(scene().rootCount(), 2u);
    EXPECT_EQ(scene().roots()[0]->name(), "Second");
}

TEST_F(ContentLoadTest, EachSceneIsBuiltOnceByTheCheckThatPrecedesItsFirstLoad) {
    const std::string dir = ::testing::TempDir() + "content_built_once";
    // A run that stopped at a failed assert never reached the clean-up at the end, and its files
    // would be part of the folder checked here.
    std::filesystem::remove_all(dir);
    for (const char* folder : {"/scenes", "/templates", "/assets"}) std::filesystem::create_directories(dir + folder);
    const auto write = [&](const std::string& file, const std::string& text) { std::ofstream(dir + "/" + file) << text; };
    write("build.json", R"({"scenes": [{"name": "Level 1", "file": "scenes/level1.json"},
                                       {"name": "Level 2", "file": "scenes/level2.json"}]})");
    write("templates/Bullet.json", kBulletTemplate);
    write("scenes/level1.json", R"({"objects": [{"name": "First"}, {"template": "Bullet"}]})");
    write("scenes/level2.json", R"({"objects": [{"name": "Other"}]})");
    auto checked = std::make_shared<ContentLibrary>();
    // The types have to be known before the check reads files that name them, such as Bullet.
    RegisterTestTypes(checked->types());
    ASSERT_EQ(FormatErrors(ValidateContent(*checked, dir, CheckedScenes::KeepForLoad)), "");
    // What the check built stays alive, waiting for the load: templates and both scenes.
    const std::size_t afterCheck = ObjectRegistry::LiveCount();

    SceneManager::SetBuild(ContentBuildList(checked));
    SceneManager::LoadScene(0);
    Frame();
    ASSERT_EQ(scene().rootCount(), 2u);
    EXPECT_EQ(scene().roots()[0]->name(), "First");
    const Bullet* bullet = scene().roots()[1]->GetComponent<Bullet>();
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->speed, 40);
    EXPECT_EQ(bullet->trail.get(), &scene().roots()[1]->FindChild("Trail")->transform());
    // The load took over the scene that the check had kept. Building a second one beside it would
    // have raised the count.
    EXPECT_EQ(ObjectRegistry::LiveCount(), afterCheck) << "the first load built the scene again";

    // Later loads build their own; a file edited since the check is read as it is now.
    SceneManager::LoadScene(0);
    Frame();
    EXPECT_EQ(scene().rootCount(), 2u);
    // The old Level 1 goes and an equal one is built from the same text, so the total does not
    // move.
    EXPECT_EQ(ObjectRegistry::LiveCount(), afterCheck);
    // Level 2 has not been loaded yet, so the check's version, with the single root "Other", is
    // still waiting. The changed text must win over it.
    write("scenes/level2.json", R"({"objects": [{"name": "Edited"}, {"name": "Since"}]})");
    SceneManager::LoadScene(1);
    Frame();
    ASSERT_EQ(scene().rootCount(), 2u);
    EXPECT_EQ(scene().roots()[0]->name(), "Edited");
    std::filesystem::remove_all(dir);
}

TEST_F(ContentLoadTest, ALibraryLoadWithErrorsKeepsTheOldContent) {
    Level* easy = library->FindAsset<Level>("Easy");
    std::vector<ContentError> errors;
    // This set also lacks the Bullet template, so finding it afterwards shows that the old content
    // was kept whole and not merged with the new.
    EXPECT_FALSE(library->Load(Files({{"assets/Easy.json", R"({"type": "Level", "Value": "high"})"}}), errors));
    EXPECT_EQ(library->FindAsset<Level>("Easy"), easy);
    EXPECT_NE(library->FindTemplate("Bullet"), nullptr);
}

TEST_F(ContentLoadTest, FieldsWriteBackAsTheJsonTheyWereReadFrom) {
    LoadScene(kScene);
    Gun* gun = scene().roots()[0]->FindChild("GunHolder/Gun1")->GetComponent<Gun>();
    const TypeRegistry& r = library->types();
    const TypeInfo* type = r.TypeOf(*gun);
    ASSERT_NE(type, nullptr);
    // FindField's result is used without a null check, so each name passed must be a registered
    // field of Gun.
    auto write = [&](const char* name) { return r.FindField(*type, name)->write(*gun, r); };
    EXPECT_EQ(write("mode"), "Burst");
    EXPECT_EQ(write("muzzle"), "Player/GunHolder/Gun1/Muzzle");
    // A template is written as an object with a template key, while an asset is written as its
    // bare name and a scene object as its path.
    EXPECT_EQ(write("bulletTemplate"), Json({{"template", "Bullet"}}));
    EXPECT_EQ(write("level"), "Easy");
    // The bits 9 and 12 turn back into layer names, not numbers.
    EXPECT_EQ(write("hitMask"), Json({"LayerGate", "SandMoneyBox"}));
    EXPECT_EQ(write("ammo"), 12);
    // The default is kept with the field's description, apart from any Gun. 0.5 is exact in
    // binary, so plain equality works.
    EXPECT_EQ(r.FindField(*type, "fireRate")->defaultValue, 0.5);
    EXPECT_EQ(r.FindField(*type, "targets")->type.Describe(), "list of ref to GameObject");
}

}  // namespace
}  // namespace rm::test
