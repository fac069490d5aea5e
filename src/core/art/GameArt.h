// The game's procedural sprites, drawn with the vector kit into a rectangle, with a tint.
// Icons keep their aspect (centred in the rectangle); skins and backgrounds stretch to
// fill it. Draw them by name through `Sprites` once `installGameArt()` has run.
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
#include "platform/draw/SortingLayers.h"
#include "platform/draw/Sprites.h"

namespace fb {

// Adds every sprite of the game to `Sprites` (once; later calls do nothing) and the
// game's sorting layers to `SortingLayers::global()`. The app and every test or tool that
// draws the game's pictures call it first.
void installGameArt();

// Adds the game's sorting layers: "Background" -100, "Land" 10, "Enemy" 20, "Boss" 25,
// "Player" 30, "Effect" 40 (the engine has "Default" 0 and "UI" 100).
void addGameSortingLayers(SortingLayers& layers);

enum class Rarity { Normal, Rare, Legendary };
// The accent colour of a rarity (white-grey, blue, gold), a good item-icon tint.
Color rarityTint(Rarity rarity);

}  // namespace fb
