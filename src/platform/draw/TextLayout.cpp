/*
 * Lays text out in two passes. The first cuts the coloured runs into words and places them
 * greedily on lines, joining neighbours of equal colour into one piece. The second trims line ends
 * and measures the joined pieces to set the final positions and widths. All measuring goes through
 * the TextCache, so its font state decides the result.
 */
#include "platform/draw/TextLayout.h"

#include <algorithm>

#include "platform/draw/RichText.h"

namespace fb {

namespace {

struct Word {
    std::string text;  // with its trailing spaces
    bool hasColor;
    Color color;
    bool lineBreak;  // a forced break follows
};

// Splits runs into words (at spaces) and forced breaks (at '\n').
std::vector<Word> splitWords(const std::vector<TextRun>& runs) {
    std::vector<Word> words;
    for (const TextRun& run : runs) {
        std::string cur;
        auto push = [&](bool brk) {
            if (!cur.empty() || brk) words.push_back({cur, run.hasColor, run.color, brk});
            cur.clear();
        };
        for (size_t i = 0; i < run.text.size(); ++i) {
            char ch = run.text[i];
            // Pushed even when cur is empty, so consecutive newlines give blank lines.
            if (ch == '\n') { push(true); continue; }
            cur += ch;
            // Cuts after the last space of a group: "a  b" becomes "a  " and "b". Spaces thus stay
            // with the word before them and no line starts with a space left over from wrapping.
            if (ch == ' ' && (i + 1 >= run.text.size() || run.text[i + 1] != ' ')) push(false);
        }
        push(false);
    }
    return words;
}

}  // namespace

TextLayout TextLayout::build(TextCache& cache, std::string_view text, const TextStyle& style, int pixelSize,
                             float maxWidth) {
    TextLayout out;
    std::vector<TextRun> runs = style.rich ? parseRichText(text) : std::vector<TextRun>{{std::string(text)}};
    out.lineHeight = cache.lineHeight(pixelSize, style.bold) * style.lineSpacing;
    // There is at least one line from here on, so lines.back() is valid and empty text still has
    // the height of one line.
    out.lines.emplace_back();

    auto measure = [&](const std::string& s) { return cache.measure(s, pixelSize, style.bold).x; };
    auto append = [&](Line& line, const Word& w) {
        if (!line.pieces.empty() && line.pieces.back().hasColor == w.hasColor && line.pieces.back().color == w.color)
            line.pieces.back().text += w.text;
        else
            line.pieces.push_back({w.text, w.hasColor, w.color});
    };
    float lineWidth = 0.0f;  // running estimate while wrapping
    for (const Word& w : splitWords(runs)) {
        float ww = measure(w.text);
        // The lineWidth > 0 test keeps a word wider than maxWidth on the current empty line, where
        // it overflows, instead of adding a blank line before it. Trailing spaces count here: with
        // maxWidth 100 and lineWidth 60, a word of 45 wraps even if 6 of that is its space.
        if (maxWidth > 0 && lineWidth > 0 && lineWidth + ww > maxWidth) {
            out.lines.emplace_back();
            lineWidth = 0;
        }
        if (!w.text.empty()) {
            append(out.lines.back(), w);
            lineWidth += ww;
        }
        if (w.lineBreak) {
            out.lines.emplace_back();
            lineWidth = 0;
        }
    }
    // Measure merged pieces once, so kerning inside a piece is right.
    for (Line& line : out.lines) {
        if (!line.pieces.empty()) {  // trailing spaces do not count for alignment
            std::string& last = line.pieces.back().text;
            while (!last.empty() && last.back() == ' ') last.pop_back();
        }
        float x = 0;
        for (Piece& p : line.pieces) {
            p.x = x;
            p.width = measure(p.text);
            x += p.width;
        }
        line.width = x;
        out.width = std::max(out.width, x);
    }
    out.height = out.lineHeight * out.lines.size();
    return out;
}

}  // namespace fb
