// Breaks a (rich) text into lines of coloured pieces, measured in pixels.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/TextCache.h"
#include "platform/draw/TextStyle.h"

namespace fb {

struct TextLayout {
    struct Piece {
        std::string text;
        bool hasColor = false;  // false: the style's colour
        Color color = {};
        float x = 0.0f;         // from the line's left edge
        float width = 0.0f;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0.0f;
    };
    std::vector<Line> lines;
    float width = 0.0f;       // widest line
    float height = 0.0f;      // all lines
    float lineHeight = 0.0f;  // distance between line tops

    // `pixelSize` is the font size in pixels; `maxWidth` in pixels (0: no wrapping).
    static TextLayout build(TextCache& cache, std::string_view text, const TextStyle& style, int pixelSize,
                            float maxWidth);
};

}  // namespace fb
