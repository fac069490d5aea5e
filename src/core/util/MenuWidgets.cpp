/*
 * Creates menu widgets as child objects, each builder resting on a simpler one: a placed node
 * carries an image or a text, and a button is an image with a `Button` component and an optional
 * label child.
 */
#include "core/util/MenuWidgets.h"

#include "core/lang/TextLocalizer.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

Object& uiNode(Object& parent, std::string name, Vec2 centre, Vec2 size) {
    Object& o = createUiObject(parent.world(), std::move(name), &parent);
    auto* rt = o.getComponent<RectTransform>();
    rt->setAnchor({0, 0});
    // The position is measured from the anchor to the pivot, so the pivot must be the middle for
    // `centre` to be the centre.
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = centre;
    rt->sizeDelta = size;
    return o;
}

Object& uiFill(Object& parent, std::string name) {
    Object& o = createUiObject(parent.world(), std::move(name), &parent);
    o.getComponent<RectTransform>()->stretch();
    return o;
}

UiImage& uiImage(Object& parent, std::string name, Vec2 centre, Vec2 size, std::string sprite, Color color) {
    UiImage& img = uiNode(parent, std::move(name), centre, size).addComponent<UiImage>();
    img.sprite = std::move(sprite);
    img.color = color;
    return img;
}

Text& uiText(Object& parent, std::string name, Vec2 centre, Vec2 size, std::string text, float fontSize, Color color,
             Align align) {
    Text& t = uiNode(parent, std::move(name), centre, size).addComponent<Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    // The text's measures scale with the font: 50 gives a smallest fit of 25, an outline of 4 and
    // a shadow 4 down.
    t.minSize = fontSize * 0.5f;
    t.fit = TextFit::BestFit;
    t.bold = true;
    t.color = color;
    t.align = align;
    t.outline = fontSize * 0.08f;
    t.outlineColor = {0.08f, 0.06f, 0.1f, 1};
    t.shadowOffset = {0, fontSize * 0.08f};
    localizeIfKey(t);
    return t;
}

Button& uiButton(Object& parent, std::string name, Vec2 centre, Vec2 size, std::string skin, std::string label,
                 float fontSize) {
    UiImage& face = uiImage(parent, std::move(name), centre, size, std::move(skin));
    Button& b = face.object().addComponent<Button>();
    // A 200 by 60 button gets a 176 by 44 label centred at (100, 30).
    if (!label.empty()) uiText(face.object(), "Label", size * 0.5f, {size.x - 24, size.y - 16}, std::move(label), fontSize);
    return b;
}

Text* buttonLabel(Button& button) {
    // Finds the child by the name `uiButton` gives it, so both places must use the same name.
    Object* label = button.object().findChild("Label");
    return label ? label->getComponent<Text>() : nullptr;
}

}  // namespace fb
