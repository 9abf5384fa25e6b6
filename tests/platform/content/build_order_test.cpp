#include <gtest/gtest.h>

#include "platform/content/content_library.h"
#include "platform/content/platform_types.h"
#include "platform/content/scene_loader.h"
#include "platform/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace rm {
namespace {

using BuildOrderTest = test::EngineTest;

// A file's keys carry no order, yet a child's layout depends on its parent's rectangle and a
// rectangle's position on its anchors: the loader must build parents' components before their
// children, and set a component's fields in their registered order.
TEST_F(BuildOrderTest, NestedRectanglesKeepTheirAnchoredPlacement) {
    ContentLibrary library;
    RegisterPlatformTypes(library.types());
    const char* text = R"({"objects": [
      {"children": [
        {"children": [
          {"name": "Badge", "components": [{"type": "RectTransform", "sizeDelta": [190, 64],
            "anchoredPosition": [-110, -50], "pivot": [0.5, 0.5], "anchorMin": [1, 1], "anchorMax": [1, 1]}]}],
         "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
         "name": "Panel"}],
       "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
       "name": "Canvas"}]})";
    std::vector<ContentError> errors;
    ASSERT_TRUE(BuildSceneFromText(SceneManager::GetActiveScene(), text, "order.json", library, errors));
    RectTransform* badge = GameObject::Find("Canvas/Panel/Badge")->GetComponent<RectTransform>();
    EXPECT_EQ(badge->anchoredPosition(), Vec2(-110, -50));
    EXPECT_EQ(badge->size(), Vec2(190, 64));
}

}  // namespace
}  // namespace rm
