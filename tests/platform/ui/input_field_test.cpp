/*
 * Tests text entry from the bare field up to the UI system, plus the clamping of an image's fill.
 * Typed and assigned text pass through the same content filter, and real changes are reported
 * through onValueChanged. Under the UI system a tap gives focus, typed text goes to the focused
 * field, and submitting or pressing elsewhere ends the edit with onEndEdit. Keys pressed between
 * frames show up in the next frame, so the order of PressKey and Frame calls matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/input_field.h"
#include "ui_fixture.h"

namespace rm {
namespace {

using test::UiTest;

// One row of the table: the text offered, and what must remain once the refused characters are
// dropped.
struct TypingCase {
    InputContentType type;
    const char* typed;
    const char* expected;
};

class ContentTypeTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(ContentTypeTest, RefusesWhatTheTypeDoesNotAllow) {
    const TypingCase& c = GetParam();
    // The fields stand alone, without an engine or object, since filtering needs neither.
    InputField typed;
    typed.SetContentType(c.type);
    typed.Type(c.typed);
    EXPECT_EQ(typed.text(), c.expected) << "typed \"" << c.typed << "\"";

    // Setting from code goes through the same filter.
    InputField set;
    set.SetContentType(c.type);
    set.SetText(c.typed);
    EXPECT_EQ(set.text(), c.expected) << "set \"" << c.typed << "\"";
}

// Characters are judged one by one against what has been accepted so far, and a refused one does
// not stop the rest. In "--1" the first minus is accepted, the second is no longer in front, and
// the 1 follows, giving "-1". "1e3 x" keeps just its digits, 13.
INSTANTIATE_TEST_SUITE_P(
    Table, ContentTypeTest,
    ::testing::Values(
        TypingCase{InputContentType::IntegerNumber, "123", "123"},
        TypingCase{InputContentType::IntegerNumber, "-42", "-42"},
        TypingCase{InputContentType::IntegerNumber, "4-2", "42"},    // a sign only in front
        TypingCase{InputContentType::IntegerNumber, "--1", "-1"},
        TypingCase{InputContentType::IntegerNumber, "1.5", "15"},    // no point
        TypingCase{InputContentType::IntegerNumber, "1e3 x", "13"},
        TypingCase{InputContentType::DecimalNumber, "3.25", "3.25"},
        TypingCase{InputContentType::DecimalNumber, "-0.5", "-0.5"},
        TypingCase{InputContentType::DecimalNumber, "1.2.3", "1.23"},  // one point only
        TypingCase{InputContentType::DecimalNumber, ".5", ".5"},
        TypingCase{InputContentType::DecimalNumber, "1,5", "15"},     // the point is '.'
        TypingCase{InputContentType::DecimalNumber, "2-", "2"},
        TypingCase{InputContentType::Standard, "Level 7!", "Level 7!"},
        TypingCase{InputContentType::Standard, "a\nb\tc", "abc"},     // one line
        TypingCase{InputContentType::Standard, "Größe €", "Größe €"}));

TEST(InputFieldTest, ChangingTheTypeFiltersTheText) {
    InputField f;
    f.SetText("-1.5 m");
    EXPECT_EQ(f.text(), "-1.5 m");
    f.SetContentType(InputContentType::DecimalNumber);
    EXPECT_EQ(f.text(), "-1.5");
    // Filtering drops characters and does not convert the number: "-1.5" loses its point and
    // becomes "-15", not "-1".
    f.SetContentType(InputContentType::IntegerNumber);
    EXPECT_EQ(f.text(), "-15");
}

TEST(InputFieldTest, LimitAndBackspaceCountCharactersNotBytes) {
    InputField f;
    f.SetCharacterLimit(3);
    // These letters take two bytes each in UTF-8, so a byte limit of 3 would cut the second one in
    // half. Type returns how many characters it accepted, here three of four.
    EXPECT_EQ(f.Type("äöüß"), 3);
    EXPECT_EQ(f.text(), "äöü");
    f.Backspace();
    EXPECT_EQ(f.text(), "äö");
    f.Backspace();
    f.Backspace();
    f.Backspace();  // on empty: nothing
    EXPECT_EQ(f.text(), "");
    // The byte 0xFF cannot occur in valid UTF-8. The field is empty again, so the limit is not
    // what refuses it.
    EXPECT_EQ(f.Type("\xff"), 0) << "a malformed byte is refused";
}

TEST(InputFieldTest, ValueChangedOnlyOnRealChanges) {
    InputField f;
    f.SetContentType(InputContentType::IntegerNumber);
    std::vector<std::string> seen;
    rm::Subscriptions listening;
    listening.Add(f.onValueChanged, [&](const std::string& s) { seen.push_back(s); });
    f.Type("1x");
    f.Type("x");  // refused: no change
    f.SetText("1");
    f.Backspace();
    // Two reports for four calls: "1x" leaves "1", the lone "x" is refused, setting "1" again
    // changes nothing, and Backspace leaves an empty string.
    EXPECT_EQ(seen, (std::vector<std::string>{"1", ""}));
}

TEST_F(UiTest, ClickFocusesAndPressElsewhereEndsTheEdit) {
    GameObject* o = Element("Field", {100, 100}, {200, 60});
    o->AddComponent<Image>();
    auto& field = o->AddComponent<InputField>();
    field.SetContentType(InputContentType::IntegerNumber);
    // The label and the hint cover the field's whole rectangle, so the taps below must reach the
    // field through its children.
    GameObject* label = Element("Text", {100, 100}, {200, 60}, o);
    field.textComponent = &label->AddComponent<Text>();
    GameObject* hint = Element("Placeholder", {100, 100}, {200, 60}, o);
    field.placeholder = &hint->AddComponent<Text>();
    std::vector<std::string> ended;
    rm::Subscriptions listening;
    listening.Add(field.onEndEdit, [&](const std::string& s) { ended.push_back(s); });

    ui.TypeText("5");  // nothing focused: goes nowhere
    EXPECT_EQ(field.text(), "");

    Tap({150, 130});
    EXPECT_TRUE(field.isFocused());
    EXPECT_EQ(ui.focusedInputField(), &field);
    ui.TypeText("12a3");
    EXPECT_EQ(field.text(), "123");
    // The field copies its text to the label and hides the placeholder as soon as there is
    // something to show.
    EXPECT_EQ(field.textComponent->text(), "123");
    EXPECT_FALSE(field.placeholder->enabled());

    // Outside the field, which spans x 100..300 and y 100..160, so the press takes the focus away
    // and ends the edit with the text as it stands.
    Tap({400, 800});  // elsewhere
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"123"});

    // Focusing again keeps the old text: Backspace turns "123" into "12", and Submit reports that
    // as a second edit.
    Tap({150, 130});
    ui.Backspace();
    ui.Submit();
    EXPECT_EQ(ended, (std::vector<std::string>{"123", "12"}));
    EXPECT_EQ(ui.focusedInputField(), nullptr);
}

TEST(ImageTest, FillAmountIsClamped) {
    struct Case { float in, out; };
    const Case cases[] = {{0.3f, 0.3f}, {-0.5f, 0}, {1.5f, 1}, {0, 0}, {1, 1},
                          {std::numeric_limits<float>::quiet_NaN(), 0},
                          {std::numeric_limits<float>::infinity(), 1}};
    // NaN needs care: it compares false with both limits, so a plain clamp would let it through.
    // It has to come out as 0, while infinity is cut to 1.
    for (const Case& c : cases) {
        Image image;
        image.SetFillAmount(c.in);
        EXPECT_EQ(image.fillAmount(), c.out) << "set " << c.in;
    }
}

// Enter and Escape are seen by the frame that polls the UI next, and by that frame only; Enter
// also ends the focused field's edit at once.
TEST_F(UiTest, KeysLastOneFrameAndEnterEndsTheEdit) {
    GameObject* o = Element("Field", {100, 100}, {200, 60});
    o->AddComponent<Image>();
    auto& field = o->AddComponent<InputField>();
    std::vector<std::string> ended;
    rm::Subscriptions listening;
    listening.Add(field.onEndEdit, [&](const std::string& s) { ended.push_back(s); });
    Tap({150, 130});
    ui.TypeText("ok");

    // The edit ends inside this call, but the key itself becomes visible with the next Frame and
    // is gone after the one that follows.
    ui.PressKey(UIKey::Submit);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"ok"});
    EXPECT_FALSE(UISystem::GetKeyDown(UIKey::Submit));  // not before the next frame
    Frame();
    EXPECT_TRUE(UISystem::GetKeyDown(UIKey::Submit));
    EXPECT_FALSE(UISystem::GetKeyDown(UIKey::Cancel));
    Frame();
    EXPECT_FALSE(UISystem::GetKeyDown(UIKey::Submit));

    // Two keys pressed between the same frames are both kept; the second does not replace the
    // first.
    ui.PressKey(UIKey::Cancel);
    ui.PressKey(UIKey::Submit);  // with nothing focused: the key alone
    Frame();
    EXPECT_TRUE(ui.keyDown(UIKey::Cancel));
    EXPECT_TRUE(ui.keyDown(UIKey::Submit));
    // No field had the focus for this Submit, so the earlier "ok" remains the single ended edit.
    EXPECT_EQ(ended.size(), 1u);
    // Taken, a key is gone for the rest of the frame; the other stays.
    EXPECT_TRUE(UISystem::TakeKeyDown(UIKey::Cancel));
    // Taking a key clears it, so a second taker in the same frame gets false and one press cannot
    // be acted on twice.
    EXPECT_FALSE(UISystem::TakeKeyDown(UIKey::Cancel));
    EXPECT_FALSE(UISystem::GetKeyDown(UIKey::Cancel));
    EXPECT_TRUE(UISystem::GetKeyDown(UIKey::Submit));
}

}  // namespace
}  // namespace rm
