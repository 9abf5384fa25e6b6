// Every kind of content fault, each in a small bad file, with the message the validator gives.

#include <gtest/gtest.h>

#include <map>

#include "content_types.h"
#include "platform/content/content_validator.h"
#include "platform/content/platform_types.h"
#include "platform/core/layers.h"
#include "look/look.h"

namespace rm::test {
namespace {

// One row of the fault table. The label serves twice, as the failure text and, with its
// punctuation replaced, as the test's name, so labels must stay distinct.
struct BadContent {
    const char* label;
    // Relative to the content folder, and spelled as in GoodFiles() when the row means to replace
    // a good file. Any other path adds a file, as "models/props/Crate.json" does.
    const char* path;  // the file that replaces (or joins) the good set
    // Null means that the text is built by SceneWithGun() from the entry of kGunFields at the same
    // index.
    const char* text;
    // Compared as a whole, so the file, the pointer into it and the wording must all match.
    const char* error;  // the one error expected, as printed
};

// A small set in which every reference resolves: the build list finds its scene, First finds Easy,
// and "Bullet/Trail" finds the child Trail. The template's object has no name of its own, and
// paths reach it by the file's name, Bullet. Each row breaks one file of this set, so a reference
// left open here would add its error to every row. The map is returned by value, so a test can
// change its copy freely.
std::map<std::string, std::string> GoodFiles() {
    return {
        {"build.json", R"({"scenes": [{"name": "Level 1", "file": "scenes/level1.json"}]})"},
        {"assets/Easy.json", R"({"type": "Level", "Value": 1})"},
        {"models/Crate.json", R"({"parts": [{"shape": "Cube"}]})"},
        {"assets/First.json", R"({"type": "Wave", "level": "Easy"})"},
        {"templates/Bullet.json", R"({"object": {"components": [{"type": "Bullet", "trail": "Bullet/Trail"}],
                                     "children": [{"name": "Trail"}]}})"},
        {"scenes/level1.json", R"({"objects": [{"name": "Player", "components": [{"type": "Gun"}],
                                  "children": [{"name": "Muzzle", "components": [{"type": "Muzzle"}]}]}]})"},
    };
}

// Puts raw JSON members into the Gun component. The text before them ends in a comma, so fields
// must hold at least one member and no comma at its end. A Muzzle stands ahead of the Gun, which
// is why the expected pointers say /objects/0/components/1. The two Twins make a path ambiguous,
// and Lone is an object without a Muzzle. The line break and the spaces inside the raw string are
// part of the text: the deep array test expects an exact line and column, so indenting it
// differently changes that result.
std::string SceneWithGun(const char* fields) {
    return std::string(R"({"objects": [{"name": "Player", "children": [{"name": "Muzzle", "components": [{"type": "Muzzle"}]}],
        "components": [{"type": "Muzzle"}, {"type": "Gun", )") + fields + "}]}, {\"name\": \"Twin\"}, {\"name\": \"Twin\"}, {\"name\": \"Lone\"}]}";
}

// Models a window would take minutes to make: too many parts, too many vertices in one model.
std::string ModelOfParts(int count, const char* part) {
    // The comma goes before each part but the first, so the list stays valid JSON for any count; a
    // count of 0 gives an empty list.
    std::string text = R"({"parts": [)";
    for (int i = 0; i < count; ++i) text += (i ? ", " : "") + std::string(part);
    return text + "]}";
}
// The table below keeps c_str() pointers into this string and the next. Both must be defined above
// it, since objects at this level are initialised in the order they are written, and they must
// stay unchanged for as long as the table is used.
const std::string kModelOf100000Parts = ModelOfParts(100000, R"({"shape": "Cube"})");
// 300 parts stay under the limit of 512, so the limit on vertices is the one that is hit. The
// expected 97500 vertices come to 325 a ring: 201 rings would make 65325 and still fit in 65536,
// while 202 would make 65650.
const std::string kModelOf300Rings = ModelOfParts(300, R"({"shape": "Torus"})");

