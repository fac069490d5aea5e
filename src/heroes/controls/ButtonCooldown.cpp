/*
 * Keeps two views of one cooldown in step: the overlay's fill and the seconds shown as text.
 * StartCoolDown sets both, UpdateMe1 drains them by the frame time, and ClearCoolDown hides them
 * once the fill reaches zero. Both widgets may be absent.
 */
#include "heroes/controls/ButtonCooldown.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace fb {

const std::string& ButtonCooldown::controlName() const { return btnSkill.empty() ? object().name() : btnSkill; }

void ButtonCooldown::InitButton(bool isLock, std::string_view imgBtn) {
    Input& in = Input::global();
    if (!imgBtn.empty()) in.setButtonPictures(controlName(), std::string(imgBtn), std::string(imgBtn));
    in.setButtonEnabled(controlName(), !isLock);
    ClearCoolDown();
}

void ButtonCooldown::ClearCoolDown() {
    isCoolDown = false;
    if (UiImage* img = imgCoolDown.get()) img->object().setActive(false);
    if (Text* t = txtCoolDown.get()) t->object().setActive(false);
}

void ButtonCooldown::showSecondsLeft() {
    Text* t = txtCoolDown.get();
    if (!t) return;
    t->object().setActive(true);
    // Rounds up, so 2.1 seconds left reads 3 and the text does not reach 0 while time remains.
    t->text = std::to_string(static_cast<int>(std::ceil(std::max(timeCoolDown, 0.0f))));
}

void ButtonCooldown::StartCoolDown(float valueTime) {
    isCoolDown = true;
    timeCoolDown = valueTime;
    // A time of 4 drains 0.25 per second. Zero or less would break the division, so a huge rate
    // empties the fill on the next tick instead.
    step = valueTime > 0 ? 1.0f / valueTime : 1e9f;
    if (UiImage* img = imgCoolDown.get()) {
        img->fill = FillMethod::Radial;
        img->fillAmount = 1.0f;
        img->object().setActive(true);
    }
    showSecondsLeft();
}

void ButtonCooldown::UpdateMe1() {
    if (!isCoolDown) return;
    const float dt = world().time().deltaTime;
    timeCoolDown -= dt;
    float fill = 1.0f;
    // With an overlay, its own fillAmount is the counter that ends the cooldown, so writing to it
    // elsewhere shifts the end.
    if (UiImage* img = imgCoolDown.get()) fill = img->fillAmount -= step * dt;
    else fill = timeCoolDown * step;  // no overlay: the time left tells the same
    if (fill <= 0) ClearCoolDown();
    else showSecondsLeft();
}

}  // namespace fb
