// A text in the world (damage numbers): drawn at the object's world position through the
// world camera, with its size in world units, in a sorting layer.
#pragma once
#include <string>

#include "platform/draw/TextStyle.h"
#include "platform/render/Drawable.h"

namespace fb {

class WorldText : public Drawable {
public:
    std::string text;
    TextStyle style = TextStyle::label(0.5f);  // size in world units
    Color color = {1, 1, 1, 1};
    std::string sortingLayer = "Effect";
    int order = 0;

    WorldText() { style.align = Align::Center, style.valign = VAlign::Middle; }
    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }
    void draw(Painter& painter) override;
};

}  // namespace fb
