// Small builders for the overlays of the ads and consent services: a canvas of their own
// under the service's object, boxes placed by their top-left corner, labels and buttons.
#pragma once
#include <string>
#include <string_view>

#include "platform/draw/Rect.h"
#include "platform/scene/Object.h"

namespace fb {

class Button;
class Text;

// The child canvas `name` of `owner` at `sortingOrder`, made on first use.
Object& overlayLayer(Object& owner, std::string_view name, int sortingOrder);
// A UI object at `r` (top-left corner and size, in the parent's units).
Object& overlayBox(Object& parent, std::string name, Rect r);
// A UI object stretched over its parent.
Object& overlayFill(Object& parent, std::string name);
Text& overlayLabel(Object& parent, std::string text, float size, Rect r);
// A button with a sprite skin ("button_green" ...) and a bold label.
Button& overlayButton(Object& parent, std::string name, std::string label, std::string skin, Rect r);
// The label of a button made by overlayButton.
Text* buttonLabel(Object& button);

}  // namespace fb
