/*
 * Drives the alpha of the controls' canvas group from the kind of input last used. Each update
 * first settles which way the fade heads, then moves alpha one step that way, so a change of input
 * halfway turns the fade around from where it is.
 */
#include "level/hud/ControlsFade.h"

#include <algorithm>

#include "core/save/PrefsKeys.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/store/Preferences.h"
#include "platform/ui/CanvasGroup.h"

namespace fb {

bool ControlsFade::alwaysOn() { return Preferences::global().getInt(PrefsKeys::ControlsAlwaysOn) != 0; }

void ControlsFade::setAlwaysOn(bool on) { Preferences::global().setInt(PrefsKeys::ControlsAlwaysOn, on ? 1 : 0); }

void ControlsFade::onCreated() {
    CanvasGroup* g = object().getComponent<CanvasGroup>();
    if (!g) g = &object().addComponent<CanvasGroup>();
    group_ = Ref<CanvasGroup>(g);
}

float ControlsFade::alpha() const { return group_ ? group_->alpha : 1.0f; }

void ControlsFade::onUpdate() {
    const Input& in = Input::global();
    const bool pointed = std::any_of(in.pointers().begin(), in.pointers().end(), [](const Pointer& p) { return p.down; });
    const uint32_t devices = Input::sourceBit(ButtonSource::Key) | Input::sourceBit(ButtonSource::Pad);
    // The setting and a held pointer win over a key pressed in the same frame.
    if (alwaysOn() || pointed) shown_ = true;
    else if (in.pressSourcesThisFrame() & devices) shown_ = false;
    if (!group_) return;
    const float dt = static_cast<float>(world().time().unscaledDeltaTime);
    float& a = group_->alpha;
    // Steps are linear and clamped to 0..1: a frame of 0.05 s adds about 0.33 or takes away 0.1.
    a = shown_ ? std::min(1.0f, a + dt / kFadeIn) : std::max(0.0f, a - dt / kFadeOut);
}

}  // namespace fb
