/*
 * Rewrites scene JSON in place, not live objects. BuildLevelEnds hands the root object list to
 * Walk, which recurses through it and calls BuildField for an object holding an EndGameManager.
 * BuildField trims the old children, appends one template copy per planned block, then follows the
 * manager's paths from the scene root to the high-score sign and its text. RunLevelEndBuilder
 * wraps this for a file: it reads, parses, loads the content library, builds, loads the result
 * into a scratch scene, and writes only once all of that has succeeded.
 */
#include "modes/runner_gate/level_end_builder.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "modes/runner/end_game_manager.h"
#include "modes/runner/level_end_plan.h"
#include "platform/content/content_library.h"
#include "platform/content/scene_loader.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/prefs/store_file.h"

namespace {

// A child with this tag in second place stops BuildField's reset from erasing further.
const char* const kHighscoreTag = "Highscore";

// The name that scene paths are matched against in Follow: an object's own name, else its
// template's. An unnamed copy of "Barrier" is thus reached as "Barrier".
std::string NameOf(const OrderedJson& o) {
    if (o.contains("name") && o["name"].is_string()) return o["name"].get<std::string>();
    if (o.contains("template") && o["template"].is_string()) return o["template"].get<std::string>();
    return "GameObject";
}

// A template the library does not know counts as "Untagged", just like an object that has neither
// tag nor template.
std::string TagOf(const OrderedJson& o, const rm::ContentLibrary& library) {
    if (o.contains("tag") && o["tag"].is_string()) return o["tag"].get<std::string>();
    if (o.contains("template") && o["template"].is_string())
        if (const rm::GameObject* t = library.FindTemplate(o["template"].get<std::string>())) return t->tag();
    return "Untagged";
}

/// The template a field names ({"template": "Obstacle"}), or "" when it names none.
std::string TemplateField(const OrderedJson& component, const char* key) {
    auto it = component.find(key);
    if (it == component.end() || !it->is_object() || !it->contains("template")) return "";
    const OrderedJson& name = (*it)["template"];
    return name.is_string() ? name.get<std::string>() : "";
}

// T is deduced from the fallback, so the member's type decides the conversion: where it is int,
// 2.7 in the file reads as 2. A missing or non-numeric value gives the fallback.
template <class T>
T Number(const OrderedJson& component, const char* key, T fallback) {
    auto it = component.find(key);
    return it != component.end() && it->is_number() ? it->get<T>() : fallback;
}

// Takes JSON true and false alone; a 0 or 1 in the file gives the fallback.
bool Flag(const OrderedJson& component, const char* key, bool fallback) {
    auto it = component.find(key);
    return it != component.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

/// Where a scene path leads: an object, and the rest of the path inside a template copy ("" when
/// the object itself is what the path names).
struct PathEnd {
    OrderedJson* object = nullptr;
    std::string inside;
};

// Walks PATH one slash-separated part at a time. With "Field/Sign/Text" where Sign is a template
// copy, it returns Sign and "Text"; were Sign a plain object, it would go on into its children. An
// unmatched part gives a null object. The result points into the JSON tree, so use it before any
// array on the way grows or shrinks.
PathEnd Follow(OrderedJson& objects, const std::string& path) {
    OrderedJson* list = &objects;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        OrderedJson* found = nullptr;
        // No break here: among siblings of the same name the last one wins.
        for (OrderedJson& o : *list)
            if (o.is_object() && NameOf(o) == part) found = &o;
        if (!found) return {};
        if (slash == std::string::npos) return {found, ""};
        // The children of a copy live in its template, not in the scene's JSON, so the search
        // cannot go deeper and hands back the remaining path.
        if (found->contains("template")) return {found, path.substr(slash + 1)};
        if (!found->contains("children") || !(*found)["children"].is_array()) return {};
        list = &(*found)["children"];
        start = slash + 1;
    }
}

/// Sets FIELD of component TYPE on the object at INSIDE of COPY through its "fields" entries.
void SetCopyField(OrderedJson& copy, const std::string& type, const std::string& inside, const std::string& field,
                  const OrderedJson& value) {
    OrderedJson& fields = copy["fields"];
    // Indexing a missing "fields" has just created a null, which becomes an array here.
    if (!fields.is_array()) fields = OrderedJson::array();
    for (OrderedJson& entry : fields) {
        // An entry without "object" addresses the copy's root, which matches an empty INSIDE.
        const std::string at = entry.contains("object") && entry["object"].is_string() ? entry["object"].get<std::string>() : "";
        if (entry.value("type", "") == type && at == inside) {
            entry[field] = value;
            return;
        }
    }
    // No entry for this type and object yet, so one is added; "object" is left out for the root,
    // in the form the search above recognises.
    OrderedJson entry = {{"type", type}};
    if (!inside.empty()) entry["object"] = inside;
    entry[field] = value;
    fields.push_back(std::move(entry));
}

/// V as the file shows it: to four decimals, so that 2.2f reads 2.2.
double Tidy(float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; }

// The name is written out because blocks share a template and would otherwise share its name too.
OrderedJson Copy(const std::string& templateName, const std::string& name, const rm::Vec3& at) {
    return OrderedJson{{"template", templateName},
                       {"name", name},
                       {"transform", {{"position", {Tidy(at.x), Tidy(at.y), Tidy(at.z)}}}}};
}

// Fields absent from the JSON take the values of a freshly constructed EndGameManager, so the plan
// follows those defaults if they change. Prefabs are reduced to whether the field names a
// template; the names themselves are read again when the copies are written.
LevelEndSettings SettingsOf(const OrderedJson& c) {
    const EndGameManager d;  // the registered defaults are the members' own
    LevelEndSettings s;
    s.obstacleStartHealth = Number(c, "obstacleStartHealth", d.obstacleStartHealth);
    s.obstacleHealthIncrease = Number(c, "obstacleHealthIncrease", d.obstacleHealthIncrease);
    s.obstacleHealthIncreaseOfIncrease = Number(c, "obstacleHealthIncreaseOfIncrease", d.obstacleHealthIncreaseOfIncrease);
    s.bigObstacleExtraHealth = Number(c, "bigObstacleExtraHealth", d.bigObstacleExtraHealth);
    s.obstacleXAmount = Number(c, "obstacleXAmount", d.obstacleXAmount);
    s.obstacleZAmount = Number(c, "obstacleZAmount", d.obstacleZAmount);
    s.bigObstacleAppearanceNumber = Number(c, "bigObstacleAppearanceNumber", d.bigObstacleAppearanceNumber);
    s.showBigPrize = Flag(c, "showBigPrize", d.showBigPrize);
    s.obstacleLength = Number(c, "obstacleLength", d.obstacleLength);
    s.hasObstacle = !TemplateField(c, "obstaclePrefab").empty();
    s.hasBigObstacle = !TemplateField(c, "bigObstaclePrefab").empty();
    s.hasPrize = !TemplateField(c, "bigPrizePrefab").empty();
    return s;
}

void BuildField(OrderedJson& field, const OrderedJson& manager, OrderedJson& sceneObjects,
                const rm::ContentLibrary& library, float highscoreZ,
                const std::function<void(const std::string&)>& log, LevelEndBuild& result) {
    OrderedJson& children = field["children"];
    if (!children.is_array()) children = OrderedJson::array();
    // Reset: the first child always stays; the others go until a high-score one is second.
    const std::size_t count = children.size();
    // The count is taken before erasing, so it covers the children there were at the start. With
    // [Base, A, B], turn 1 erases A, turn 2 erases B, and Base is left. Once the second child is a
    // high-score one, the remaining turns find it again and erase nothing.
    for (std::size_t i = 1; i < count && children.size() >= 2; ++i)
        if (TagOf(children[1], library) != kHighscoreTag) children.erase(children.begin() + 1);

    const LevelEndSettings settings = SettingsOf(manager);
    if (!settings.hasObstacle) log("You did not assign obstaclePrefab. Cannot create level end.");
    const std::string names[] = {"Left", "Middle", "Right"};
    int row = 0, inRow = 0;
    // A z far below any block's, so that the first block opens a row; the test against -1e29 below
    // tells this start value from a real row.
    float lastZ = -1e30f;
    for (const LevelEndBlock& b : PlanLevelEnd(settings)) {
        // A change of z opens a new row, so blocks of one row must carry exactly the same z and
        // follow each other in the plan. Rows at z 10 and 12 are numbered 0 and 1, since the first
        // one does not raise the count. The prize is left out and takes no row number.
        if (b.kind != LevelEndBlock::Kind::Prize && b.position.z != lastZ) {
            row += lastZ > -1e29f;
            inRow = 0;
            lastZ = b.position.z;
        }
        OrderedJson copy;
        switch (b.kind) {
            case LevelEndBlock::Kind::Obstacle:
                // The side name comes from the block's order within its row, not from its x; a
                // fourth block would be "Left" again.
                copy = Copy(TemplateField(manager, "obstaclePrefab"),
                            "Row" + std::to_string(row) + " " + names[inRow++ % 3], b.position);
                break;
            case LevelEndBlock::Kind::BigObstacle:
                copy = Copy(TemplateField(manager, "bigObstaclePrefab"), "Row" + std::to_string(row) + " Big", b.position);
                break;
            case LevelEndBlock::Kind::Prize:
                copy = Copy(TemplateField(manager, "bigPrizePrefab"), "Prize", b.position);
                break;
        }
        // The health goes in as a field override on the copy, which leaves the template's own
        // maxHealth alone. The prize gets no override.
        if (b.kind != LevelEndBlock::Kind::Prize)
            copy["fields"] = OrderedJson::array({{{"type", "ObstacleController"}, {"maxHealth", Tidy(b.health)}}});
        children.push_back(std::move(copy));
        ++result.blocks;
    }

    // The sign.
    const bool use = Flag(manager, "useHighscorePost", false);
    auto path = [&](const char* key) {
        auto it = manager.find(key);
        return it != manager.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    // Looked up only after the blocks are appended: the sign may be among the field's children,
    // and growing that array could move it and leave the pointer dangling.
    PathEnd sign = path("highscoreSign").empty() ? PathEnd{} : Follow(sceneObjects, path("highscoreSign"));
    // Without the post, the sign is switched off and its position and number stay as they were. A
    // sign that sits inside a template copy is not touched, here or below.
    if (!use) {
        if (sign.object && sign.inside.empty()) (*sign.object)["active"] = false;
        return;
    }
    if (sign.object && sign.inside.empty()) {
        OrderedJson& sign_ = *sign.object;
        sign_["active"] = true;
        OrderedJson& transform = sign_["transform"];
        if (!transform.is_object()) transform = OrderedJson::object();
        OrderedJson& position = transform["position"];
        if (!position.is_array() || position.size() != 3) {
            // Where the template puts it, x and y being kept.
            const rm::GameObject* t = sign_.contains("template") && sign_["template"].is_string()
                                          ? library.FindTemplate(sign_["template"].get<std::string>())
                                          : nullptr;
            const rm::Vec3 p = t ? t->transform().localPosition() : rm::Vec3(0, 0, 0);
            position = {Tidy(p.x), Tidy(p.y), Tidy(p.z)};
        }
        // Only z follows the score; x and y keep what the scene or the template gave.
        position[2] = Tidy(highscoreZ);
    }
    // The cast drops the fraction, so a distance of 128.9 shows "128".
    const std::string number = std::to_string(static_cast<long long>(highscoreZ));
    PathEnd text = path("highscoreText").empty() ? PathEnd{} : Follow(sceneObjects, path("highscoreText"));
    // Text inside a template copy can be changed only through the copy's overrides; text on a
    // plain object is written straight into its component.
    if (text.object && !text.inside.empty()) SetCopyField(*text.object, "TextMesh3D", text.inside, "text", number);
    else if (text.object && text.object->contains("components"))
        for (OrderedJson& c : (*text.object)["components"])
            if (c.value("type", "") == "TextMesh3D") c["text"] = number;
}

// OBJECTS is the list being walked, while SCENEOBJECTS stays the root list, because the manager's
// paths start there. Only components written in the scene count, so a manager that comes from a
// template is not found.
void Walk(OrderedJson& objects, OrderedJson& sceneObjects, const rm::ContentLibrary& library, float highscoreZ,
          const std::function<void(const std::string&)>& log, LevelEndBuild& result) {
    for (OrderedJson& o : objects) {
        if (!o.is_object()) continue;
        if (o.contains("components") && o["components"].is_array())
            for (const OrderedJson& c : o["components"])
                if (c.is_object() && c.value("type", "") == EndGameManager::StaticTypeName()) {
                    BuildField(o, c, sceneObjects, library, highscoreZ, log, result);
                    ++result.fields;
                    // One field per object: a second manager on the same object is passed over.
                    break;
                }
        // This also visits the blocks just appended; they have no "components" of their own, so
        // they build nothing.
        if (o.contains("children") && o["children"].is_array())
            Walk(o["children"], sceneObjects, library, highscoreZ, log, result);
    }
}

}  // namespace

// The one failure is a scene without an "objects" array. A scene with no manager still returns
// true, so look at result.fields to tell. The counts are added to RESULT, not reset.
bool BuildLevelEnds(OrderedJson& scene, const rm::ContentLibrary& library, float highscoreZ,
                    const std::function<void(const std::string&)>& log, LevelEndBuild& result,
                    std::string& error) {
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
        error = "not a scene {\"objects\": [...]}";
        return false;
    }
    Walk(scene["objects"], scene["objects"], library, highscoreZ, log, result);
    return true;
}

