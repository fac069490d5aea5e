// The small health bar over an enemy: a dark back and a fill that drains from one end.
// It sits on the enemy's `parentHeal` point and draws in world space.
#pragma once
#include "platform/render/Drawable.h"

namespace fb {

class EnemyHealthBar : public Drawable {
public:
    float fill = 1.0f;               // 0..1
    Vec2 size{1.0f, 0.12f};          // world units
    Color back{0.1f, 0.05f, 0.05f, 0.85f};
    Color front{0.9f, 0.15f, 0.1f, 1.0f};

    void draw(Painter& painter) override;
};

}  // namespace fb
