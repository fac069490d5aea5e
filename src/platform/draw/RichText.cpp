/*
 * Splits marked-up text into runs of one colour in a single pass from left to right. parseRichText
 * gathers characters in a buffer and closes it into a run when an accepted tag is about to change
 * the colour stack, whose top colours the text that follows. stripRichText joins those same runs,
 * so both agree on what is a tag.
 */
#include "platform/draw/RichText.h"

#include "platform/draw/Paint.h"

namespace fb {

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr NamedColor kNamed[] = {
    {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},         {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},      {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
    {"orange", {1, 0.65f, 0, 1}},    {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
};

bool parseColorValue(std::string_view v, Color& out) {
    // A lone quote is its own front and back, so the size check keeps size() - 2 from wrapping.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') return parseHexColor(v.data(), static_cast<int>(v.size()), out);
    for (const auto& n : kNamed)
        if (n.name == v) { out = n.color; return true; }
    return false;
}

}  // namespace

std::vector<TextRun> parseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<Color> stack;
    std::string current;
    // Must run before the stack changes, since the run takes the colour on top at that moment.
    // Equal neighbours merge: "a<color=red></color>b" gives one run, "ab".
    auto flush = [&] {
        if (current.empty()) return;
        TextRun run{current, !stack.empty(), stack.empty() ? Color{} : stack.back()};
        if (!runs.empty() && runs.back().hasColor == run.hasColor && runs.back().color == run.color)
            runs.back().text += current;
        else
            runs.push_back(run);
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                Color c;
                if (tag.starts_with("color=") && parseColorValue(tag.substr(6), c)) {
                    flush();
                    stack.push_back(c);
                    i = close + 1;
                    continue;
                }
                if (tag == "/color" && !stack.empty()) {
                    flush();
                    stack.pop_back();
                    i = close + 1;
                    continue;
                }
            }
        }
        // A refused '<' is kept as text and the scan moves one character, so "<<color=red>x" still
        // finds its tag and gives a plain "<" and a red "x".
        current += text[i++];
    }
    // Text after an unclosed tag ends here and keeps that tag's colour.
    flush();
    return runs;
}

std::string stripRichText(std::string_view text) {
    std::string out;
    for (const TextRun& r : parseRichText(text)) out += r.text;
    return out;
}

}  // namespace fb
