// The editing model of a text field: UTF-8 text with a caret between code points and an
// optional length limit in code points. Typed text is cleaned of invalid UTF-8 and
// control characters.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace fb {

// Valid UTF-8 only (bad bytes dropped), without control characters.
std::string cleanTypedText(std::string_view utf8);
size_t utf8Length(std::string_view utf8);

class TextEdit {
public:
    const std::string& text() const { return text_; }
    size_t caretByte() const { return caret_; }
    size_t caretIndex() const;  // code points before the caret
    size_t length() const { return utf8Length(text_); }

    // 0: no limit.
    void setLimit(size_t codePoints);
    size_t limit() const { return limit_; }
    // Replaces the text (cleaned and cut to the limit); the caret goes to the end.
    void setText(std::string_view utf8);

    // Each returns true when the text changed.
    bool insert(std::string_view utf8);
    bool backspace();      // removes the code point before the caret
    bool deleteForward();  // removes the code point after it

    void moveLeft();
    void moveRight();
    void home() { caret_ = 0; }
    void end() { caret_ = text_.size(); }
    void setCaretIndex(size_t codePoints);

private:
    size_t prevBoundary(size_t byte) const;
    size_t nextBoundary(size_t byte) const;

    std::string text_;
    size_t caret_ = 0;  // byte offset, always on a code point boundary
    size_t limit_ = 0;
};

}  // namespace fb
