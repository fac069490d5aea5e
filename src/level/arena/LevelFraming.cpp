/*
 * Applies the level's framing constants to a camera rig and aims it at the hero.
 */
#include "level/arena/LevelFraming.h"

#include "platform/camera/CameraRig.h"
#include "platform/scene/Object.h"

namespace fb {

namespace {
constexpr float kNoTop = 1e6f;  // the view may rise as high as the hero leaps
}  // namespace

void frameLevelCamera(CameraRig& rig, float groundTop) {
    rig.setViewScale(LevelFraming::kViewScale);
    rig.setInsets(LevelFraming::kLeftInset, LevelFraming::kRightInset, LevelFraming::kGroundInset, 0.0f);
    rig.setVerticalBounds(groundTop, kNoTop);
}

void lookAtHero(CameraRig& rig, const Object& hero, const Object& followed) {
    const float above = followed.transform().position().y - hero.transform().position().y;
    // Negating the height cancels it: a followed point 1.2 above the hero gives an offset of -1.2,
    // which lands on the hero's own y.
    rig.setTargetOffset({LevelFraming::kLookAhead, -above});
    rig.resetMovement();
}

}  // namespace fb
