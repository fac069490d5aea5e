// How the level's camera frames the fight at 1280×720: close enough that a character is
// about a fifth of the screen's height, the ground line held above the move pad and the
// bottom of the button arc, and the arena's walls kept inside the clear part of the screen
// (the right wall left of the attack, dash and skill arc), so no fighter at a wall stands
// under an on-screen control.
#pragma once
#include "platform/base/Math.h"

namespace fb {

class CameraRig;
class Object;

struct LevelFraming {
    // Share of the default view's height shown (6.75 units above the centre at the default
    // field of view, 4.5 here): characters stand about 150 pixels tall.
    static constexpr float kViewScale = 2.0f / 3.0f;
    // Where the arena's walls may meet the screen, as shares of its width in from each
    // edge: the right one stays left of the button arc (its leftmost button at the
    // characters' height starts at x 866 of 1280).
    static constexpr float kLeftInset = 0.04f, kRightInset = 0.35f;
    // The ground's top sits this share of the screen's height above its bottom (at canvas
    // y 530, above the move pad's top at 555), unless the hero leaps high.
    static constexpr float kGroundInset = 190.0f / 720.0f;
    // The camera looks this far right of the hero's feet: the hero stands left of the
    // middle, so enemies on the right stay clear of the arc too.
    static constexpr float kLookAhead = 1.5f;
};

// Sets the rig's scale and insets and holds the ground line with a bottom bound at
// `groundTop` (nothing bounds the top).
void frameLevelCamera(CameraRig& rig, float groundTop);
// Makes the rig look at the hero's feet plus the look-ahead, whichever point it follows
// on the hero (`followed`, a child of `hero` or the hero itself).
void lookAtHero(CameraRig& rig, const Object& hero, const Object& followed);

}  // namespace fb
