// Building blocks of the menu screens: widgets placed by centre and size inside their
// parent's rect (canvas units, y down), in the game's panel and button skins.
#pragma once
#include <string>

#include "platform/base/Math.h"
#include "platform/draw/TextStyle.h"

namespace fb {

class Button;
class Object;
class Text;
class UiImage;

// Colours the menu's texts share.
namespace MenuColors {
inline constexpr Color gold = {1.0f, 0.86f, 0.42f, 1};
inline constexpr Color cream = {1.0f, 0.96f, 0.86f, 1};
inline constexpr Color ink = {0.22f, 0.13f, 0.06f, 1};
inline constexpr Color dim = {0, 0, 0, 0.62f};
}  // namespace MenuColors

// An empty widget centred at `centre` (from the parent's top-left) of `size`.
Object& uiNode(Object& parent, std::string name, Vec2 centre, Vec2 size);
// A widget stretched over its whole parent.
Object& uiFill(Object& parent, std::string name);
// A picture; an empty sprite draws a plain rectangle in `color`.
UiImage& uiImage(Object& parent, std::string name, Vec2 centre, Vec2 size, std::string sprite,
                 Color color = {1, 1, 1, 1});
// A bold outlined label (the game's text look) that shrinks to fit its rect. A text
// written "@key" is the key's text in the current language, relabelled when it changes.
Text& uiText(Object& parent, std::string name, Vec2 centre, Vec2 size, std::string text, float fontSize,
             Color color = MenuColors::cream, Align align = Align::Center);
// A button on a skin ("button_green" ...) with a centred label (none when empty; "@key" as above).
Button& uiButton(Object& parent, std::string name, Vec2 centre, Vec2 size, std::string skin, std::string label,
                 float fontSize = 32.0f);
// The label of a button made by uiButton (null when it has none).
Text* buttonLabel(Button& button);

}  // namespace fb
