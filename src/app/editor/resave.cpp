/*
 * Reads a content folder into a library, opens one scene on it in a LevelEditor, has every placed
 * object's position written back, and saves, stopping at the first step that fails.
 */
#include "app/editor/resave.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "app/common/content_setup.h"
#include "app/editor/level_editor.h"

namespace rm::app {

int RunResave(const std::string& file, const std::string& dir, const std::string& program) {
    auto fail = [&program](const std::string& why) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), why.c_str());
        return 1;
    };
    auto library = std::make_shared<ContentLibrary>();
    RegisterContentTypes(library->types());
    std::vector<ContentError> errors;
    if (!library->LoadFolder(dir, errors))
        return fail("the content in " + dir + " was refused:\n" + FormatErrors(errors));
    LevelEditor editor;
    std::string why;
    if (!editor.Open(file, library, why)) return fail(why);
    // Open also succeeds for a scene that does not build, so this needs its own test.
    if (editor.readOnly()) return fail(editor.readOnlyReason());
    // A copy, since text() returns a reference to the document that RewritePlaces edits.
    const std::string before = editor.text();
    if (!editor.RewritePlaces(why)) return fail(file + ": " + why);
    // Without overwrite, a file changed on disk since Open is left alone and the run ends with 1.
    if (editor.Save(false, why) != LevelEditor::SaveResult::Saved) return fail(why);
    std::printf("%s: resaved, %s\n", file.c_str(),
                editor.text() == before ? "byte-identical" : "changed by the round trip");
    return 0;
}

}  // namespace rm::app
