// How a text is laid out and coloured. Sizes are in the units of the space drawn in
// (canvas units for screen text, world units for world text).
#pragma once
#include "platform/base/Math.h"

namespace fb {

enum class Align { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 28.0f;  // font size
    bool bold = false;
    Color color = {1, 1, 1, 1};
    Align align = Align::Left;    // where the anchor point sits horizontally
    VAlign valign = VAlign::Top;  // and vertically, on the whole block
    float outline = 0.0f;         // outline thickness (0: none)
    Color outlineColor = {0, 0, 0, 1};
    Vec2 shadowOffset = {};       // drop shadow offset, down and right (zero: none)
    Color shadowColor = {0, 0, 0, 0.55f};
    float maxWidth = 0.0f;        // wrap lines at spaces beyond this width (0: never)
    float lineSpacing = 1.0f;     // multiple of the font's line height
    bool rich = true;             // honour <color=...> tags

    // A bold label with a dark outline and shadow, the usual game look.
    static TextStyle label(float size, Color color = {1, 1, 1, 1}) {
        TextStyle s;
        s.size = size;
        s.bold = true;
        s.color = color;
        s.outline = size * 0.08f;
        s.outlineColor = {0.08f, 0.06f, 0.1f, 1};
        s.shadowOffset = {0, size * 0.08f};
        return s;
    }
};

}  // namespace fb