// Rows with a null text must come first and in the order of kGunFields, because both tables are
// read with the same index: row 7, the unknown enum member, takes "mode": "Rapid". There are 19 of
// each, so a new row of that kind needs its field added at the same place in the other table, and
// rows with their own text belong after them. In the layer rows the names are taken in
// alphabetical order, not file order: with Rails and Gates both on 9, Gates gets the number and
// Rails the error, though Rails is written first.
const BadContent kCases[] = {
    {"int given as text", "scenes/level1.json", nullptr,
     R"(content/scenes/level1.json: /objects/0/components/1/capacity: expected an int, got "eight")"},
    {"int given as fraction", "scenes/level1.json", nullptr,
     "content/scenes/level1.json: /objects/0/components/1/capacity: expected an int, got 8.5"},
    {"float given as bool", "scenes/level1.json", nullptr,
     "content/scenes/level1.json: /objects/0/components/1/fireRate: expected a number, got true"},
    {"bool given as int", "scenes/level1.json", nullptr,
     "content/scenes/level1.json: /objects/0/components/1/automatic: expected true or false, got 1"},
    {"string given as number", "scenes/level1.json", nullptr,
     "content/scenes/level1.json: /objects/0/components/1/label: expected a string, got 3"},
    {"vector of the wrong size", "scenes/level1.json", nullptr,
     "content/scenes/level1.json: /objects/0/components/1/offset: expected a 3D vector [x, y, z], got [1,2]"},
    {"colour that is no colour", "scenes/level1.json", nullptr,
     R"(content/scenes/level1.json: /objects/0/components/1/tint: expected a colour [r, g, b], [r, g, b, a] or "#rrggbb", got "red")"},
    {"unknown enum member", "scenes/level1.json", nullptr,
     R"(content/scenes/level1.json: /objects/0/components/1/mode: expected one of Single, Burst, Auto, got "Rapid")"},
    {"bad list element", "scenes/level1.json", nullptr,
     R"(content/scenes/level1.json: /objects/0/components/1/ranges/1: expected a number, got "far")"},
    {"array of the wrong length", "scenes/level1.json", nullptr,
     "content/scenes/level1.json: /objects/0/components/1/pair: expected a list of 2, got [1,2,3]"},
    {"unknown layer in a mask", "scenes/level1.json", nullptr,
     R"(content/scenes/level1.json: /objects/0/components/1/hitMask/0: expected a layer name, got "Nowhere")"},
    {"unknown field", "scenes/level1.json", nullptr,
     R"(content/scenes/level1.json: /objects/0/components/1/capacty: unknown field "capacty" of Gun)"},
    {"path to nothing", "scenes/level1.json", nullptr,
     R"(content/scenes/level1.json: /objects/0/components/1/target: path "Player/Barrel" resolves to nothing: no object "Barrel" under "Player")"},
    {"ambiguous path", "scenes/level1.json", nullptr,
     R"(content/scenes/level1.json: /objects/0/components/1/target: path "Twin" is ambiguous: 2 objects named "Twin" at the root)"},
    {"path to an object without the component", "scenes/level1.json", nullptr,
     R"(content/scenes/level1.json: /objects/0/components/1/muzzle: "Lone" has no Muzzle component)"},
    {"reference of the wrong shape", "scenes/level1.json", nullptr,
     R"(content/scenes/level1.json: /objects/0/components/1/holder: expected a path ("Root/Child"), {"template": name} or null, got 7)"},
    {"unknown template in a field", "scenes/level1.json", nullptr,
     R"(content/scenes/level1.json: /objects/0/components/1/bulletTemplate: no template named "Rocket")"},
    {"unknown asset", "scenes/level1.json", nullptr,
     R"(content/scenes/level1.json: /objects/0/components/1/level: no asset named "Hard")"},
    {"asset of the wrong type", "scenes/level1.json", nullptr,
     R"(content/scenes/level1.json: /objects/0/components/1/level: asset "First" is a Wave, expected a Level)"},
    {"unknown component type", "scenes/level1.json", R"({"objects": [{"name": "A", "components": [{"type": "Laser"}]}]})",
     R"(content/scenes/level1.json: /objects/0/components/0/type: unknown component type "Laser")"},
    {"asset type used as a component", "scenes/level1.json", R"({"objects": [{"name": "A", "components": [{"type": "Level"}]}]})",
     R"(content/scenes/level1.json: /objects/0/components/0/type: "Level" is an asset type, not a component)"},
    {"component without a type", "scenes/level1.json", R"({"objects": [{"name": "A", "components": [{"capacity": 3}]}]})",
     "content/scenes/level1.json: /objects/0/components/0/type: expected a component type name, got null"},
    {"unknown object key", "scenes/level1.json", R"({"objects": [{"name": "A", "colour": "red"}]})",
     R"(content/scenes/level1.json: /objects/0/colour: unknown key "colour" (an object has name, tag, layer, active, transform, components, children))"},
    {"unknown layer", "scenes/level1.json", R"({"objects": [{"name": "A", "layer": "Clouds"}]})",
     R"(content/scenes/level1.json: /objects/0/layer: expected a layer name or a number from 0 to 31, got "Clouds")"},
    {"misspelt model name", "scenes/level1.json",
     R"({"objects": [{"name": "A", "components": [{"type": "MeshRenderer", "mesh": "Named", "meshName": "Coni"}]}]})",
     R"(content/scenes/level1.json: /objects/0/components/0/meshName: no model named "Coni" (the models are RoundedBox, SoftBox, MagnetArch, Coin, Bullet, GateFrame, Magnet, BlueMagnet, HatCone, Meadow, Crate))"},
    {"misspelt model name of a skinned renderer", "templates/Bullet.json",
     R"({"object": {"components": [{"type": "Bullet", "trail": "Bullet/Trail"}],
                    "children": [{"name": "Trail", "components": [{"type": "SkinnedMeshRenderer", "meshName": "bullet"}]}]}})",
     R"(content/templates/Bullet.json: /object/children/0/components/0/meshName: no model named "bullet" (the models are RoundedBox, SoftBox, MagnetArch, Coin, Bullet, GateFrame, Magnet, BlueMagnet, HatCone, Meadow, Crate))"},
    {"name with a slash", "scenes/level1.json", R"({"objects": [{"name": "A/B"}]})",
     R"(content/scenes/level1.json: /objects/0/name: a name cannot hold '/' (paths use it): "A/B")"},
    {"bad transform", "scenes/level1.json", R"({"objects": [{"name": "A", "transform": {"position": [0, "up", 0]}}]})",
     R"(content/scenes/level1.json: /objects/0/transform/position: expected a 3D vector [x, y, z], got [0,"up",0])"},
    {"copy of an unknown template", "scenes/level1.json", R"({"objects": [{"template": "Rocket"}]})",
     R"(content/scenes/level1.json: /objects/0/template: no template named "Rocket")"},
    {"scene that is not a scene", "scenes/level1.json", R"([1, 2])",
     R"(content/scenes/level1.json: /: expected a scene {"objects": [...]}, got [1,2])"},
    {"JSON syntax", "scenes/level1.json", R"({"objects": [)",
     "content/scenes/level1.json: /objects: not valid JSON: parse error at line 1, column 14: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
    {"number too large for a double", "scenes/level1.json", R"({"objects": [{"name": "A", "layer": -1e7777777}]})",
     "content/scenes/level1.json: /objects/0/layer: not valid JSON: number overflow parsing '-1e7777777'"},
    {"unknown asset type", "assets/Spare.json", R"({"type": "Difficulty"})",
     R"(content/assets/Spare.json: /type: unknown asset type "Difficulty")"},
    {"wrong asset field value", "assets/Easy.json", R"({"type": "Level", "Value": "high"})",
     R"(content/assets/Easy.json: /Value: expected a number, got "high")"},
    {"unknown asset field", "assets/Easy.json", R"({"type": "Level", "Valeu": 1})",
     R"(content/assets/Easy.json: /Valeu: unknown field "Valeu" of Level)"},
    {"asset naming an object by path", "assets/First.json", R"({"type": "Wave", "spawn": "Player"})",
     R"(content/assets/First.json: /spawn: an asset cannot name an object by path ("Player"); name a template as {"template": name})"},
    {"two assets of one name", "assets/more/Easy.json", R"({"type": "Level"})",
     R"(content/assets/more/Easy.json: /: the name "Easy" is taken by content/assets/Easy.json already)"},
    {"template path to nothing", "templates/Bullet.json", R"({"object": {"components": [{"type": "Bullet", "trail": "Bullet/Smoke"}]}})",
     R"(content/templates/Bullet.json: /object/components/0/trail: path "Bullet/Smoke" resolves to nothing: no object "Smoke" under "Bullet")"},
    {"template holding a copy of itself", "templates/Bullet.json", R"({"object": {"children": [{"template": "Bullet"}]}})",
     R"(content/templates/Bullet.json: /object/children/0/template: template "Bullet" contains a copy of itself)"},
    {"template file of the wrong shape", "templates/Bullet.json", R"({"name": "Bullet"})",
     R"(content/templates/Bullet.json: /: expected a template {"object": {...}}, got an object)"},
    {"build list naming a missing file", "build.json", R"({"scenes": [{"name": "Level 1", "file": "scenes/level1.json"}, {"name": "Level 2", "file": "scenes/level2.json"}]})",
     R"(content/build.json: /scenes/1/file: no such scene file "scenes/level2.json")"},
    {"build list naming a scene twice", "build.json", R"({"scenes": [{"name": "Level 1", "file": "scenes/level1.json"}, {"name": "Level 1", "file": "scenes/level1.json"}]})",
     R"(content/build.json: /scenes/1/name: scene "Level 1" is listed twice)"},
    {"layer number taken by the engine", "build.json", R"({"scenes": [], "layers": {"Rails": 5}})",
     R"(content/build.json: /layers/Rails: layer 5 is "UI" already)"},
    {"layer name taken by the engine", "build.json", R"({"scenes": [], "layers": {"UI": 7}})",
     R"(content/build.json: /layers/UI: layer "UI" is layer 5 already)"},
    {"two layers on one number", "build.json", R"({"scenes": [], "layers": {"Rails": 9, "Gates": 9}})",
     R"(content/build.json: /layers/Rails: layer 9 is "Gates" already)"},
    {"copy field of the wrong type", "scenes/level1.json",
     R"({"objects": [{"template": "Bullet", "fields": [{"type": "Bullet", "speed": "fast"}]}]})",
     R"(content/scenes/level1.json: /objects/0/fields/0/speed: expected a number, got "fast")"},
    {"unknown copy field", "scenes/level1.json",
     R"({"objects": [{"template": "Bullet", "fields": [{"type": "Bullet", "sped": 3}]}]})",
     R"(content/scenes/level1.json: /objects/0/fields/0/sped: unknown field "sped" of Bullet)"},
    {"copy fields of a component the copy lacks", "scenes/level1.json",
     R"({"objects": [{"template": "Bullet", "fields": [{"type": "Gun", "capacity": 3}]}]})",
     R"(content/scenes/level1.json: /objects/0/fields/0: the copy's object "Bullet" has no Gun to set fields of)"},
    {"copy fields of an object not in the copy", "scenes/level1.json",
     R"({"objects": [{"template": "Bullet", "fields": [{"type": "Bullet", "object": "Smoke", "speed": 3}]}]})",
     R"(content/scenes/level1.json: /objects/0/fields/0/object: object "Smoke" is not in the copy (no single child "Smoke" of "Bullet"))"},
    {"copy fields of an unknown type", "scenes/level1.json",
     R"({"objects": [{"template": "Bullet", "fields": [{"type": "Laser"}]}]})",
     R"(content/scenes/level1.json: /objects/0/fields/0/type: unknown component type "Laser")"},
    {"copy fields that are no list", "scenes/level1.json",
     R"({"objects": [{"template": "Bullet", "fields": {"speed": 3}}]})",
     R"(content/scenes/level1.json: /objects/0/fields: expected a list of {"type": component, "object": path in the copy (optional), fields...}, got an object)"},
    {"base that is not text", "build.json", R"({"base": 3, "scenes": [{"name": "Level 1", "file": "scenes/level1.json"}]})",
     R"(content/build.json: /base: expected a content folder relative to this one ("../.."), got 3)"},
    {"float beyond float range", "assets/Easy.json", R"({"type": "Level", "Value": 1e39})",
     "content/assets/Easy.json: /Value: expected a number a float can hold, got 1e+39"},
    {"vector beyond float range", "scenes/level1.json", R"({"objects": [{"name": "A", "transform": {"position": [0, -1e39, 0]}}]})",
     "content/scenes/level1.json: /objects/0/transform/position: expected a 3D vector [x, y, z], got [0,-1e+39,0]"},
    {"two layers of one number", "build.json",
     R"({"scenes": [{"name": "Level 1", "file": "scenes/level1.json"}], "layers": {"Rails": 20, "Roads": 20}})",
     R"(content/build.json: /layers/Roads: layer 20 is "Rails" already)"},
    {"build listing no scenes", "build.json", R"({"scenes": []})",
     "content/build.json: /scenes: the build lists no scenes"},
    {"model of an unknown shape", "models/Crate.json", R"({"parts": [{"shape": "Cube"}, {"shape": "Pyramid"}]})",
     R"(content/models/Crate.json: /parts/1/shape: unknown shape "Pyramid" (the shapes are Cube, Sphere, Cylinder, Capsule, Plane, Quad, RoundedBox, Cone, Torus, Arch))"},
    {"model part without a shape", "models/Crate.json", R"({"parts": [{"position": [0, 1, 0]}]})",
     R"(content/models/Crate.json: /parts/0: a part needs a "shape" (one of Cube, Sphere, Cylinder, Capsule, Plane, Quad, RoundedBox, Cone, Torus, Arch))"},
    {"model without parts", "models/Crate.json", "{}",
     R"(content/models/Crate.json: /: a model needs "parts": a list of shapes)"},
    {"model of no parts", "models/Crate.json", R"({"parts": []})",
     "content/models/Crate.json: /parts: expected a list of one part or more, got []"},
    {"model part's bad number", "models/Crate.json", R"({"parts": [{"shape": "Cube", "scale": [1, "two", 1]}]})",
     R"(content/models/Crate.json: /parts/0/scale: expected a 3D vector [x, y, z], got [1,"two",1])"},
    {"model part of scale 0", "models/Crate.json", R"({"parts": [{"shape": "Sphere", "scale": [1, 0, 1]}]})",
     "content/models/Crate.json: /parts/0/scale: a scale of 0 leaves nothing of the part to draw"},
    {"model part's colour", "models/Crate.json", R"({"parts": [{"shape": "Cube", "color": "#12345"}]})",
     R"(content/models/Crate.json: /parts/0/color: expected a colour [r, g, b], [r, g, b, a] or "#rrggbb", got "#12345")"},
    {"size of another shape", "models/Crate.json", R"({"parts": [{"shape": "Sphere", "radius": 0.2}]})",
     R"(content/models/Crate.json: /parts/0/radius: unknown key "radius" of a Sphere (a part has shape, position, rotation, scale, color, levels))"},
    {"rounded box of no radius", "models/Crate.json", R"({"parts": [{"shape": "RoundedBox", "radius": -0.1}]})",
     "content/models/Crate.json: /parts/0/radius: expected a radius above 0, got -0.1"},
    {"ring too thick", "models/Crate.json", R"({"parts": [{"shape": "Torus", "thickness": 1.5}]})",
     "content/models/Crate.json: /parts/0/thickness: expected a share above 0 and at most 1, got 1.5"},
    {"unknown level", "models/Crate.json", R"({"parts": [{"shape": "Cone", "levels": ["High", "Far"]}]})",
     R"(content/models/Crate.json: /parts/0/levels/1: expected a list of levels from "High", "Low", "Coarse", got "Far")"},
    {"two models of one name", "models/props/Crate.json", R"({"parts": [{"shape": "Cube"}]})",
     R"(content/models/props/Crate.json: /: the name "Crate" is taken by content/models/Crate.json already)"},
    {"stray file", "levels/level3.json", "{}",
     "content/levels/level3.json: /: not a content file: scenes go in scenes/, templates in templates/, assets in assets/, models in models/"},
    {"model of 100,000 parts", "models/Crate.json", kModelOf100000Parts.c_str(),
     "content/models/Crate.json: /parts: 100000 parts, more than a model may have (512)"},
    {"model of too many vertices", "models/Crate.json", kModelOf300Rings.c_str(),
     "content/models/Crate.json: /parts: 97500 vertices at the High level, more than a model may have (65536)"},
};

// Scene cases given no text of their own fill the one Gun component with the field under test.
const char* kGunFields[] = {
    R"("capacity": "eight")", R"("capacity": 8.5)", R"("fireRate": true)", R"("automatic": 1)", R"("label": 3)",
    R"("offset": [1, 2])", R"("tint": "red")", R"("mode": "Rapid")", R"("ranges": [1, "far"])", R"("pair": [1, 2, 3])",
    R"("hitMask": ["Nowhere"])", R"("capacty": 3)", R"("target": "Player/Barrel")", R"("target": "Twin")",
    R"("muzzle": "Lone")", R"("holder": 7)", R"("bulletTemplate": {"template": "Rocket"})", R"("level": "Hard")",
    R"("level": "First")",
};

// One test for each row of kCases, with the row's index as its parameter. The set-up and the
// clean-up run around every row, so rows can run alone or in any order.
class ContentErrorTest : public ::testing::TestWithParam<std::size_t> {
protected:
    // The messages about a misspelt model list every known name. Crate, the last of them, comes
    // from the good set's own model file, but the names before it are in none of the files here.
    void SetUp() override { look::RegisterLook(); }  // the models a renderer may name
    // Layer names belong to the whole process, not to one library, and some rows name layers in
    // their build.json. Without the reset, a name such as Rails on layer 20 could still be there
    // when the next row runs.
    void TearDown() override { LayerMask::ResetToDefaults(); }
};

// Puts one bad file into the good set, validates everything with a new library and compares the
// full list of printed errors with the single one the row expects.
TEST_P(ContentErrorTest, NamesTheFileThePointerAndWhatWasExpected) {
    const std::size_t i = GetParam();
    const BadContent& c = kCases[i];
    std::map<std::string, std::string> files = GoodFiles();
    // Assigning through the key replaces a good file of that path or adds a new one, so one line
    // covers both kinds of row. kGunFields is read only when the row has no text, since it is much
    // shorter than kCases.
    files[c.path] = c.text ? c.text : SceneWithGun(kGunFields[i]);
    std::vector<ContentFile> list;
    // The map is sorted by path, so the list is too. "assets/Easy.json" comes before
    // "assets/more/Easy.json" and "models/Crate.json" before "models/props/Crate.json", and the
    // rows about a name already taken expect the error on the later file.
    for (const auto& [path, text] : files) list.push_back({path, "content/" + path, text});

    ContentLibrary library;
    // The rows with a misspelt model name use MeshRenderer and SkinnedMeshRenderer, which have to
    // be known types for the check to get as far as meshName.
    RegisterPlatformTypes(library.types());  // the engine's renderers, as the game has them
    RegisterTestTypes(library.types());
    const std::vector<ContentError> errors = ValidateContentFiles(library, list, "content");
    std::vector<std::string> lines;
    for (const ContentError& e : errors) lines.push_back(e.ToString());
    // Comparing whole lists catches a missing error and also any that follow from the first: a
    // broken template, for example, must not bring complaints about other files with it. Both
    // lists are printed when they differ.
    EXPECT_EQ(lines, std::vector<std::string>{c.error}) << c.label;
}

// The range is taken from the table's size, so a new row becomes a test without any change here.
INSTANTIATE_TEST_SUITE_P(EveryKind, ContentErrorTest, ::testing::Range<std::size_t>(0, std::size(kCases)),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // be unique within the suite. "model of 100,000 parts" becomes
                             // "model_of_100_000_parts"; two labels that differ only in
                             // punctuation would collide.
                             std::string name = kCases[info.param].label;
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char can hold.
                             for (char& ch : name) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// Validates the untouched set first, which shows that the errors in the table come from the rows'
// own changes, and then one scene with three faults at once.
TEST(ContentValidation, AGoodSetHasNoErrorsAndAllFaultsOfAFileAreListed) {
    std::vector<ContentFile> list;
    for (const auto& [path, text] : GoodFiles()) list.push_back({path, "content/" + path, text});
    {
        // The inner block gives the good run a library of its own, so nothing it loaded is there
        // when the broken set is read. The test types are enough, since the good files name no
        // renderer.
        ContentLibrary library;
        RegisterTestTypes(library.types());
        // Comparing the formatted text rather than a count makes a failure print the errors
        // themselves.
        EXPECT_EQ(FormatErrors(ValidateContentFiles(library, list, "content")), "");
    }
    // Reading goes on after a fault, so one pass shows them all.
    for (ContentFile& f : list)
        if (f.relative == "scenes/level1.json") f.text = SceneWithGun(R"("capacity": "eight", "mode": "Rapid", "target": "Twin")");
    ContentLibrary library;
    RegisterTestTypes(library.types());
    // One each for capacity, mode and target. The first two are bad values and the third is a path
    // that matches two objects, so a bad value must not keep the references from being checked.
    EXPECT_EQ(ValidateContentFiles(library, list, "content").size(), 3u);
}

// An array nested 50,000 deep in a field (a 100 kB file) is refused with where it happens; and
// describing a deep or huge value for an error costs only the characters shown.
TEST(ContentValidation, DeepArraysAreRefusedAndValuesAreDescribedShortly) {
    std::map<std::string, std::string> files = GoodFiles();
    // The brackets balance, so the text is well-formed JSON and its depth is the only thing to
    // refuse.
    files["scenes/level1.json"] = SceneWithGun((R"("ranges": )" + std::string(50000, '[') + std::string(50000, ']')).c_str());
    std::vector<ContentFile> list;
    for (const auto& [path, text] : files) list.push_back({path, "content/" + path, text});
    ContentLibrary library;
    RegisterTestTypes(library.types());
    const auto errors = ValidateContentFiles(library, list, "content");
    // Stops the test here when the count is wrong, since the next check reads the first element.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(), "content/scenes/level1.json: /: arrays and objects are nested more than "
                                    "256 deep (at line 2, column 321)");

    // Wrapping an empty array 200 times gives 201 opening brackets, far more than an error message
    // shows.
    Json deep = Json::array();
    for (int i = 0; i < 200; ++i) deep = Json::array({deep});
    Json wide = Json::array();
    for (int i = 0; i < 100000; ++i) wide.push_back(i);
    // Row: the value, what an error shows of it.
    const std::pair<Json, std::string> rows[] = {
        {deep, std::string(37, '[') + "..."},
        {wide, "[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,1..."},
        {Json::array({1, Json::object({{"a", "b"}}), "x"}), R"([1,{"a":"b"},"x"])"},
        {Json(std::string(100000, 'x')), "\"" + std::string(36, 'x') + "..."},
    };
    // A description is at most 40 characters: longer values are cut to 37 and get three dots. For
    // the wide list the cut falls inside the number 15, and the long string loses its closing
    // quote. The short mixed array has 17 characters and is shown whole.
    for (const auto& [value, shown] : rows) EXPECT_EQ(DescribeValue(value), shown);
}

// Covers two limits that apply at different depths. The first row must pass the limit on JSON
// nesting to reach the one on objects, so its count has to stay between the two.
TEST(ContentValidation, ObjectsNestedTooDeepAreRefusedWithoutTakingTheStack) {
    // Row: object levels, the fault. Past 256 levels of JSON the file is refused before it is
    // read at all; below that the object reader's own limit names the object.
    const std::pair<int, const char*> rows[] = {
        {100, "objects nest deeper than 64"},
        {5000, "arrays and objects are nested more than 256 deep"},
    };
    for (const auto& [levels, fault] : rows) {
        // Adds the row's level count to any failure inside the loop, where the same checks run for
        // both rows.
        SCOPED_TRACE(levels);
        std::string deep = R"({"name": "A")";
        // Each round opens an array and an object, so it costs two levels of JSON. With the three
        // levels around it, 100 rounds reach 203, under 256 but well past 64 objects; 5000 rounds
        // reach 10003. The first row would meet the JSON limit instead from 127 rounds on, at 257
        // levels.
        for (int i = 0; i < levels; ++i) deep += R"(, "children": [{"name": "A")";
        // Closes what the loop above opened, an object and its array each time; the outermost
        // object is closed after the loop.
        for (int i = 0; i < levels; ++i) deep += "}]";
        deep += "}";
        std::map<std::string, std::string> files = GoodFiles();
        files["scenes/level1.json"] = R"({"objects": [)" + deep + "]}";
        std::vector<ContentFile> list;
        for (const auto& [path, text] : files) list.push_back({path, "content/" + path, text});
        ContentLibrary library;
        RegisterTestTypes(library.types());
        const auto errors = ValidateContentFiles(library, list, "content");
        // A single error is expected however many objects lie below the limit, so reading must not
        // report each of them in turn.
        ASSERT_EQ(errors.size(), 1u);
        // Only part of the message is compared, so the place it gives may change without breaking
        // the test.
        EXPECT_NE(errors[0].message.find(fault), std::string::npos) << errors[0].ToString();
    }
}

}  // namespace
}  // namespace rm::test