int RunLevelEndBuilder(const std::string& path, const std::string& contentDir, float highscoreZ,
                       void (*registerTypes)(rm::TypeRegistry&)) {
    // Returns the exit code 1, so that each failing step can leave with "return fail(...)".
    auto fail = [&](const std::string& why) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), why.c_str());
        return 1;
    };
    std::string text;
    if (std::string why; !rm::ReadTextFile(path, text, &why)) return fail(rm::CannotBeRead(why));
    // Checked on the raw text, before the parser and the recursive Walk meet the nesting.
    if (std::string deep = rm::JsonNestingFault(text); !deep.empty()) return fail(deep);
    // The false turns off exceptions; bad JSON comes back as a discarded value instead.
    OrderedJson scene = OrderedJson::parse(text, nullptr, false);
    if (scene.is_discarded()) return fail("not valid JSON");

    auto library = std::make_shared<rm::ContentLibrary>();
    // The types go in before the folder is loaded, so that its templates can be built from them.
    registerTypes(library->types());
    std::vector<rm::ContentError> errors;
    if (!library->LoadFolder(contentDir, errors)) return fail("its content folder was refused:\n" + rm::FormatErrors(errors));

    LevelEndBuild result;
    std::string error;
    if (!BuildLevelEnds(scene, *library, highscoreZ, [](const std::string& line) { std::printf("%s\n", line.c_str()); },
                        result, error))
        return fail(error);
    // Treated as an error here, and the file stays as it was.
    if (result.fields == 0) return fail("holds no EndGameManager: no field to build");

    const std::string written = scene.dump(1) + "\n";
    // The very text to be written is loaded, not the JSON tree, so what is checked is what lands
    // on disk. The scene is thrown away afterwards.
    rm::Scene scratch("check", -1);
    if (!rm::BuildSceneFromText(scratch, written, path, *library, errors))
        return fail("the built scene would not load:\n" + rm::FormatErrors(errors));
    if (!rm::store_file::WriteAtomically(path, written, error)) return fail(error);
    std::printf("%s: built %d field%s, %d blocks\n", path.c_str(), result.fields, result.fields == 1 ? "" : "s",
                result.blocks);
    return 0;
}
