/*
 * Builds overlay parts from one another: a layer holds boxes, and labels and buttons are boxes
 * with further components added. Each builder returns a reference to what it made, for the caller
 * to adjust, while the object itself belongs to the parent's world.
 */
#include "services/ads/sdk/OverlayUi.h"

#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

Object& overlayLayer(Object& owner, std::string_view name, int sortingOrder) {
    // A child with this name is reused as it is, and the sorting order passed in is then ignored.
    if (Object* found = owner.findChild(name)) return *found;
    Object& layer = owner.world().createObject(std::string(name), &owner);
    layer.addComponent<RectTransform>();
    layer.addComponent<Canvas>().sortingOrder = sortingOrder;
    return layer;
}

Object& overlayBox(Object& parent, std::string name, Rect r) {
    Object& o = createUiObject(parent.world(), std::move(name), &parent);
    auto* rt = o.getComponent<RectTransform>();
    // Anchor and pivot both sit at the top-left corner, so r.x and r.y are plain distances from
    // the parent's corner to the box's.
    rt->setAnchor({0, 0});
    rt->pivot = {0, 0};
    rt->anchoredPosition = {r.x, r.y};
    rt->sizeDelta = {r.w, r.h};
    return o;
}

Object& overlayFill(Object& parent, std::string name) {
    Object& o = createUiObject(parent.world(), std::move(name), &parent);
    o.getComponent<RectTransform>()->stretch();
    return o;
}

Text& overlayLabel(Object& parent, std::string text, float size, Rect r) {
    Text& t = overlayBox(parent, "Text", r).addComponent<Text>();
    t.text = std::move(text);
    t.fontSize = size;
    t.wrap = true;
    t.fit = TextFit::BestFit;
    return t;
}

Button& overlayButton(Object& parent, std::string name, std::string label, std::string skin, Rect r) {
    Object& o = overlayBox(parent, std::move(name), r);
    o.addComponent<UiImage>().sprite = std::move(skin);
    Button& b = o.addComponent<Button>();
    // The text size follows the height: a button 80 high gets a label of size 36.
    Text& t = overlayLabel(o, std::move(label), r.h * 0.45f, {0, 0, r.w, r.h});
    t.bold = true;
    t.outline = 2.0f;
    return b;
}

// Relies on overlayLabel() naming its object "Text"; the result is null when there is no such
// child.
Text* buttonLabel(Object& button) {
    Object* label = button.findChild("Text");
    return label ? label->getComponent<Text>() : nullptr;
}

}  // namespace fb
