/*
 * Edits UTF-8 text by whole code points while storing the caret as a byte offset. Incoming text
 * passes through cleanTypedText() first, so text_ holds valid UTF-8 only; prevBoundary() and
 * nextBoundary() rely on that when they step over continuation bytes to find the neighbouring code
 * point. Every edit leaves caret_ on such a boundary.
 */
#include "platform/ui/TextEdit.h"

namespace fb {

namespace {
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of a valid sequence starting at s[i], or 0.
size_t sequenceLength(std::string_view s, size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length; a stray continuation byte matches none of the
    // patterns and gives 0.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if (!isContinuation(static_cast<unsigned char>(s[i + k]))) return 0;
    // Overlong forms, surrogates and values beyond U+10FFFF.
    uint32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    // The smallest value allowed for each length, indexed by n. The bytes C1 BF decode to 0x7F,
    // below 0x80, so they are refused as overlong.
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}
}  // namespace

std::string cleanTypedText(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        size_t n = sequenceLength(s, i);
        if (n == 0) {
            // Skips one byte only, so valid text right after a bad byte survives: E2 41 loses E2
            // and keeps the "A".
            ++i;
            continue;
        }
        auto c = static_cast<unsigned char>(s[i]);
        // Tabs and line breaks are below 0x20, so they are dropped too.
        if (!(n == 1 && (c < 0x20 || c == 0x7F))) out.append(s.substr(i, n));
        i += n;
    }
    return out;
}

size_t utf8Length(std::string_view s) {
    size_t n = 0;
    for (char c : s)
        if (!isContinuation(static_cast<unsigned char>(c))) ++n;
    return n;
}

size_t TextEdit::caretIndex() const { return utf8Length(std::string_view(text_).substr(0, caret_)); }

size_t TextEdit::prevBoundary(size_t byte) const {
    if (byte == 0) return 0;
    --byte;
    while (byte > 0 && isContinuation(static_cast<unsigned char>(text_[byte]))) --byte;
    return byte;
}

size_t TextEdit::nextBoundary(size_t byte) const {
    if (byte >= text_.size()) return text_.size();
    ++byte;
    while (byte < text_.size() && isContinuation(static_cast<unsigned char>(text_[byte]))) ++byte;
    return byte;
}

void TextEdit::setLimit(size_t codePoints) {
    limit_ = codePoints;
    // Applies the new limit to the present text, which also sends the caret to the end. The view
    // refers to text_ itself; setText() builds its cleaned copy before assigning.
    setText(text_);
}

void TextEdit::setText(std::string_view utf8) {
    text_ = cleanTypedText(utf8);
    if (limit_ > 0 && length() > limit_) {
        size_t b = 0;
        for (size_t k = 0; k < limit_; ++k) b = nextBoundary(b);
        text_.resize(b);
    }
    caret_ = text_.size();
}

bool TextEdit::insert(std::string_view utf8) {
    std::string add = cleanTypedText(utf8);
    if (limit_ > 0) {
        // Text that is already full leaves no room, and the test keeps the unsigned subtraction
        // from wrapping.
        size_t room = limit_ > length() ? limit_ - length() : 0;
        size_t b = 0, k = 0;
        while (b < add.size() && k < room) {
            ++b;
            while (b < add.size() && isContinuation(static_cast<unsigned char>(add[b]))) ++b;
            ++k;
        }
        // Keeps the part that fits: with limit 5 and length 3, inserting "abc" adds "ab".
        add.resize(b);
    }
    if (add.empty()) return false;
    text_.insert(caret_, add);
    caret_ += add.size();
    return true;
}

bool TextEdit::backspace() {
    if (caret_ == 0) return false;
    size_t from = prevBoundary(caret_);
    text_.erase(from, caret_ - from);
    caret_ = from;
    return true;
}

bool TextEdit::deleteForward() {
    if (caret_ >= text_.size()) return false;
    text_.erase(caret_, nextBoundary(caret_) - caret_);
    return true;
}

void TextEdit::moveLeft() { caret_ = prevBoundary(caret_); }
void TextEdit::moveRight() { caret_ = nextBoundary(caret_); }

void TextEdit::setCaretIndex(size_t codePoints) {
    // Walks from the start because code points vary in byte length; an index past the end stops at
    // the end.
    caret_ = 0;
    for (size_t k = 0; k < codePoints && caret_ < text_.size(); ++k) caret_ = nextBoundary(caret_);
}

}  // namespace fb
