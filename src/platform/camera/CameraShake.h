// Camera shakes by preset: a decaying wobble around the camera's place.
#pragma once
#include <array>
#include <functional>

#include "platform/base/Math.h"

namespace fb {

struct ShakePreset {
    float amplitude;  // world units at the start of the shake
    float duration;   // seconds of game time
    float frequency;  // wobbles per second
};

// The presets the game asks for by index: 0 small, 1 big, 2 huge. Editable.
std::array<ShakePreset, 3>& shakePresets();

class CameraShake {
public:
    // Starts a shake; a running one ends first (its completion runs).
    void start(const ShakePreset& preset, std::function<void()> onComplete = {});
    // Ends the running shake now; its completion runs.
    void stop();
    bool running() const { return running_; }
    // Advances by `dt` seconds and gives the offset to add to the camera.
    Vec2 update(float dt);

private:
    void finish();

    ShakePreset preset_{};
    float elapsed_ = 0.0f;
    bool running_ = false;
    std::function<void()> onComplete_;
};

}  // namespace fb
