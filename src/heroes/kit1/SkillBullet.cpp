/*
 * Flies a skill projectile by tweens and returns it to the pool when its flight ends or it meets
 * land or, unless canTrigger is set, an enemy. MoveX chains equal steps until the shot is too far
 * from the camera, while Move makes a single angled one. Tweens are killed before a new flight and
 * on the way out, because their callbacks hold a bare `this`.
 */
#include "heroes/kit1/SkillBullet.h"

#include <cmath>

#include "core/layers/LayerNames.h"
#include "platform/camera/CameraRig.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/MainCamera.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace fb {

Vec2 SkillBullet::cameraPosition() const {
    CameraRig* rig = findMainCamera(world());
    // Without a camera, distances are measured from the world's origin.
    return rig ? rig->position() : Vec2{};
}

void SkillBullet::MoveX(int sign, float maxDistance) {
    world().tweens().kill(&transform());
    stepX(sign, maxDistance);
}

void SkillBullet::stepX(int sign, float maxDistance) {
    world()
        .tweens()
        .move(transform(), {distance * static_cast<float>(sign), 0}, timeMove)
        .setRelative()
        .setEase(moveType)
        .onComplete([this, sign, maxDistance] {
            // Tested only between steps, so a shot can overshoot: with a step of 2, a limit of 8
            // and a camera at 0, one at 7.5 still flies to 9.5.
            if (std::abs(transform().position().x - cameraPosition().x) <= maxDistance) stepX(sign, maxDistance);
            else Recycle();
        });
}

void SkillBullet::Move(int sign, float angle, float length) {
    const float a = angle * kDegToRad;
    const Vec2 dir{std::cos(a) * static_cast<float>(sign), std::sin(a)};
    dirTemp_ = {dir.x, -dir.y};
    world().tweens().kill(&transform());
    world().tweens().move(transform(), dir * length, timeMove).setRelative().setEase(moveType).onComplete([this] {
        Recycle();
    });
}

void SkillBullet::Recycle() {
    world().tweens().kill(&transform());
    isTrigger_ = false;
    world().pool().recycle(object());
}

void SkillBullet::onTriggerBegin(Collider& other) {
    if (!object().activeSelf()) return;
    const int layer = other.layer();
    if (layer == kLayerEnemy || layer == kLayerBoss) {
        // One burst per flight, even when canTrigger lets the shot fly on through further enemies.
        if (isTrigger_) return;
        isTrigger_ = true;
        if (boomb) world().pool().spawn(*boomb, {other.transform().position().x, posYSpawnEffect});
        if (!canTrigger) Recycle();
        return;
    }
    if (other.object().compareTag("Land")) Recycle();
}

void SkillBullet::onDeactivated() {
    world().tweens().kill(&transform());
    isTrigger_ = false;
}

}  // namespace fb
