// The level editor's model on the main build's first level: selecting, moving along the track,
// adding, duplicating, deleting, setting fields, undo and redo, and saving.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/common/content_setup.h"
#include "app/editor/level_editor.h"
#include "support/engine_fixture.h"
#include "platform/content/content_files.h"
#include "platform/content/scene_loader.h"
#include "platform/content/tree_dump.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/transform.h"
#include "support/source_dir.h"

namespace {

using rm::app::LevelEditor;
using rm::app::TrackPlace;

// Gives each test a private copy of the level in a temporary folder, opened in a new editor, so no
// edit or save reaches the content in the source tree. Tests look an object up by its path, make
// an edit through its index, then compare both the editor's text and the objects built from it,
// since the two must stay in step.
class LevelEditorTest : public rm::test::EngineTest {
protected:
    void SetUp() override {
        // The layer table is reached through static calls and so outlives a test. Resetting it
        // here and again in TearDown keeps one test's layers out of the next.
        rm::LayerMask::ResetToDefaults();
        library = std::make_shared<rm::ContentLibrary>();
        rm::app::RegisterContentTypes(library->types());
        const std::string dir = rm::test::SourceDir() + "/content";
        std::vector<rm::ContentError> errors;
        ASSERT_TRUE(library->LoadFolder(dir, errors)) << rm::FormatErrors(errors);
        ASSERT_TRUE(rm::ReadTextFile(dir + "/scenes/level1.json", original));
        // The process id keeps test programs that run at the same time in separate folders. Within
        // one process the tests take turns, and TearDown removes the folder before the next one
        // needs it.
        folder = std::filesystem::temp_directory_path() / ("railmag_editor_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        file = (folder / "level1.json").string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Open reads the file. Binary mode keeps the line endings, which the byte-for-byte
        // comparisons with the original rely on.
        std::ofstream(file, std::ios::binary) << original;
        std::string why;
        ASSERT_TRUE(editor.Open(file, library, why)) << why;
        // A level that cannot be built still opens, but read-only, so a successful Open alone does
        // not show that the tests can edit. A failed assertion in SetUp skips the test body, while
        // TearDown still runs.
        ASSERT_FALSE(editor.readOnly()) << editor.readOnlyReason();
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        rm::LayerMask::ResetToDefaults();
    }
    // For paths that must exist: a missing one is recorded as a failure, but the test carries on
    // with the negative index. Where absence is the expected outcome, the tests call Find
    // directly.
    int Index(const std::string& path) {
        const int i = editor.Find(path);
        EXPECT_GE(i, 0) << path;
        return i;
    }
    // Reads the position from the built object rather than from the text, so it also shows that
    // the scene was brought up to date after an edit. A missing path gives a place far from any
    // expected one, and the comparison then fails without indexing by a negative number.
    rm::Vec3 Local(const std::string& path) {
        const int i = editor.Find(path);
        return i < 0 ? rm::Vec3(-999) : editor.objects()[i].object->transform().localPosition();
    }
    /// The lines of the editor's text that are not in the original.
    std::vector<std::string> NewLines() {
        // Each line is looked up in the original together with its newline, wherever it stands
        // there. Changed and added lines are therefore reported, but deleted or reordered ones are
        // not.
        std::vector<std::string> lines;
        std::istringstream now(editor.text());
        for (std::string line; std::getline(now, line);)
            if (original.find(line + "\n") == std::string::npos) lines.push_back(line);
        return lines;
    }

    // Shared with the editor, and used again by the saving test to build the same level
    // independently.
    std::shared_ptr<rm::ContentLibrary> library;
    // The source level's text, which stays as loaded, and the path of the temporary copy that the
    // editor opens and saves.
    std::string original, file;
    std::filesystem::path folder;
    LevelEditor editor;
};

TEST(TrackSnapTest, PlacesSnapToHalfUnitsAndToLanesNearThem) {
    struct Case {
        TrackPlace in;
        float distance, across;
    };
    const rm::app::TrackSnap snap;
    // Two cases tell a lane from the grid: 2.1 would round to 2 and -0.4 to -0.5, yet they land on
    // the lanes at 2.5 and 0. At 1.1 and 3.6 the nearest lane is 1.1 away, too far to catch, so
    // the half-unit grid gives 1 and 3.5. The distance has no lanes: 10.74 lies just under the
    // midpoint 10.75 and goes down to 10.5.
    const std::vector<Case> cases = {
        {{105.2f, -2.3f, 0}, 105, -2.5f},  // within a lane's catch: onto the lane
        {{105.3f, 1.1f, 0}, 105.5f, 1},    // between lanes: the half-unit grid
        {{10.74f, 2.1f, 0}, 10.5f, 2.5f},
        {{0.2f, -0.4f, 0}, 0, 0},
        {{42.f, 3.6f, 0}, 42, 3.5f},
    };
    for (const Case& c : cases) {
        const TrackPlace out = rm::app::SnapPlace(c.in, snap);
        EXPECT_FLOAT_EQ(out.distance, c.distance) << c.in.distance;
        EXPECT_FLOAT_EQ(out.across, c.across) << c.in.across;
    }
}

TEST_F(LevelEditorTest, ListsTheLevelsCopiesAndPlacesThemOnTheTrack) {
    const int gate = Index("Gates/Gate3");
    EXPECT_EQ(editor.objects()[gate].templateName, "ShooterGate");
    // A JSON pointer into the level's text, counted from zero: the fourth child of the ninth
    // top-level object. It ties a listed object to the piece of text an edit has to change.
    EXPECT_EQ(editor.objects()[gate].pointer, "/objects/8/children/3");
    const TrackPlace place = editor.PlaceOf(gate);
    EXPECT_NEAR(place.distance, 95, 1e-3);
    EXPECT_NEAR(place.across, -2.5, 1e-3);
    EXPECT_GE(Index("LevelEnd/Pile2"), 0);  // under a moved group: world places
    EXPECT_NEAR(editor.PlaceOf(Index("LevelEnd/Pile2")).distance, 172, 1e-2);
    EXPECT_LT(editor.Find("Canvas"), 0);  // top-level copies are the level's frame, not its objects
    const std::vector<std::string> palette = editor.Palette();
    EXPECT_NE(std::find(palette.begin(), palette.end(), "ShooterGate"), palette.end());
    // Listing objects, measuring places and reading the palette must not count as edits.
    EXPECT_FALSE(editor.dirty());
}

TEST_F(LevelEditorTest, MovingAlongTheTrackWritesOnlyThatObjectsPlace) {
    std::string why;
    const int gate = Index("Gates/Gate3");
    TrackPlace to = editor.PlaceOf(gate);
    // The gate starts at 95 along and -2.5 across, so this asks for 105.2 and -2.3. Snapping turns
    // that into 105 and back onto the lane at -2.5.
    to.distance += 10.2f;
    to.across += 0.2f;
    ASSERT_TRUE(editor.Move(gate, to, true, why)) << why;
    EXPECT_EQ(Local("Gates/Gate3"), rm::Vec3(-2.5f, 0, 105));
    // Exactly one line may differ. It ends in a comma because the gate's own fields follow on the
    // next line, which has to survive the move untouched.
    EXPECT_EQ(NewLines(), std::vector<std::string>{"   {\"template\": \"ShooterGate\", \"name\": \"Gate3\", "
                                                    "\"transform\": {\"position\": [-2.5, 0, 105]},"});
    // Move works on the index it is given and neither needs a selection nor makes one.
    EXPECT_EQ(editor.selected(), -1);
    // Free movement (Shift) keeps the place as dragged.
    to = editor.PlaceOf(Index("Gates/Gate4"));
    to.distance += 0.3f;
    // With snapping off, 95.3 stays as it is; the half-unit grid would have made it 95.5.
    ASSERT_TRUE(editor.Move(Index("Gates/Gate4"), to, false, why)) << why;
    EXPECT_NEAR(Local("Gates/Gate4").z, 95.3f, 2e-3);  // the track measures to about 0.1 %
    // Under a group placed along the track: the local place is what changes.
    const int pile = Index("LevelEnd/Pile0");
    to = editor.PlaceOf(pile);
    to.distance += 3;
    ASSERT_TRUE(editor.Move(pile, to, true, why)) << why;
    // The 17 is measured from the LevelEnd group, not from the start of the track: the editor
    // turns the requested track place into the parent's own space before writing it.
    EXPECT_EQ(Local("LevelEnd/Pile0"), rm::Vec3(0, 0, 17));
    EXPECT_TRUE(editor.dirty());
    // Turned and scaled where an object needs it: its transform takes rotation and scale.
    ASSERT_TRUE(editor.Rotate(Index("Gates/Gate3"), 15, why)) << why;
    // Turns add up: two of 15 degrees are written as one rotation of 30 about the vertical axis.
    ASSERT_TRUE(editor.Rotate(Index("Gates/Gate3"), 15, why)) << why;
    ASSERT_TRUE(editor.Scale(Index("Gates/Gate3"), 1.5f, why)) << why;
    EXPECT_NE(editor.text().find("\"transform\": {\"position\": [-2.5, 0, 105], \"rotation\": [0, 30, 0], \"scale\": [1.5, 1.5, 1.5]}"),
              std::string::npos);
    // A size of zero and one far too large are both refused, while 1.5 above was accepted.
    EXPECT_FALSE(editor.Scale(Index("Gates/Gate3"), 0, why));
    EXPECT_FALSE(editor.Scale(Index("Gates/Gate3"), 1000, why));
}

TEST_F(LevelEditorTest, AddDuplicateAndDeleteKeepCopiesAsCopies) {
    std::string why;
    // The selection decides where an added copy goes: into the same group, directly after the
    // selected object.
    editor.Select(Index("Gates/Gate4"));
    // Add snaps as a snapped move does: 60.2 along and 2.4 across become 60 and the lane at 2.5.
    // The new copy is then the selection, which the following lines depend on.
    ASSERT_TRUE(editor.Add("ShooterGate", {60.2f, 2.4f, 0}, why)) << why;
    ASSERT_NE(editor.selection(), nullptr);
    EXPECT_EQ(editor.selection()->path, "Gates/ShooterGate1");
    EXPECT_EQ(editor.selection()->pointer, "/objects/8/children/5");  // right after Gate4
    EXPECT_EQ(Local("Gates/ShooterGate1"), rm::Vec3(2.5f, 0, 60));
    // The new entry holds only the template's name, its own name and its place. The template's
    // contents are not written out, so later changes to the template still reach this copy.
    EXPECT_NE(editor.text().find("{\"template\": \"ShooterGate\", \"name\": \"ShooterGate1\", \"transform\": "
                                 "{\"position\": [2.5, 0, 60]}}"),
              std::string::npos);

    // With nothing selected a copy joins the nearest of its kind: a gate goes with the gates.
    editor.Select(-1);
    ASSERT_TRUE(editor.Add("ShooterGate", {150, 0, 0}, why)) << why;
    EXPECT_EQ(editor.selection()->path, "Gates/ShooterGate2");

    ASSERT_TRUE(editor.Duplicate(Index("Gates/Gate3"), why)) << why;
    // The number in the name goes up to the first one free: Gate4 is taken, so the copy of Gate3
    // becomes Gate5. It is placed 2 further along, at 97 instead of 95, so that it does not cover
    // the original.
    EXPECT_EQ(editor.selection()->path, "Gates/Gate5");
    EXPECT_EQ(Local("Gates/Gate5"), rm::Vec3(-2.5f, 0, 97));
    // The copy carries the original's overrides.
    EXPECT_NE(editor.text().find("{\"template\": \"ShooterGate\", \"name\": \"Gate5\", \"transform\": {\"position\": "
                                 "[-2.5, 0, 97]},\n    \"fields\": [{\"type\": \"ShooterGateController\", \"BuffAmount\": 3}]}"),
              std::string::npos);

    ASSERT_TRUE(editor.Delete(Index("Gates/Target0"), why)) << why;
    EXPECT_LT(editor.Find("Gates/Target0"), 0);
    // Duplicate had left Gate5 selected. Deleting a different object clears the selection too, so
    // no index from the old list is carried over.
    EXPECT_EQ(editor.selected(), -1);

    // What other objects name cannot go: the level would not load.
    const std::string before = editor.text();
    EXPECT_FALSE(editor.Delete(Index("Player/Player"), why));
    EXPECT_NE(why.find("Player/Player"), std::string::npos) << why;
    EXPECT_FALSE(editor.Add("NoSuchTemplate", {10, 0, 0}, why));
    // Compared after both refusals, so neither may leave a partial edit behind.
    EXPECT_EQ(editor.text(), before);
}

TEST_F(LevelEditorTest, FieldsAreSetAsOverridesAndCheckedAsContent) {
    std::string why;
    // The index is taken once and serves the whole test, because setting a field neither adds nor
    // removes objects.
    const int gate = Index("Gates/Gate3");
    // Values arrive as typed text. This gate already overrides BuffAmount with 3, so the 8 has to
    // replace that value and not add a second entry.
    ASSERT_TRUE(editor.SetField(gate, "ShooterGateController", "BuffAmount", "8", why)) << why;
    EXPECT_NE(editor.text().find("\"fields\": [{\"type\": \"ShooterGateController\", \"BuffAmount\": 8}]"), std::string::npos);
    // An enum value is given as a bare word and written as a quoted string. It joins the existing
    // entry for its component type instead of starting another.
    ASSERT_TRUE(editor.SetField(gate, "ShooterGateController", "currentGateBuffType", "Range", why)) << why;
    EXPECT_NE(editor.text().find("\"BuffAmount\": 8, \"currentGateBuffType\": \"Range\"}]"), std::string::npos);
    // A copy without overrides gets its first.
    ASSERT_TRUE(editor.SetField(Index("Gates/Tough5"), "ShootTargetController", "targetHealth", "40", why)) << why;
    EXPECT_NE(editor.text().find("\"name\": \"Tough5\", \"transform\": {\"position\": [0, 0, 115]}, "
                                 "\"fields\": [{\"type\": \"ShootTargetController\", \"targetHealth\": 40}]}"),
              std::string::npos);

    const std::string before = editor.text();
    struct Refusal {
        std::string type, field, value, says;
    };
    // In turn: text where a number belongs, a number out of range, an unknown enum name, an
    // unknown field, an unknown type, and a real type that this gate does not have. The last
    // column is the part of the message that tells the user which it was.
    const std::vector<Refusal> refusals = {
        {"ShooterGateController", "BuffAmount", "\"eight\"", "BuffAmount"},
        {"ShooterGateController", "BuffAmount", "1000", "BuffAmount 1000 is outside its range -20 to 25"},
        {"ShooterGateController", "currentGateBuffType", "Sideways", "currentGateBuffType"},
        {"ShooterGateController", "noSuchField", "1", "no field \"noSuchField\""},
        {"NoSuchType", "x", "1", "no component type"},
        {"EndGameObjectController", "objectLevel", "2", "has no EndGameObjectController"},
    };
    for (const Refusal& r : refusals) {
        EXPECT_FALSE(editor.SetField(gate, r.type, r.field, r.value, why)) << r.field;
        EXPECT_NE(why.find(r.says), std::string::npos) << r.field << ": " << why;
    }
    EXPECT_EQ(editor.text(), before);
}

TEST_F(LevelEditorTest, UndoAndRedoWalkEveryEdit) {
    std::string why;
    // Entry 0 is the text as opened and entry n the text after the nth edit, so undoing three
    // edits visits 2, 1, 0 and redoing them visits 1, 2, 3.
    std::vector<std::string> texts{editor.text()};
    TrackPlace to = editor.PlaceOf(Index("Gates/Gate3"));
    to.distance += 10;
    ASSERT_TRUE(editor.Move(Index("Gates/Gate3"), to, true, why)) << why;
    texts.push_back(editor.text());
    ASSERT_TRUE(editor.Duplicate(Index("Gates/Gate3"), why)) << why;
    texts.push_back(editor.text());
    ASSERT_TRUE(editor.Delete(Index("Gates/Box2"), why)) << why;
    texts.push_back(editor.text());

    for (int i = 2; i >= 0; --i) {
        ASSERT_TRUE(editor.Undo());
        EXPECT_EQ(editor.text(), texts[i]) << i;
    }
    EXPECT_FALSE(editor.Undo());
    // Undoing back to the opened text counts as unchanged, although edits were made on the way.
    EXPECT_FALSE(editor.dirty());
    EXPECT_NEAR(Local("Gates/Gate3").z, 95, 1e-4);  // the built scene follows the text
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(editor.Redo());
        EXPECT_EQ(editor.text(), texts[i]) << i;
    }
    EXPECT_FALSE(editor.Redo());
    // A new edit after an undo drops what could be redone.
    ASSERT_TRUE(editor.Undo());
    // The undo left one step to redo, the deletion of Box2. This edit takes its place, since
    // redoing it over a different text would not lead back to a state that ever existed.
    ASSERT_TRUE(editor.Delete(Index("Gates/Tough5"), why)) << why;
    EXPECT_FALSE(editor.canRedo());
}

TEST_F(LevelEditorTest, SavingWritesWhatWasShownAndWarnsOfChangesOnDisk) {
    std::string why;
    TrackPlace to = editor.PlaceOf(Index("Gates/Gate3"));
    to.distance += 10;
    ASSERT_TRUE(editor.Move(Index("Gates/Gate3"), to, true, why)) << why;
    // False means not to overwrite a file that has changed since the editor last read or wrote it.
    // Nothing else has touched it yet, so this save goes through.
    ASSERT_EQ(editor.Save(false, why), LevelEditor::SaveResult::Saved) << why;
    EXPECT_FALSE(editor.dirty());
    std::string saved;
    ASSERT_TRUE(rm::ReadTextFile(file, saved));
    EXPECT_EQ(saved, editor.text());
    // A fresh load of the file builds what the editor showed.
    rm::Scene fresh(file, -1);
    std::vector<rm::ContentError> errors;
    ASSERT_TRUE(rm::BuildSceneFromText(fresh, saved, file, *library, errors)) << rm::FormatErrors(errors);
    // The two scenes hold different objects, so they are compared through their text dumps, which
    // cover what was built and not just the JSON it came from.
    EXPECT_EQ(rm::DumpSceneText(fresh, library->types()), rm::DumpSceneText(*editor.scene(), library->types()));
    EXPECT_TRUE(std::filesystem::exists(file));
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename(), "level1.json");  // no temporary left

