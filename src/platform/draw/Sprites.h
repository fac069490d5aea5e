// Named sprites: pictures drawn with the vector kit into a rectangle, with a tint. The
// engine keeps the registry only; the game adds its own pictures at start-up.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/Painter.h"

namespace fb {

using SpriteFn = void (*)(Painter& painter, const Rect& rect, Color tint);

class Sprites {
public:
    // Draws a sprite; false (and nothing drawn) for an unknown name.
    static bool draw(std::string_view name, Painter& painter, const Rect& rect, Color tint = {1, 1, 1, 1});
    static bool has(std::string_view name);
    // Every name, in the order added.
    static const std::vector<std::string>& names();
    // Adds a sprite; a name already taken keeps its first painter.
    static void add(const char* name, SpriteFn fn);
};

}  // namespace fb
