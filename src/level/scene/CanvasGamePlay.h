// The level's canvas as far as the level flow needs it: the loading overlay, the blood
// overlay, the direction arrow, the boss warning, the wave banners, the win notice, the
// level-error notice with its way back to the menu, and the scrolling bands.
#pragma once
#include <string>
#include <vector>

#include "level/spawner/LevelHooks.h"
#include "platform/render/Drawable.h"

namespace fb {

class RepeatBG;

class CanvasGamePlay : public LevelHud {
public:
    static constexpr float kBannerTime = 1.8f;

    float timeLoading = 2.0f;               // seconds the loading overlay stays
    Ref<Object> loading;                    // the overlay (a LoadingUI)
    std::vector<Ref<Object>> parentControl; // the on-screen control groups
    std::vector<Ref<RepeatBG>> repeatBG;    // the scrolling bands

    // What the view shows now.
    bool blood = false, direction = false, warning = false, win = false;
    std::string banner;           // "WAVE 2", "FINAL WAVE", "CLEAR"; empty: none
    float bannerUntil = 0;        // game time the banner goes
    std::string error;            // the level-error message; empty: none

    void Loading(std::function<void()> done) override;
    void ShowBlood(bool show) override { blood = show; }
    void ShowDirection(bool show) override { direction = show; }
    void ShowWarning(bool show) override { warning = show; }
    void ShowWave(int number) override { showBanner("WAVE " + std::to_string(number)); }
    void ShowFinalWave() override { showBanner("FINAL WAVE"); }
    void ClearWave() override { showBanner("CLEAR"); }
    void ShowWin() override { win = true; }
    void ShowLevelError(const std::string& message) override;
    void ResetControls() override;
    void PlayBands(bool play) override;

    void onUpdate() override;

private:
    void showBanner(std::string text);
    Routine LoadingRoutine(std::function<void()> done);
};

// Draws the canvas's notices over the scene.
class CanvasGamePlayView : public Drawable {
public:
    void draw(Painter& painter) override;
};

}  // namespace fb
