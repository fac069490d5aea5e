// The more-games icons the local host serves: there are no image files, so each icon is
// a small recipe in content (content/moregames/icons/<name>.json), painted with the game's
// art and encoded to PNG bytes, which then travel the download path like any other body:
//
//   {"sprite": "portrait_Player3", "top": "#3a7bd5", "bottom": "#1c2f6e", "ring": "#ffd35a"}
//
// `sprite` is a name of the game's art (core/art/GameArt.h); `top` and `bottom` the
// background's gradient; `ring` the frame's colour.
#pragma once
#include <string>
#include <string_view>

namespace fb {

constexpr int kMoregameIconPixels = 128;  // the painted icons' width and height

// The PNG bytes of the icon `recipe` describes; empty (with `error`) for a recipe that is
// not one or names no sprite of the game.
std::string paintMoregameIcon(std::string_view recipe, std::string* error = nullptr);

}  // namespace fb
