// A one-line text field. Pressing it gives it the focus; while focused it takes the
// frame's typed text and the editing keys (Backspace, Delete, Left, Right, Home, End;
// Enter or Escape ends the edit) and shows a blinking caret.
#pragma once
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TextEdit.h"

namespace fb {

class Input;
class Text;

class InputField : public Selectable {
public:
    Ref<Text> textComponent;  // shows the text
    Ref<Object> placeholder;  // shown while the text is empty
    Color caretColor = {1, 1, 1, 1};
    float caretWidth = 2.0f;
    float caretBlink = 0.5f;  // seconds per blink phase (real time)

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return edit_.text(); }
    // Sets the text (cut to the limit); listeners hear of a change unless `notify` is false.
    void setText(std::string_view utf8, bool notify = true);
    void setCharacterLimit(size_t codePoints) { edit_.setLimit(codePoints); }
    const TextEdit& edit() const { return edit_; }

    bool focused() const { return focused_; }
    // Called by the event system; losing the focus ends the edit.
    void setFocused(bool focused);
    // Applies the frame's typing (the event system calls it while focused).
    void takeInput(Input& input);
    // Focused and in the visible phase of the blink (which restarts when the caret moves).
    bool caretVisible() const;

    void onLateUpdate() override;

private:
    void changed();
    TextEdit edit_;
    bool focused_ = false;
    double caretMoved_ = 0.0;  // real time of the last caret move
    Ref<Object> caret_;        // the caret object under the text
};

// The blinking caret of an InputField, drawn over its text (added by the field).
class InputCaret : public Graphic {
public:
    Ref<InputField> field;
    InputCaret() { raycastTarget = false; }
    void draw(Painter& painter) override;
};

}  // namespace fb
