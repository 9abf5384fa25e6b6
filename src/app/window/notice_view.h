#pragma once
// NoticeView: a message over the game that is no part of any scene (a refused content edit).
// A dark red band across the top of the screen with the lines in white, left-aligned; the game
// underneath keeps running and stays visible.

#include <string>
#include <vector>

#include "app/window/gl/draw_list.h"
#include "platform/content/read_context.h"

namespace rm::app {

/// Appends LINES as a band at the top of a WIDTH x HEIGHT screen to LIST (drawn above the UI).
void AppendNotice(const std::vector<std::string>& lines, int width, int height, DrawList& list);

/// The lines that show refused content's first fault: a title, the file, the JSON pointer and
/// the message.
std::vector<std::string> RefusedContentNotice(const ContentError& error);

}  // namespace rm::app
