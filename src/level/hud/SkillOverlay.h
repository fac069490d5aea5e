// Draws the skill HUD pieces the hero's kit shows (heroes/kit/SkillHud): the dark
// overlays dim the background and the ground behind the fighters, the attack buff glows
// round the hero's portrait.
#pragma once
#include "platform/render/Drawable.h"

namespace fb {

class SkillOverlay : public Drawable {
public:
    float darkAlpha = 0.5f;  // how much the dark overlays dim the stage

    void draw(Painter& p) override;
};

}  // namespace fb
