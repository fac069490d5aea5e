// Tweens of a body's position. Every step goes through Rigidbody2D::movePosition, so a
// dash stops at a closed wall instead of passing it. The tween's target is the body
// itself (kill with world.tweens().kill(&body)), apart from its transform's tweens.
//
//   tweenBodyMoveX(body, flipped ? -6.0f : 6.0f, 0.28f).setRelative().setEase(Ease::Linear);
#pragma once
#include "platform/base/Math.h"
#include "platform/scene/Tween.h"

namespace fb {

class Rigidbody2D;

TweenHandle tweenBodyMove(Rigidbody2D& body, Vec2 to, float duration);
// The x only; the body keeps whatever y the simulation gives it.
TweenHandle tweenBodyMoveX(Rigidbody2D& body, float x, float duration);

}  // namespace fb
