#pragma once
// railmag --edit [SCENE]: the level editor in the window. The level stands paused as it would
// play; a free camera (left drag on empty ground orbits, right drag pans, the wheel zooms) or
// the track view (T) looks at it. A click selects a placed object (outlined, its inspector on
// the right); a drag moves it along the track, snapped to lanes and half units (Shift: free);
// R turns it 15 degrees (Shift+R back), + and - scale it; the palette adds copies where the
// track is clicked; Del deletes, Ctrl+D duplicates, Ctrl+Z
// and Ctrl+Shift+Z undo and redo, Ctrl+S saves (a file changed on disk meanwhile is kept until
// Ctrl+S is pressed again).

#include <string>

#include "app/common/command_line.h"

namespace rm::app {

class SdlWindow;
class GlRenderer;

struct EditorOptions {
    bool enabled = false;
    std::string scene;       // "" : the build's first level
    std::string select;      // an object's path to select and look at first
    std::string screenshot;  // with frames: write the last frame and close; else F12 writes it
    long frames = 0;
};

/// Adds --edit [SCENE] and --select PATH to CL.
void AddEditorFlags(CommandLine& cl, EditorOptions& options);

/// Runs the editor on scene OPTIONS.scene of content folder CONTENT_DIR until the window closes.
/// Returns the exit code: 0, 3 when the content is refused, 5 when a screenshot failed.
int RunEditorWindow(SdlWindow& window, GlRenderer& renderer, const EditorOptions& options,
                    const std::string& contentDir);

}  // namespace rm::app
