// The floating health bar over a hostile hero copy: a dark back and a fill that drains
// towards the bar's own left end. It is a child of the copy, so the copy's flip would
// mirror it; the copy sets the bar's horizontal scale to -1 while flipped so that it
// reads the same way whichever side the copy faces.
#pragma once
#include "platform/render/Drawable.h"

namespace fb {

class CopyHealthBar : public Drawable {
public:
    float fill = 1.0f;               // 0..1: currentHP / hp
    Vec2 size{1.0f, 0.12f};          // world units
    Color back{0.08f, 0.06f, 0.12f, 0.85f};
    Color front{0.75f, 0.2f, 0.85f, 1.0f};  // violet: a hero's bar, not an enemy's red

    // Whether the fill drains towards the world's left, as a bar should read.
    bool readsLeftToRight() const;
    void draw(Painter& painter) override;
};

}  // namespace fb
