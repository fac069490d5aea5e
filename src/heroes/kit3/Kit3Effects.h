// Kit 3's own pieces: the look of its arrows, and the two groups that launch several at
// once (the fan and the barrage's burst).
#pragma once
#include "platform/base/Math.h"
#include "platform/render/Drawable.h"
#include "platform/scene/World.h"

namespace fb {

class PlayerControl;

// An arrow of light pointing along +x; `heavy` draws the recoil shot's thicker bolt.
class ArrowSprite : public Drawable {
public:
    Color tint{0.6f, 1.0f, 0.6f, 1.0f};  // the glow's hue
    float length = 0.9f;                 // units
    bool heavy = false;

    void draw(Painter& painter) override;
};

// The fan: each child arrow flies off along its own angle for `offsetMove`; then the
// children are detached and the group goes.
class Player3Skill1 : public Component {
public:
    float offsetMove = 7;  // units each arrow flies

    // Launches the children for `owner` (turned when the group is).
    void Launch(PlayerControl& owner);
};

// The barrage's burst: a projectile of `bullet` at every child point, along its angle for
// 8 units; then the group goes.
class Player3Skill5 : public Component {
public:
    const Template* bullet = nullptr;  // the burst projectile

    void Move(PlayerControl& owner, bool turned);
};

}  // namespace fb
