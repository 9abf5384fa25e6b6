/*
 * Checks which element receives a pointer press when elements overlap, nest, are disabled or are
 * destroyed in the middle of an event. Input goes through the input system or is fed straight to
 * the UI system, and a Frame or Step turns it into down, up and click events. The topmost raycast
 * target is picked first, and a handler is then looked for on it and its parents. A target without
 * a handler therefore still blocks what lies below. Click counters show where the event ended up.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace rm {
namespace {

using test::UiTest;

// Two buttons that overlap in x 150..200: "under" is added first, so "over" is drawn on top.
class OverlapTest : public UiTest {
protected:
    OverlapTest()
        : under(MakeButton("Under", {100, 100}, {100, 100}, underClicks)),
          over(MakeButton("Over", {150, 100}, {100, 100}, overClicks)) {}
    // Declared ahead of the buttons, because MakeButton binds its click listeners to these
    // counters.
    int underClicks = 0, overClicks = 0;
    // Members are initialised in declaration order, so "under" must stay above "over" here: the
    // order of creation makes "over" the later sibling, drawn on top.
    Button& under;
    Button& over;
};

TEST_F(OverlapTest, TopmostButtonTakesTheClickWhereTheyOverlap) {
    struct Case { Vec2 at; int under, over; };
    const Case cases[] = {
        {{175, 150}, 0, 1},  // both: the later sibling is on top
        {{120, 150}, 1, 0},  // only the first
        {{240, 150}, 0, 1},  // only the second
        {{300, 150}, 0, 0},  // neither
        {{200, 200}, 0, 1},  // the shared corner counts as inside
    };
    for (const Case& c : cases) {
        // The buttons live through the whole loop, so the counts start again from zero for each
        // case.
        underClicks = overClicks = 0;
        Tap(c.at);
        EXPECT_EQ(underClicks, c.under) << "at " << c.at.x << "," << c.at.y;
        EXPECT_EQ(overClicks, c.over) << "at " << c.at.x << "," << c.at.y;
    }
}

TEST_F(OverlapTest, NonInteractableTopButtonSwallowsThePressUntilEnabled) {
    // The button's image stays a raycast target, so it is still hit; only the click is withheld.
    over.SetInteractable(false);
    Tap({175, 150});
    EXPECT_EQ(overClicks, 0);
    EXPECT_EQ(underClicks, 0) << "a greyed-out button must not pass the press to what lies below";
    Tap({120, 150});
    EXPECT_EQ(underClicks, 1);

    over.SetInteractable(true);
    Tap({175, 150});
    EXPECT_EQ(overClicks, 1);
}

TEST_F(OverlapTest, InactiveOrDisabledTopButtonLetsThePressThrough) {
    over.gameObject().SetActive(false);
    Tap({175, 150});
    EXPECT_EQ(underClicks, 1);

    // The object is made active again first, so that the disabled image alone lets the second tap
    // through.
    over.gameObject().SetActive(true);
    over.GetComponent<Image>()->SetEnabled(false);  // no raycast target left
    Tap({175, 150});
    EXPECT_EQ(underClicks, 2);
    EXPECT_EQ(overClicks, 0);
}

TEST_F(OverlapTest, ChildDrawnOverItsParentWins) {
    // A child of "under" sits inside it; it is drawn after its parent but before "over".
    int childClicks = 0;
    MakeButton("Child", {105, 105}, {20, 20}, childClicks, &under.gameObject());
    Tap({110, 110});
    EXPECT_EQ(childClicks, 1);
    EXPECT_EQ(underClicks, 0);
    // Where "over" covers the child, "over" (a later sibling of the parent) still wins.
    GameObject* moved = under.gameObject().FindChild("Child");
    // The pivot is the lower-left corner, so the child now spans x 160..180 and y 105..125, inside
    // both its parent and "over".
    moved->transform().SetPosition({160, 105, 0});
    Tap({165, 110});
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(childClicks, 1);
}

TEST_F(OverlapTest, PressOnOneReleaseOnAnotherClicksNeither) {
    input.Press(120, 150);
    Frame();
    EXPECT_TRUE(under.isPressed());
    // The pointer is now over "over", which never saw the down, so the release cannot click it.
    // "under" took the down but is released outside its rectangle.
    input.MoveTo(240, 150);
    Frame();
    input.Release();
    Frame();
    EXPECT_EQ(underClicks, 0);
    EXPECT_EQ(overClicks, 0);
    EXPECT_FALSE(under.isPressed()) << "the up goes to the button that took the down";
}

TEST_F(OverlapTest, LabelPassesThePressToItsButtonOrThrough) {
    // Spans x 160..190 and y 110..140 inside "over", so the label is hit first and its parent, the
    // button, handles the press.
    GameObject* label = Element("Label", {160, 110}, {30, 30}, &over.gameObject());
    Text& text = label->AddComponent<Text>();
    Tap({170, 120});
    EXPECT_EQ(overClicks, 1) << "a press on the label reaches the button above it";

    // A label that is no raycast target is looked through: here it sits over "under" alone.
    label->transform().SetParent(&canvasObject->transform());
    // Now a child of the canvas, with no button among its parents. It spans x 110..140, left of
    // "over", which starts at 150.
    label->transform().SetPosition({110, 110, 0});
    Tap({120, 120});
    EXPECT_EQ(underClicks, 0) << "a raycast-target label with no handler catches the press";
    text.SetRaycastTarget(false);
    Tap({120, 120});
    EXPECT_EQ(underClicks, 1);
}

TEST_F(OverlapTest, PointerOverUiFollowsTheRaycastTargets) {
    // Outside both buttons: "over" ends at x 250 and y 200. The bare canvas does not count as UI
    // under the pointer.
    input.MoveTo(300, 300);
    Frame();
    EXPECT_FALSE(Input::IsPointerOverUI());
    EXPECT_FALSE(ui.IsPointerOverUI());
    input.MoveTo(175, 150);
    Frame();
    EXPECT_TRUE(Input::IsPointerOverUI());
    over.SetInteractable(false);  // still an element under the pointer
    Frame();
    EXPECT_TRUE(Input::IsPointerOverUI());
}

TEST_F(UiTest, HigherSortingOrderCanvasIsOnTop) {
    int lowClicks = 0, highClicks = 0;
    GameObject* other = GameObject::Create("Overlay");
    Canvas& overlay = other->AddComponent<Canvas>();
    // The sorting order outranks creation order between canvases, so "High" wins although "Low" is
    // made after it.
    overlay.sortingOrder = 5;
    MakeButton("High", {0, 0}, {100, 100}, highClicks, other);
    MakeButton("Low", {0, 0}, {100, 100}, lowClicks);  // added later, but on the lower canvas
    Tap({50, 50});
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);
    // A disabled canvas takes its elements out of hit testing, even though the button itself is
    // still enabled.
    overlay.SetEnabled(false);
    Tap({50, 50});
    EXPECT_EQ(lowClicks, 1);
}

TEST_F(UiTest, PointerDownEntryFiresOnPressNotRelease) {
    GameObject* area = Element("StartArea", {0, 0}, {540, 960});
    // A fully transparent image still catches the pointer; it serves here as an invisible press
    // area.
    area->AddComponent<Image>().SetColor(Color::Clear());
    auto& trigger = area->AddComponent<EventTrigger>();
    int downs = 0;
    // Starts at a point the press does not use, so the check below cannot pass without the
    // callback.
    Vec2 where{-1, -1};
    Subscription entry = trigger.AddEntry(EventTriggerType::PointerDown, [&](const PointerEventData& e) {
        ++downs;
        where = e.position;
    });
    input.Press(200, 300);
    Frame();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(where, Vec2(200, 300));
    input.Release();
    Frame();
    EXPECT_EQ(downs, 1);
    // Resetting the subscription removes the entry, so the following tap leaves the count at 1.
    entry.Reset();
    Tap({200, 300});
    EXPECT_EQ(downs, 1);
}

TEST_F(UiTest, ClickThatDestroysItsButtonIsSafe) {
    int clicks = 0;
    Button& b = MakeButton("Close", {0, 0}, {100, 100}, clicks);
    GameObject* object = &b.gameObject();
    rm::Subscriptions listening;
    // MakeButton has already subscribed its counter, so the click is counted before this listener
    // destroys the button. After the tap, neither the reference nor the pointer to it may be used.
    listening.Add(b.onClick, [object] { DestroyImmediate(object); });
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(GameObject::Find("Close"), nullptr);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);

    GameObject* area = Element("Area", {0, 0}, {100, 100});
    area->AddComponent<Image>();
    auto& trigger = area->AddComponent<EventTrigger>();
    int downs = 0;
    Subscriptions entries;
    // Two identical entries, of which the first destroys the object that owns both. A count of 2
    // would mean the event went on through a trigger that no longer exists.
    for (int i = 0; i < 2; ++i)
        entries.Add(trigger.AddEntry(EventTriggerType::PointerDown, [&downs, area](const PointerEventData&) {
            ++downs;
            DestroyImmediate(area);
        }));
    Tap({50, 50});
    EXPECT_EQ(downs, 1) << "entries after the one that destroyed the trigger do not run";
}

TEST_F(UiTest, FedPointerWorksWithoutAnInputSystem) {
    // GameObject::Create takes no engine, so the objects below must land in this one, made last,
    // and not in the fixture's.
    Engine bare;
    UISystem& system = bare.AddSystem<UISystem>();
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    GameObject* o = GameObject::Create("B", &root->transform());
    o->AddComponent<RectTransform>().SetSizeDelta({100, 100});  // centred on the screen
    o->AddComponent<Image>();
    int clicks = 0;
    const Subscription counted = o->AddComponent<Button>().onClick.Subscribe([&] { ++clicks; });
    system.FeedPointer(true, {270, 480});
    // Down and up each get their own step, so that the UI system sees the press before the
    // release.
    bare.Step(1.0 / 60);
    system.FeedPointer(false, {270, 480});
    bare.Step(1.0 / 60);
    EXPECT_EQ(clicks, 1);
}

TEST(UiSystemTest, FindsCanvasesMadeBeforeItWasAdded) {
    Engine engine;
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    GameObject* o = GameObject::Create("B", &root->transform());
    o->AddComponent<RectTransform>();
    o->AddComponent<Image>();
    UISystem& ui = engine.AddSystem<UISystem>();
    // An unpressed pointer is enough for hovering. The rectangle keeps its default size and place,
    // which must cover the middle of the screen.
    ui.FeedPointer(false, {270, 480});
    engine.Step(1.0 / 60);
    EXPECT_TRUE(ui.IsPointerOverUI());
    EXPECT_EQ(ui.Canvases().size(), 1u);
}

}  // namespace
}  // namespace rm
