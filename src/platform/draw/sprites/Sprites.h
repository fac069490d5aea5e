// Named procedural sprites: every picture of the game drawn with the vector kit into a
// rectangle, with a tint. Icons keep their aspect (centred in the rectangle); skins and
// backgrounds stretch to fill it.
//
// Names: "coin", "gem", "star_filled", "star_empty", "lock", "heart",
// "portrait_Player1".."portrait_Player5",
// "item_<family>_<type>" (family sword|hammer|bow|spear|dagger, type weapon|armor|crystal;
// the tint colours the accents, see rarityTint), "frame_normal", "frame_rare",
// "frame_legendary", "booster_0".."booster_5", "button_green|blue|orange|red|grey",
// "panel_parchment", "panel_steel", "ribbon_title", "bg_menu", "bg_map_page", "bg_sky",
// "bg_mountains", "bg_trees", "bg_ruins", "ground_tile" (the parallax layers tile
// horizontally: draw them side by side).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/Painter.h"

namespace fb {

enum class Rarity { Normal, Rare, Legendary };
// The accent colour of a rarity (white-grey, blue, gold), a good item-icon tint.
Color rarityTint(Rarity rarity);

using SpriteFn = void (*)(Painter& painter, const Rect& rect, Color tint);

class Sprites {
public:
    // Draws a sprite; false (and nothing drawn) for an unknown name.
    static bool draw(std::string_view name, Painter& painter, const Rect& rect, Color tint = {1, 1, 1, 1});
    static bool has(std::string_view name);
    static const std::vector<std::string>& names();
};

}  // namespace fb
