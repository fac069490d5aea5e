/*
 * Checks text entry at two levels: first a bare edit buffer, whose caret counts code points while
 * its storage counts bytes, then a field on a canvas driven by simulated input frames. The fixture
 * joins the field to a label, a placeholder and two recorders of its callbacks. A test taps to
 * give focus, feeds text or keys one frame at a time, and then compares the text, the recorded
 * callbacks and the input's capture state.
 */
#include "UiFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace fb::test {

TEST(TextEditTest, MultiByteEditingMovesByCodePoints) {
    TextEdit e;
    EXPECT_TRUE(e.insert("h\xc3\xa9llo"));  // "héllo"
    EXPECT_EQ(e.length(), 5u);
    e.moveLeft();
    e.moveLeft();
    e.moveLeft();  // between "hé" and "llo"
    EXPECT_EQ(e.caretIndex(), 2u);
    EXPECT_TRUE(e.backspace());  // removes both bytes of "é"
    EXPECT_EQ(e.text(), "hllo");
    EXPECT_TRUE(e.insert("\xe2\x82\xac\xf0\x9f\x97\xa1"));  // "€" and a four-byte dagger
    EXPECT_EQ(e.text(), "h\xe2\x82\xac\xf0\x9f\x97\xa1llo");
    // The caret stood at 1 after the backspace and two characters went in, so it is at 3, although
    // the insert added 3 + 4 = 7 bytes.
    EXPECT_EQ(e.caretIndex(), 3u);
    EXPECT_TRUE(e.backspace());
    EXPECT_EQ(e.text(), "h\xe2\x82\xacllo");
    e.home();
    EXPECT_TRUE(e.deleteForward());
    EXPECT_EQ(e.text(), "\xe2\x82\xacllo");
    e.moveRight();
    // One step to the right passes the whole euro sign: one code point for the caret, three bytes
    // for the byte offset.
    EXPECT_EQ(e.caretByte(), 3u);
    e.end();
    EXPECT_FALSE(e.deleteForward());
}

TEST(TextEditTest, TypedTextIsCleanedAndLimited) {
    TextEdit e;
    e.setLimit(4);
    // The literal is split before `b` because a hex escape takes in all hex digits that follow it,
    // and `b` is one. With the limit at 4, a, b and the two multi-byte characters fill the text
    // and "xyz" finds no room, yet the call returns true because part of the input went in.
    EXPECT_TRUE(e.insert("a\x01\xff\xc3" "b\n\xc3\xa9\xe4\xb8\xad" "xyz"));  // control, stray and cut bytes dropped
    EXPECT_EQ(e.text(), "ab\xc3\xa9\xe4\xb8\xad");
    EXPECT_FALSE(e.insert("q"));  // full
    e.setText("\xed\xa0\x80" "abcdef");  // a UTF-16 surrogate is not valid UTF-8
    EXPECT_EQ(e.text(), "abcd");
    EXPECT_EQ(utf8Length("\xc3\xa9\xe2\x82\xac"), 2u);
}

class InputFieldTest : public UiFixture {
protected:
    InputFieldTest() {
        // The field covers x 400 to 880 and y 300 to 380, so a tap at (500, 340) hits it and one
        // at (10, 10) misses.
        Object& o = panel("code", {400, 300, 480, 80});
        field = &o.addComponent<InputField>();
        Object& label = createUiObject(world, "text", &o);
        label.getComponent<RectTransform>()->stretch();
        field->textComponent = &label.addComponent<Text>();
        Object& hint = createUiObject(world, "placeholder", &o);
        field->placeholder = hint;
        field->setCharacterLimit(8);
        field->onValueChanged.add([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.add([this](const std::string& s) { ended.push_back(s); });
    }
    InputField* field = nullptr;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, PressFocusesThenTypingEditsAndEnterEnds) {
    frame([](Input& in) { in.addText("x"); });  // not focused yet: ignored
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->placeholder->activeSelf());
    tap({500, 340});
    ASSERT_TRUE(field->focused());
    EXPECT_TRUE(input.textCapture());  // typing "j" does not attack
    frame([](Input& in) { in.addText("gi\xe1\xbb\x9d"); });  // "giờ"
    frame([](Input& in) { in.pressKey(Key::Backspace); });
    frame([](Input& in) { in.pressKey(Key::Backspace, true); });  // held: auto-repeat deletes again
    frame([](Input& in) { in.addText("ft"); });
    EXPECT_EQ(field->text(), "gft");
    EXPECT_EQ(field->textComponent->text, "gft");
    EXPECT_FALSE(field->placeholder->activeSelf());
    // One entry per edit: the text typed before focus left none, and the first Backspace took the
    // three-byte last letter in a single step.
    EXPECT_EQ(changes, (std::vector<std::string>{"gi\xe1\xbb\x9d", "gi", "g", "gft"}));
    EXPECT_EQ(field->edit().caretIndex(), 3u);
    frame([](Input& in) {
        in.releaseKey(Key::Backspace);
        in.pressKey(Key::Enter);
    });
    EXPECT_FALSE(field->focused());
    EXPECT_FALSE(input.textCapture());
    EXPECT_EQ(ended, (std::vector<std::string>{"gft"}));
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEdit) {
    tap({500, 340});
    ASSERT_TRUE(field->focused());
    tap({10, 10});
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(ended.size(), 1u);
}

}  // namespace fb::test
