// The level's canvas as far as the level flow needs it: the loading overlay, the blood
// overlay, the direction arrow, the boss warning, the wave banners, the win notice, the
// level-error notice with its way back to the menu, and the scrolling bands.
#pragma once
#include <string>
#include <vector>

#include "level/spawner/LevelHooks.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Tween.h"

namespace fb {

class RepeatBG;

class CanvasGamePlay : public LevelHud {
public:
    // The wave banners, in game time: "WAVE n" and "CLEAR" fade in over kBannerFade and
    // out over kBannerFade; "FINAL WAVE" comes in at scale 1.8, shrinks to 1 over
    // kFinalShrink and fades out over kFinalFade.
    static constexpr float kBannerFade = 1.0f;
    static constexpr float kFinalScale = 1.8f, kFinalShrink = 0.4f, kFinalFade = 0.5f;

    float timeLoading = 2.0f;               // seconds the loading overlay stays
    Ref<Object> loading;                    // the overlay (a LoadingUI)
    std::vector<Ref<Object>> parentControl; // the on-screen control groups
    std::vector<Ref<RepeatBG>> repeatBG;    // the scrolling bands

    // What the view shows now.
    bool blood = false, direction = false, warning = false, win = false;
    std::string banner;           // "WAVE 2", "FINAL WAVE", "CLEAR"; empty: none
    float bannerAlpha = 0;        // the banner's opacity
    float bannerScale = 1;        // the banner's size
    std::string error;            // the level-error message; empty: none

    void Loading(std::function<void()> done) override;
    void ShowBlood(bool show) override { blood = show; }
    void ShowDirection(bool show) override { direction = show; }
    void ShowWarning(bool show) override { warning = show; }
    // Ends by resuming the scrolling bands.
    void ShowWave(int number) override;
    // Plays the final-wave clip.
    void ShowFinalWave() override;
    // Pauses the scrolling bands.
    void ClearWave() override;
    void ShowWin() override { win = true; }
    void ShowLevelError(const std::string& message) override;
    void ResetControls() override;
    void PlayBands(bool play) override;

    void onUpdate() override;

private:
    // Fades the banner in and out, then hides it and runs `after`.
    void fadeBanner(std::string text, std::function<void()> after);
    TweenHandle tweenBanner(float* value, float from, float to, float seconds);
    void hideBanner();
    void killBanner();
    Routine LoadingRoutine(std::function<void()> done);
};

// Draws the canvas's notices over the scene: the hurt tint over the world only; the
// arrow, warning, banners and win notice above the on-screen controls (canvas order 3) and
// below the HUD's canvas with its popups (5); the level-error notice over everything.
class CanvasGamePlayView : public Drawable {
public:
    static constexpr int kOverWorld = 1 << 20;  // order in the world's last layer
    static constexpr int kNoticeOrder = 4;
    static constexpr int kErrorOrder = 60;

    void draw(Painter& painter) override;
};

}  // namespace fb
