// Tween shorthands for widgets. Popups run in real time so they animate during a pause;
// the fades follow game time unless setRealTime() is added to the handle.
#pragma once
#include "platform/scene/Tween.h"

namespace fb {

class CanvasGroup;
class Graphic;
class RectTransform;
class WorldText;

TweenHandle fadeTo(Graphic& g, float alpha, float duration);
TweenHandle fadeTo(CanvasGroup& g, float alpha, float duration);
TweenHandle fadeTo(WorldText& t, float alpha, float duration);
TweenHandle moveAnchored(RectTransform& rt, Vec2 to, float duration);
// Scales a panel from 0 to 1 with an out-back ease in real time.
TweenHandle popIn(Object& panel, float duration = 0.3f);

}  // namespace fb
