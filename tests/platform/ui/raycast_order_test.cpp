// Raycast walks the drawing order backwards and stops at the first hit; it must name the same
// graphic as a scan of the whole DrawOrder list from its end, whatever the tree looks like.

#include <gtest/gtest.h>

#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace rm {
namespace {

using test::UiTest;

Graphic* LastDrawnTargetAt(const UISystem& ui, Vec2 p) {
    const std::vector<Graphic*> order = ui.DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if ((*it)->raycastTarget() && (*it)->rectTransform()->Contains(p)) return *it;
    return nullptr;
}

TEST_F(UiTest, RaycastNamesTheLastDrawnTargetEverywhere) {
    // Overlapping siblings, nested children, two graphics on one object, a label that lets
    // presses through, a disabled image, an inactive branch and canvases above and below.
    GameObject* a = Element("A", {0, 0}, {200, 200});
    a->AddComponent<Image>();
    GameObject* a1 = Element("A1", {50, 50}, {100, 100}, a);
    a1->AddComponent<Image>();
    a1->AddComponent<Text>();
    GameObject* a2 = Element("A2", {120, 20}, {60, 60}, a);
    a2->AddComponent<Image>().SetRaycastTarget(false);
    GameObject* b = Element("B", {100, 100}, {200, 200});
    b->AddComponent<Image>().SetEnabled(false);
    GameObject* b1 = Element("B1", {150, 150}, {40, 40}, b);
    b1->AddComponent<Image>();
    GameObject* c = Element("C", {180, 0}, {100, 120});
    c->AddComponent<Image>();
    c->SetActive(false);

    GameObject* overObject = GameObject::Create("Over");
    overObject->AddComponent<Canvas>().sortingOrder = 3;
    GameObject* o1 = Element("O1", {160, 160}, {80, 30}, overObject);
    o1->AddComponent<Image>();
    GameObject* underObject = GameObject::Create("Under");
    underObject->AddComponent<Canvas>().sortingOrder = -2;
    GameObject* u1 = Element("U1", {0, 0}, {400, 400}, underObject);
    u1->AddComponent<Image>();
    Frame();

    for (int round = 0; round < 2; ++round) {
        int hits = 0;
        for (float x = -10; x <= 420; x += 10)
            for (float y = -10; y <= 420; y += 10) {
                Graphic* expected = LastDrawnTargetAt(ui, {x, y});
                hits += expected != nullptr;
                ASSERT_EQ(ui.Raycast({x, y}), expected) << "at " << x << "," << y << ", round " << round;
            }
        EXPECT_GT(hits, 100);
        // Then the other way round: the branch shown, the top canvas and a label off.
        c->SetActive(true);
        overObject->SetActive(false);
        a1->GetComponent<Text>()->SetRaycastTarget(false);
        Frame();
    }
}

}  // namespace
}  // namespace rm
