#pragma once
// UiView: the UI part of the frame's DrawList: every active image and text with a rectangle, in
// the UI system's drawing order (canvas by canvas), or without one in hierarchy order (parents
// under children, earlier siblings under later).

#include <vector>

#include "app/window/gl/draw_list.h"

namespace rm {
class Engine;
class GameObject;
class Image;
class Text;
}  // namespace rm

namespace rm::app {

/// Appends the UI of ENGINE's loaded scenes to LIST.
void GatherUi(Engine& engine, DrawList& list);

/// One element as drawn (exposed for tests).
UiDraw ImageDraw(const Image& image);
UiDraw TextDraw(const Text& text);

}  // namespace rm::app
