/*
 * Adds up the shot's age and measures its sideways gap to the camera each frame; the first limit
 * reached recycles it.
 */
#include "enemies/projectiles/ShotLifetime.h"

#include <cmath>

#include "platform/camera/CameraRig.h"
#include "platform/render/MainCamera.h"
#include "platform/scene/World.h"

namespace fb {

void ShotLifetime::onUpdate() {
    age_ += world().time().deltaTime;
    const CameraRig* cam = findMainCamera(world());
    // Without a camera the gap is measured from x = 0.
    const float gap = std::fabs(transform().position().x - (cam ? cam->position().x : 0.0f));
    if (age_ >= maxSeconds || gap > maxGapX) world().pool().recycle(object());
}

}  // namespace fb
