// The clock and hands of a headless world test: frames of 1/60 s, each opening a fresh
// input frame, and the presses a player makes between them. The hero, enemy, level, HUD
// and menu fixtures build their worlds on it.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Math.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"

namespace fb::test {

class WorldFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The world the helpers step.
    virtual World& stepped() = 0;
    // Called every frame after `intake`, before the step: a fixture feeds its input script
    // or routes the frame's input to the widgets here.
    virtual void feed(Input& in) {}

    // One frame: a fresh input frame, `intake` (presses of this frame), `feed`, the buttons
    // held or released since the last frame, then the world steps.
    void frame(const std::function<void(Input&)>& intake = {}) {
        Input& in = Input::global();
        in.beginFrame();
        if (intake) intake(in);
        feed(in);
        for (auto& [button, held] : pending_) in.setButtonHeld(button, ButtonSource::Script, 0, held);
        pending_.clear();
        ++frameNo;
        stepped().step(kFrame);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Runs `n` frames, calling `watch` after each.
    template <class F>
    void watchFrames(int n, F&& watch) {
        for (int i = 0; i < n; ++i) {
            frame();
            watch();
        }
    }
    // The nearest whole number of frames in `s` seconds.
    static int framesIn(float s) { return static_cast<int>(s / kFrame + 0.5f); }
    void seconds(float s) { frames(framesIn(s)); }
    // Steps until `done` holds or `limit` seconds passed; true when it held.
    template <class F>
    bool until(F done, float limit) {
        for (int i = 0; i < static_cast<int>(limit / kFrame); ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }

    // Holds or releases a named button at the start of the next frame.
    void hold(std::string_view button, bool held) { pending_.emplace_back(std::string(button), held); }
    // A named button down for one frame, up the next.
    void tap(std::string_view button) {
        hold(button, true);
        frame();
        hold(button, false);
        frame();
    }
    // A press at a canvas point in one frame, the release in the next.
    void tap(Vec2 at) {
        frame([&](Input& in) { in.pointerPress(at); });
        frame([](Input& in) { in.pointerRelease(); });
    }
    // A key down in one frame, up in the next.
    void pressKey(Key k) {
        frame([k](Input& in) { in.pressKey(k); });
        frame([k](Input& in) { in.releaseKey(k); });
    }

    float now() { return static_cast<float>(stepped().time().time); }

    long frameNo = 0;  // frames stepped (a fixture may restart the count)

private:
    std::vector<std::pair<std::string, bool>> pending_;  // button, held
};

}  // namespace fb::test
