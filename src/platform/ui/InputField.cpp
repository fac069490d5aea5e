/*
 * Feeds typed text and editing keys into the edit buffer, fires the change and end events, and
 * copies the buffer into the Text component in the late update. The focus gates both the typing
 * and the caret, and caretMoved_ is the moment the blink is counted from.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace fb {

void InputField::setText(std::string_view utf8, bool notify) {
    // A copy, because edit_ is about to change; comparing the results rather than the argument
    // means text cut back to what was there isn't reported.
    std::string before = edit_.text();
    edit_.setText(utf8);
    if (notify && edit_.text() != before) onValueChanged.invoke(edit_.text());
}

void InputField::setFocused(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    caretMoved_ = world().time().realTime;
    if (!focused) onEndEdit.invoke(edit_.text());
}

void InputField::changed() { onValueChanged.invoke(edit_.text()); }

void InputField::takeInput(Input& input) {
    if (!focused_) return;
    size_t caret = edit_.caretByte();
    bool edited = false;
    if (!input.text().empty()) edited |= edit_.insert(input.text());
    if (input.keyTyped(Key::Backspace)) edited |= edit_.backspace();
    if (input.keyTyped(Key::Delete)) edited |= edit_.deleteForward();
    if (input.keyTyped(Key::Left)) edit_.moveLeft();
    if (input.keyTyped(Key::Right)) edit_.moveRight();
    if (input.keyTyped(Key::Home)) edit_.home();
    if (input.keyTyped(Key::End)) edit_.end();
    if (edited) changed();
    if (edited || caret != edit_.caretByte()) caretMoved_ = world().time().realTime;
    // Comes last, so onEndEdit receives the text with this frame's typing in it.
    if (input.keyDown(Key::Enter) || input.keyDown(Key::Escape)) setFocused(false);
}

bool InputField::caretVisible() const {
    if (!focused_ || caretBlink <= 0) return focused_;
    double t = world().time().realTime - caretMoved_;
    // With caretBlink 0.5 a cycle takes 1 s: the caret shows at 0.3 s, is hidden at 0.7 s and
    // shows again at 1.2 s.
    return std::fmod(t, 2.0 * caretBlink) < caretBlink;
}

void InputField::onLateUpdate() {
    Selectable::onLateUpdate();
    if (Text* t = textComponent.get()) {
        t->text = edit_.text();
        t->rich = false;
        if (!caret_) {
            Object& c = createUiObject(world(), "Caret", &t->object());
            c.getComponent<RectTransform>()->stretch();
            c.addComponent<InputCaret>().field = this;
            caret_ = c;
        }
    }
    if (Object* p = placeholder.get()) p->setActive(edit_.text().empty());
}

}  // namespace fb
