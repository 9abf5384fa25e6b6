// Reloading a library in place: what was held before reads the new content afterwards, what the
// new content drops reads as null, and refused content changes nothing.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content_scene_test.h"
#include "content_types.h"
#include "platform/core/layers.h"
#include "platform/core/scene_manager.h"
#include "platform/render/model_library.h"

namespace rm::test {
namespace {

using FileMap = std::map<std::string, std::string>;

const FileMap kContent = {
    {"build.json", R"({"scenes": [{"name": "Level 1", "file": "scenes/level1.json"}]})"},
    {"assets/Easy.json", R"({"type": "Level", "Id": 4, "Value": 2.5})"},
    {"assets/First.json", R"({"type": "Wave", "counts": [1, 2], "level": "Easy", "spawn": {"template": "Bullet"}})"},
    {"templates/Bullet.json", R"({"object": {
        "components": [{"type": "Bullet", "speed": 40, "trail": "Bullet/Trail"}],
        "children": [{"name": "Trail", "transform": {"position": [0, 0, -1]}}]}})"},
};

std::vector<ContentFile> ToFiles(const FileMap& map) {
    std::vector<ContentFile> out;
    for (const auto& [path, text] : map) out.push_back({path, "content/" + path, text});
    return out;
}

FileMap With(FileMap map, const std::string& path, const std::string& text) {
    if (text.empty()) map.erase(path);
    else map[path] = text;
    return map;
}

/// Holds into the library the ways the game does: a surviving object's component (Refs to an
/// asset, a template root and a template's child), bare Refs, and a raw pointer from FindAsset.
class ContentReloadTest : public ContentSceneTest {
protected:
    void SetUp() override {
        LoadLibrary(ToFiles(kContent));
        LoadScene(R"({"objects": []})");
        GameObject* keeper = GameObject::Create("Keeper");
        SceneManager::DontDestroyOnLoad(*keeper);
        gun = &keeper->AddComponent<Gun>();
        gun->level = library->FindAsset<Level>("Easy");
        gun->bulletTemplate = library->FindTemplate("Bullet");
        gun->holder = &library->FindTemplate("Bullet")->FindChild("Trail")->transform();
        bullet = library->FindTemplate("Bullet")->GetComponent<Bullet>();
        wave = library->FindAsset<Wave>("First");
        easy = library->FindAsset<Level>("Easy");
    }

    bool Reload(const FileMap& files, std::vector<ContentError>& errors) {
        return library->Reload(ToFiles(files), errors, "content");
    }

    Gun* gun = nullptr;
    Ref<Bullet> bullet;
    Ref<Wave> wave;
    Level* easy = nullptr;
};

TEST_F(ContentReloadTest, EveryHolderReadsTheNewContent) {
    FileMap next = With(kContent, "assets/Easy.json", R"({"type": "Level", "Id": 4, "Value": 7})");
    next = With(next, "templates/Bullet.json", R"({"object": {
        "components": [{"type": "Bullet", "speed": 55, "trail": "Bullet/Trail"}],
        "children": [{"name": "Smoke"}, {"name": "Trail", "transform": {"position": [0, 0, -3]}}]}})");
    std::vector<ContentError> errors;
    ASSERT_TRUE(Reload(next, errors)) << FormatErrors(errors);

    // The asset was replaced in place: the same object, with the new values.
    EXPECT_EQ(library->FindAsset<Level>("Easy"), easy);
    EXPECT_FLOAT_EQ(easy->Value, 7);
    EXPECT_EQ(gun->level.get(), easy);
    // The template's new tree took over its references, object by object.
    GameObject* tree = library->FindTemplate("Bullet");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(gun->bulletTemplate.get(), tree);
    EXPECT_EQ(gun->holder.get(), &tree->FindChild("Trail")->transform());
    EXPECT_EQ(gun->holder->localPosition(), Vec3(0, 0, -3));
    ASSERT_TRUE(bullet);
    EXPECT_FLOAT_EQ(bullet->speed, 55);
    EXPECT_EQ(bullet.get(), tree->GetComponent<Bullet>());
    EXPECT_EQ(bullet->trail.get(), &tree->FindChild("Trail")->transform());
    // An asset that names others names them as they are now.
    ASSERT_EQ(library->FindAsset<Wave>("First"), wave.get());
    EXPECT_EQ(wave->level.get(), easy);
    EXPECT_EQ(wave->spawn.get(), tree);
    // Copies made afterwards are copies of the new tree, their inner links their own.
    GameObject* copy = Instantiate(*gun->bulletTemplate);
    EXPECT_FLOAT_EQ(copy->GetComponent<Bullet>()->speed, 55);
    EXPECT_EQ(copy->GetComponent<Bullet>()->trail.get(), &copy->FindChild("Trail")->transform());
}

