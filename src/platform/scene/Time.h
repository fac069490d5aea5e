// Game time, real time and the fixed step.
#pragma once

namespace fb {

struct Time {
    static constexpr float kDefaultFixedStep = 0.02f;
    static constexpr float kMinFixedStep = 0.0005f;  // the step never becomes 0
    static constexpr float kMaxFrameDelta = 0.1f;    // game time one frame can advance at most

    float timeScale = 1.0f;         // 0 pauses game time, 0.2 is slow motion
    float deltaTime = 0.0f;         // scaled seconds of this frame
    float unscaledDeltaTime = 0.0f; // real seconds of this frame
    double time = 0.0;              // scaled seconds since the world began
    double realTime = 0.0;          // real seconds since the world began
    long frameCount = 0;

    float fixedDeltaTime() const { return fixedDeltaTime_; }
    // Sets the game-time length of one physics step; clamped above 0.
    void setFixedDeltaTime(float dt) { fixedDeltaTime_ = dt < kMinFixedStep ? kMinFixedStep : dt; }
    void setTimeScale(float s) { timeScale = s < 0.0f ? 0.0f : s; }

private:
    float fixedDeltaTime_ = kDefaultFixedStep;
};

}  // namespace fb
