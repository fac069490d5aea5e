/*
 * Adapts buttons, graphics, skeleton figures and the main camera to short calls. The button press
 * is passed on to the overload that takes the button's scene object.
 */
#include "core/util/WidgetUtilities.h"

#include "core/util/Utilities.h"
#include "platform/render/MainCamera.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/World.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace fb {

void Extension::AnimateBtn(Button& button, std::function<void()> action) {
    AnimateBtn(button.object(), std::move(action), true);
}

void Extension::HideButton(Button& button, bool interactable, float a) {
    button.interactable = interactable;
    // The button stays in place; a disabled one differs by its flag and its label's opacity.
    // Buttons without a text skip this step.
    if (Text* label = button.object().getComponentInChildren<Text>(true)) label->setAlpha(interactable ? 1.0f : a);
}

void Extension::ChangeColor(Graphic* graphic, float r, float g, float b, float a) {
    if (graphic) graphic->color = {r, g, b, a};
}

void Extension::ChangeColor(SkeletonAnimation* figure, float r, float g, float b, float a) {
    // A figure can exist without a skeleton, so both pointers are tested.
    if (figure && figure->skeleton()) figure->skeleton()->color = {r, g, b, a};
}

Vec2 MyUtils::GetPosScreen(World& world) { return mainCameraView(world).topRightWorld(); }

}  // namespace fb
