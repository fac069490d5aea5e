// A full-screen ad on screen: a house-ad picture over a dark backdrop that catches the
// pointer, a countdown, a progress bar and a corner button. The corner button shows after
// `skipAfter`; before the ad has played `duration` it skips, after that it closes. Time is
// real time, so an ad plays on while the game is paused.
//
// The viewer is simulated for runs without a player: a viewer that skips presses the
// corner button at `viewerSkipsAt`, and with `closeWhenFinished` the ad closes itself at
// its end (headless runs; in a window the player presses "Close").
#pragma once
#include <functional>

#include "platform/scene/Component.h"

namespace fb {

class Text;
class UiImage;

enum class AdFormat { interstitial, rewarded };

// What the overlay tells the ad that showed it. Each runs at most once.
struct AdOverlayEvents {
    std::function<void()> opened;    // the first frame on screen
    std::function<void()> clicked;   // the viewer pressed the ad itself (every press)
    std::function<void()> finished;  // it played to its end
    std::function<void()> closed;    // it left the screen, skipped or closed
};

class AdOverlay : public Component {
public:
    AdFormat format = AdFormat::interstitial;
    float duration = 5.0f;        // real seconds of play
    float skipAfter = 0.0f;       // the corner button shows after this long
    float viewerSkipsAt = -1.0f;  // >= 0: the simulated viewer skips at this moment
    bool closeWhenFinished = false;
    AdOverlayEvents events;

    // Builds an overlay on the service's layer.
    static AdOverlay& create(Object& layer, AdFormat format, float duration, float skipAfter);

    float elapsed() const { return elapsed_; }
    bool hasFinished() const { return finished_; }
    bool cornerShown() const { return elapsed_ >= skipAfter || finished_; }
    // The corner button: skips before the end, closes after it; nothing while hidden.
    void pressCorner();
    // The ad itself.
    void pressAd();

    void onStart() override;
    void onUpdate() override;

private:
    void refresh();
    void close();

    Ref<Text> countdown_;
    Ref<UiImage> progress_;
    Ref<Object> corner_;
    float elapsed_ = 0.0f;
    bool finished_ = false;
    bool closed_ = false;
};

}  // namespace fb