TEST_F(ContentReloadTest, WhatTheNewContentDropsReadsAsNull) {
    struct Case {
        const char* what;
        const char* path;
        const char* text;  // "" removes the file
        bool levelStays, templateStays, trailStays;
    };
    const Case cases[] = {
        {"asset removed", "assets/Easy.json", "", false, true, true},
        // A Ref<Level> must never read an asset of another type.
        {"asset of another type", "assets/Easy.json", R"({"type": "Wave"})", false, true, true},
        {"template child removed", "templates/Bullet.json",
         R"({"object": {"components": [{"type": "Bullet", "speed": 40}]}})", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ContentError> errors;
        ASSERT_TRUE(Reload(kContent, errors)) << FormatErrors(errors);  // back to the start
        gun->level = library->FindAsset<Level>("Easy");
        gun->bulletTemplate = library->FindTemplate("Bullet");
        gun->holder = &library->FindTemplate("Bullet")->FindChild("Trail")->transform();

        FileMap next = With(kContent, c.path, c.text);
        if (std::string(c.path) == "assets/Easy.json") next.erase("assets/First.json");  // it names Easy
        ASSERT_TRUE(Reload(next, errors)) << FormatErrors(errors);
        EXPECT_EQ(static_cast<bool>(gun->level), c.levelStays);
        EXPECT_EQ(static_cast<bool>(gun->bulletTemplate), c.templateStays);
        EXPECT_EQ(static_cast<bool>(gun->holder), c.trailStays);
    }
}

TEST_F(ContentReloadTest, RefusedContentChangesNothing) {
    struct Case {
        const char* what;
        const char* path;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"template of broken JSON", "templates/Bullet.json", R"({"object": {"components": [,]}})",
         "content/templates/Bullet.json: /object/components: not valid JSON"},
        {"asset naming an asset that is not there", "assets/First.json", R"({"type": "Wave", "level": "Hard"})",
         "content/assets/First.json: /level: no asset named \"Hard\""},
        {"asset field of the wrong type", "assets/Easy.json", R"({"type": "Level", "Value": "high"})",
         "content/assets/Easy.json: /Value: expected a number"},
    };
    GameObject* tree = library->FindTemplate("Bullet");
    const ObjectId treeId = tree->Id();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t live = ObjectRegistry::LiveCount();
        std::vector<ContentError> errors;
        EXPECT_FALSE(Reload(With(kContent, c.path, c.text), errors));
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.front().ToString().rfind(c.error, 0), 0u) << errors.front().ToString();

        EXPECT_EQ(ObjectRegistry::LiveCount(), live);  // nothing made is left behind
        EXPECT_EQ(library->FindAsset<Level>("Easy"), easy);
        EXPECT_FLOAT_EQ(easy->Value, 2.5f);
        EXPECT_EQ(library->FindTemplate("Bullet"), tree);
        EXPECT_EQ(tree->Id(), treeId);
        EXPECT_EQ(gun->bulletTemplate.get(), tree);
        EXPECT_FLOAT_EQ(bullet->speed, 40);
        EXPECT_EQ(wave->counts, (std::vector<int>{1, 2}));
    }
}

// An edit that moves the layers and also breaks a template is refused, and the layer table in
// use (which the magnet looks its ray mask up in) keeps its numbers; models the edit named are
// not reserved either. The same move in an accepted edit does change them.
TEST_F(ContentReloadTest, RefusedContentLeavesTheLayersAndModelNames) {
    const std::string build = R"({"scenes": [{"name": "Level 1", "file": "scenes/level1.json"}], "layers": )";
    const FileMap before = With(kContent, "build.json", build + R"({"Player": 8, "LayerGate": 9}})");
    std::vector<ContentError> errors;
    ASSERT_TRUE(Reload(before, errors)) << FormatErrors(errors);
    ASSERT_EQ(LayerMask::NameToLayer("Player"), 8);
    const std::size_t modelIds = ModelLibrary::Shared().Count();

    FileMap moved = With(before, "build.json", build + R"({"Player": 20, "Ghost": 21}})");
    moved["models/ReloadTestNewCrate.json"] = R"({"parts": [{"shape": "Cube"}]})";
    moved["templates/Bullet.json"] = R"({"object": {"layer": "Ghost", "components": [{"type": "Bullet", "speed": "fast"}]}})";
    EXPECT_FALSE(Reload(moved, errors));
    EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("LayerGate"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Ghost"), -1);
    EXPECT_EQ(ModelLibrary::Shared().Count(), modelIds);
    EXPECT_FALSE(ModelLibrary::Shared().IdOf("ReloadTestNewCrate"));
    EXPECT_EQ(library->FindTemplate("Bullet")->GetComponent<Bullet>()->speed, 40);

    // The template reads the layer the edit names, before the table in use has it.
    moved["templates/Bullet.json"] = R"({"object": {"layer": "Ghost", "components": [{"type": "Bullet"}]}})";
    errors.clear();
    ASSERT_TRUE(Reload(moved, errors)) << FormatErrors(errors);
    EXPECT_EQ(LayerMask::NameToLayer("Player"), 20);
    EXPECT_EQ(library->FindTemplate("Bullet")->layer(), 21);
    EXPECT_TRUE(ModelLibrary::Shared().Find("ReloadTestNewCrate"));
}

}  // namespace
}  // namespace rm::test
