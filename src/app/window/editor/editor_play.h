#pragma once
// Playing the level being edited, in the editor's window: the level is built from the editor's
// text (saved or not), played as the game plays it, and Esc (or the level's end of play) comes
// back to the editor with the edits as they were. From here (P) starts the runner and the magnet
// at the distance along the track of the selected object.

#include <memory>
#include <string>

namespace rm {
class ContentLibrary;
}

namespace rm::app {

class SdlWindow;
class GlRenderer;

struct PlayRequest {
    std::shared_ptr<const ContentLibrary> library;
    std::string file;  // the scene file being edited
    std::string text;  // its text as edited
    float fromDistance = -1;  // < 0: from the level's start
};

enum class PlayEnd { BackToEditor, WindowClosed, LevelRefused };

/// Plays REQUEST in WINDOW until Esc or the window closes. ERROR says why for LevelRefused.
PlayEnd PlayEditedLevel(SdlWindow& window, GlRenderer& renderer, const PlayRequest& request, std::string& error);

}  // namespace rm::app
