// The shared helpers that act on widgets and the camera.
#pragma once
#include <functional>

#include "platform/base/Math.h"

namespace fb {

class Button;
class Graphic;
class SkeletonAnimation;
class World;

namespace Extension {

// The animated press with the click sound.
void AnimateBtn(Button& button, std::function<void()> action);

// Sets the button's interactable flag; its child text (if any) goes to full opacity
// when interactable, else to `a` (0.5 greys it out).
void HideButton(Button& button, bool interactable, float a);

// Sets the colour of a text, an image or a figure; an absent one is ignored.
void ChangeColor(Graphic* graphic, float r, float g, float b, float a);
void ChangeColor(SkeletonAnimation* figure, float r, float g, float b, float a);

}  // namespace Extension

namespace MyUtils {

// The world point of the screen's top-right corner seen by the main camera.
Vec2 GetPosScreen(World& world);

}  // namespace MyUtils

}  // namespace fb
