// Small operations many screens and characters call: delayed calls, the animated
// button press, vector and trajectory formulas, text clean-up.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace fb {

class Object;
class Transform;

namespace Extension {

// While set, animated presses are ignored; the end of every animated press clears it.
inline bool isAnimateBtn = false;

// Runs `action` once after `time` seconds of game time as a routine of `owner` (it
// dies with the owner's object). An earlier pending call is not cancelled.
DelayedCall StartDelayMethod(Component& owner, float time, std::function<void()> action);

// The animated press: a quick squeeze of the object's scale in real time, then the
// action. `withClick` plays the click sound (the button form).
void AnimateBtn(Object& target, std::function<void()> action, bool withClick = false);

}  // namespace Extension

namespace MyUtils {

// The unit vector at `angle` degrees from the right direction, turning counter-clockwise.
Vec3 AngleToVector(float angle);

// The launch velocity that lobs a body from `start` to `target` (+ `offset` in x) at
// `angle` degrees under the world's gravity; zero when no direction exists.
Vec3 BallisticVel(Vec3 target, Vec3 start, float angle, float offset, float gravity = 9.81f);

// A routine that waits `time` seconds of game time, then runs the action.
Routine WaitForSecondsThenExecute(std::function<void()> action, float time);

}  // namespace MyUtils

namespace APIExtention {

// The text with every "\r" removed.
std::string CorrectString(std::string_view text);

}  // namespace APIExtention

}  // namespace fb
