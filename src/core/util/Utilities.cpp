/*
 * Small helpers that share no state except `isAnimateBtn`, which blocks animated presses: delayed
 * actions, a scale animation that ends in an action, launch vectors and text clean-up.
 */
#include "core/util/Utilities.h"

#include <cmath>

#include "core/sound/SoundManager.h"
#include "platform/scene/World.h"

namespace fb {

DelayedCall Extension::StartDelayMethod(Component& owner, float time, std::function<void()> action) {
    return owner.invoke(time, std::move(action));
}

void Extension::AnimateBtn(Object& target, std::function<void()> action, bool withClick) {
    Transform* tr = &target.transform();
    Tweens& tweens = target.world().tweens();
    // A press during the target's own squeeze is dropped entirely, with no sound and no action.
    if (tweens.isTweening(tr) || isAnimateBtn) return;
    if (withClick)
        if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
    tweens.kill(tr);
    tr->setLocalScale({1, 1});
    // Two yoyo loops go from 1 to 0.9 and back, 0.06 seconds in all.
    tweens.scale(*tr, {0.9f, 0.9f}, 0.03f)
        .setEase(Ease::Linear)
        .setLoops(2, LoopType::Yoyo)
        .setRealTime()
        .onComplete([action = std::move(action)] {
            if (action) action();
            isAnimateBtn = false;
        });
}

Vec3 MyUtils::AngleToVector(float angle) {
    float r = angle * kDegToRad;
    return {std::cos(r), std::sin(r), 0.0f};
}

Vec3 MyUtils::BallisticVel(Vec3 target, Vec3 start, float angle, float offset, float gravity) {
    float dx = target.x + offset - start.x;
    float dz = target.z - start.z;
    float h = target.y - start.y;
    float d = std::sqrt(dx * dx + dz * dz);
    float a = angle * kDegToRad;
    Vec3 dir{dx, d * std::tan(a), dz};
    float m = dir.length();
    // Written as a negated test so that NaN is rejected as well as a length near zero, which could
    // not be divided by.
    if (!(m > 0.00001f)) return {};
    // For a level target 10 away at 45 degrees this is 10 * 9.81 / 1 = 98.1, a speed of about 9.9.
    float v2 = (d + h / std::tan(a)) * gravity / std::sin(2.0f * a);
    // A target the angle cannot reach gives no real speed; throw nothing rather than NaN.
    if (!(v2 > 0.0f)) return {};
    return dir / m * std::sqrt(v2);
}

Routine MyUtils::WaitForSecondsThenExecute(std::function<void()> action, float time) {
    // `action` is a by-value parameter, so the coroutine keeps its own copy across the wait.
    co_await WaitSeconds{time};
    if (action) action();
}

std::string APIExtention::CorrectString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r') out.push_back(c);
    return out;
}

}  // namespace fb
