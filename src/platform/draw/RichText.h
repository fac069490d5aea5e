// The game's rich text: runs of colour set by <color=#RRGGBBAA> ... </color> tags
// (also #RRGGBB and a few colour names). Tags nest; anything else is literal text.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace fb {

struct TextRun {
    std::string text;
    bool hasColor = false;  // false: drawn in the style's colour
    Color color = {};
};

std::vector<TextRun> parseRichText(std::string_view text);
// The text without its tags.
std::string stripRichText(std::string_view text);

}  // namespace fb
