/*
 * Builds a full-screen ad from scene objects and plays it by adding up real time. create lays out
 * the widgets and wires the buttons, and the caller then sets the events and viewer options on the
 * returned ad. From there onUpdate advances the clock, reports the end and redraws, while the
 * corner button, the simulated viewer and the automatic close all leave through pressCorner and
 * close.
 */
#include "services/ads/sdk/AdOverlay.h"

#include <cmath>
#include <string>

#include "platform/scene/World.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "services/ads/sdk/OverlayUi.h"

namespace fb {

namespace {
void fire(std::function<void()>& fn) {
    // The member is emptied before the call, so a second fire does nothing, and the local copy
    // keeps the function alive even if it closes the ad.
    if (auto f = std::exchange(fn, nullptr)) f();
}
}  // namespace

AdOverlay& AdOverlay::create(Object& layer, AdFormat format, float duration, float skipAfter) {
    const bool rewarded = format == AdFormat::rewarded;
    Object& root = overlayFill(layer, rewarded ? "RewardedAd" : "InterstitialAd");
    root.addComponent<UiImage>().color = {0.0f, 0.0f, 0.0f, 0.92f};  // blocks the game's widgets

    Object& picture = overlayBox(root, "Picture", {240, 110, 800, 450});
    picture.addComponent<UiImage>().sprite = "bg_menu";
    Object& portrait = overlayBox(picture, "Portrait", {40, 90, 260, 260});
    portrait.addComponent<UiImage>().sprite = rewarded ? "portrait_Player3" : "portrait_Player1";
    overlayLabel(picture, "FIVE BLADES", 64, {320, 110, 440, 80}).bold = true;
    overlayLabel(picture, "Five heroes. Endless waves.\nCan you clear them all?", 30, {320, 200, 440, 110});
    Object& badge = overlayBox(picture, "Badge", {12, 12, 64, 34});
    badge.addComponent<UiImage>().color = {1.0f, 0.8f, 0.2f, 1.0f};
    overlayLabel(badge, "AD", 24, {0, 0, 64, 34}).color = {0.1f, 0.1f, 0.1f, 1.0f};

    Object& bar = overlayBox(root, "Progress", {240, 580, 800, 10});
    UiImage& fill = bar.addComponent<UiImage>();
    fill.color = {1.0f, 0.8f, 0.2f, 1.0f};
    fill.fill = FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    Text& countdown = overlayLabel(root, "", 28, {240, 600, 800, 44});

    Button& corner = overlayButton(root, "Corner", "Skip", "button_grey", {1120, 24, 136, 60});

    AdOverlay& ad = root.addComponent<AdOverlay>();
    ad.format = format;
    ad.duration = duration;
    ad.skipAfter = skipAfter;
    ad.countdown_ = Ref<Text>(&countdown);
    ad.progress_ = Ref<UiImage>(&fill);
    ad.corner_ = corner.object().ref();
    Ref<AdOverlay> self(&ad);
    corner.onClick.add([self] {
        if (self) self->pressCorner();
    });
    picture.addComponent<Button>().onClick.add([self] {
        if (self) self->pressAd();
    });
    // Sets the texts and the corner button before the first update: with skipAfter 2 the button
    // starts hidden, with 0 it shows at once.
    ad.refresh();
    return ad;
}

void AdOverlay::onStart() { fire(events.opened); }

void AdOverlay::onUpdate() {
    if (closed_) return;
    elapsed_ += world().time().unscaledDeltaTime;
    // The end is reported before any closing below, so a listener hears finished ahead of closed.
    if (!finished_ && elapsed_ >= duration) {
        finished_ = true;
        fire(events.finished);
    }
    refresh();
    // The finished callback may itself have closed the ad, so the flag is tested again.
    if (closed_) return;
    // pressCorner refuses while the button is hidden, and the skip is tried again each frame: with
    // viewerSkipsAt 1 and skipAfter 2 the viewer leaves at about 2 seconds.
    if (finished_ && closeWhenFinished) {
        pressCorner();
    } else if (!finished_ && viewerSkipsAt >= 0.0f && elapsed_ >= viewerSkipsAt) {
        pressCorner();
    }
}

void AdOverlay::pressCorner() {
    if (closed_ || !cornerShown()) return;
    close();
}

void AdOverlay::pressAd() {
    // Not emptied like the other events, because each press counts.
    if (!closed_ && events.clicked) events.clicked();
}

void AdOverlay::close() {
    // The order matters: the flag blocks a second close, and the callback is moved out before the
    // object is destroyed, so the last line uses no member.
    closed_ = true;
    auto closed = std::exchange(events.closed, nullptr);
    world().destroy(object());
    if (closed) closed();
}

void AdOverlay::refresh() {
    // Rounded up, so the count reaches 0 only at the end: duration 5 with 0.8 elapsed leaves 4.2
    // and shows 5. The max keeps a late frame from giving a negative number.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, duration - elapsed_)));
    if (Text* t = countdown_.get()) {
        if (format == AdFormat::rewarded)
            t->text = finished_ ? "Reward earned" : "Reward in " + std::to_string(left);
        else
            t->text = finished_ ? "" : "Ad ends in " + std::to_string(left);
    }
    // A duration of 0 shows a full bar instead of dividing by zero, and the min caps the last
    // frame's overrun.
    if (UiImage* p = progress_.get()) p->fillAmount = duration > 0.0f ? std::min(1.0f, elapsed_ / duration) : 1.0f;
    if (Object* c = corner_.get()) {
        c->setActive(cornerShown());
        if (Text* label = buttonLabel(*c)) label->text = finished_ ? "Close" : "Skip";
    }
}

}  // namespace fb