    // Another program writes the file: saving warns and leaves it, unless told again.
    std::ofstream(file, std::ios::binary) << original;
    ASSERT_TRUE(editor.Delete(Index("Gates/Box2"), why)) << why;
    EXPECT_EQ(editor.Save(false, why), LevelEditor::SaveResult::ChangedOnDisk);
    EXPECT_NE(why.find("changed by another program"), std::string::npos) << why;
    ASSERT_TRUE(rm::ReadTextFile(file, saved));
    EXPECT_EQ(saved, original);
    // True overwrites the other program's version, and the disk then holds the editor's text
    // again.
    ASSERT_EQ(editor.Save(true, why), LevelEditor::SaveResult::Saved) << why;
    ASSERT_TRUE(rm::ReadTextFile(file, saved));
    EXPECT_EQ(saved, editor.text());
}

TEST_F(LevelEditorTest, ASceneThatDoesNotLoadOpensReadOnly) {
    // The first is well-formed JSON that names an unknown template, the second is JSON cut short.
    // Building fails on one and parsing on the other, and both must end up read-only.
    const std::vector<std::string> bad = {
        "{\"objects\": [{\"template\": \"NoSuchTemplate\"}]}",
        "{\"objects\": [",
    };
    for (const std::string& text : bad) {
        // Only the text in the editor is replaced. The file still holds the good level, which is
        // what the check on disk below looks for.
        editor.OpenText(file, text, library);
        EXPECT_TRUE(editor.readOnly()) << text;
        EXPECT_FALSE(editor.readOnlyReason().empty());
        std::string why;
        EXPECT_FALSE(editor.Add("ShooterGate", {10, 0, 0}, why));
        // Even a forced save fails while read-only, so a level that could not be understood is
        // never written over the file.
        EXPECT_EQ(editor.Save(true, why), LevelEditor::SaveResult::Failed);
        std::string onDisk;
        ASSERT_TRUE(rm::ReadTextFile(file, onDisk));
        EXPECT_EQ(onDisk, original);
    }
}

}  // namespace
