#include "platform/camera/CameraShake.h"

#include <cmath>

namespace fb {

std::array<ShakePreset, 3>& shakePresets() {
    static std::array<ShakePreset, 3> presets{{
        {0.12f, 0.25f, 30.0f},  // small: a hit, a landing
        {0.30f, 0.40f, 25.0f},  // big: a heavy strike
        {0.55f, 0.70f, 20.0f},  // huge: a finisher, a boss slam
    }};
    return presets;
}

void CameraShake::start(const ShakePreset& preset, std::function<void()> onComplete) {
    if (running_) finish();
    preset_ = preset;
    elapsed_ = 0.0f;
    running_ = true;
    onComplete_ = std::move(onComplete);
}

void CameraShake::stop() {
    if (running_) finish();
}

void CameraShake::finish() {
    running_ = false;
    elapsed_ = 0.0f;
    auto fn = std::move(onComplete_);
    onComplete_ = nullptr;
    if (fn) fn();  // may start the next shake
}

Vec2 CameraShake::update(float dt) {
    if (!running_) return {};
    elapsed_ += dt;
    if (elapsed_ >= preset_.duration) {
        finish();
        return {};
    }
    float fade = 1.0f - elapsed_ / preset_.duration;
    float phase = 2.0f * kPi * preset_.frequency * elapsed_;
    // Two unrelated wobbles so that the path is not a line.
    return Vec2{std::sin(phase), std::sin(phase * 1.37f + 1.1f)} * (preset_.amplitude * fade * fade);
}

}  // namespace fb
