/*
 * Keeps the level's notices as plain state, which the view turns into pictures at each draw. Wave,
 * clear and final-wave texts share one banner: its alpha and scale are tweened, and a new text
 * first stops the tweens of the old one. A level error is a separate text that covers the screen
 * and opens the way back to the menu.
 */
#include "level/scene/CanvasGamePlay.h"

#include "core/flow/GameManager.h"
#include "core/lang/LanguageManager.h"
#include "core/sound/SoundManager.h"
#include "level/arena/ParaModel.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"

namespace fb {

void CanvasGamePlay::Loading(std::function<void()> done) { startRoutine("loading", LoadingRoutine(std::move(done))); }

Routine CanvasGamePlay::LoadingRoutine(std::function<void()> done) {
    if (loading) loading->setActive(true);
    co_await WaitSeconds{timeLoading};
    // Runs while the loading screen is still up, so the work done here is hidden from the player.
    if (done) done();
    if (loading) loading->setActive(false);
}

void CanvasGamePlay::ShowLevelError(const std::string& message) {
    // A text that is not empty is what switches on both the error screen in draw and the exit in
    // onUpdate.
    error = message;
    if (loading) loading->setActive(false);
}

void CanvasGamePlay::ResetControls() {
    for (Ref<Object>& group : parentControl) {
        if (!group) continue;
        // Switching a group off and on takes its components through deactivation and activation. A
        // group that was hidden ends up shown.
        group->setActive(false);
        group->setActive(true);
    }
}

void CanvasGamePlay::PlayBands(bool play) {
    for (Ref<RepeatBG>& band : repeatBG) {
        if (!band) continue;
        if (play) band->Play();
        else band->Pause();
    }
}

// ---------------------------------------------------------------- banners

TweenHandle CanvasGamePlay::tweenBanner(float* value, float from, float to, float seconds) {
    *value = from;
    // The value's address is the tween's target, by which killBanner finds it. The tween keeps
    // that pointer, so it must point to a member, not a local.
    return world()
        .tweens()
        .floatTo(
            object(), value, [value] { return *value; }, [value](float v) { *value = v; }, to, seconds)
        .setEase(Ease::Linear);
}

void CanvasGamePlay::killBanner() {
    // Both values are stopped, since the final-wave banner animates its scale first and its alpha
    // afterwards.
    world().tweens().kill(&bannerAlpha);
    world().tweens().kill(&bannerScale);
}

void CanvasGamePlay::hideBanner() {
    banner.clear();
    bannerAlpha = 0;
    bannerScale = 1;
}

// Fades the text in and out, kBannerFade seconds each way, and then calls `after` if there is one.
void CanvasGamePlay::fadeBanner(std::string text, std::function<void()> after) {
    killBanner();  // a new banner replaces the one on screen
    banner = std::move(text);
    bannerScale = 1;
    bannerAlpha = 0;
    tweenBanner(&bannerAlpha, 0, 1, kBannerFade).onComplete([this, after = std::move(after)] {
        tweenBanner(&bannerAlpha, 1, 0, kBannerFade).onComplete([this, after] {
            // Cleared before `after` runs, so a banner raised by that callback is not wiped.
            hideBanner();
            if (after) after();
        });
    });
}

void CanvasGamePlay::ShowWave(int number) {
    // The bands start once the wave text has faded out. ClearWave pauses them at once, so they
    // rest from the clear until the next wave's banner ends.
    fadeBanner(trf("hud.wave", {std::to_string(number)}), [this] { PlayBands(true); });
}

void CanvasGamePlay::ClearWave() {
    PlayBands(false);
    fadeBanner(tr("hud.clear"), {});
}

// Appears at full strength and enlarged, shrinks to normal size, then fades. Unlike ShowWave, it
// leaves the bands as they are.
void CanvasGamePlay::ShowFinalWave() {
    killBanner();
    banner = tr("hud.finalWave");
    bannerAlpha = 1;
    bannerScale = kFinalScale;
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::finalwave, 1.0f);
    tweenBanner(&bannerScale, kFinalScale, 1, kFinalShrink).onComplete([this] {
        tweenBanner(&bannerAlpha, 1, 0, kFinalFade).onComplete([this] { hideBanner(); });
    });
}

// The way back from a level that cannot be played: Escape, the attack button or a tap.
void CanvasGamePlay::onUpdate() {
    // While the level can be played, these inputs have no effect here.
    if (error.empty()) return;
    Input& in = Input::global();
    if (in.keyDown(Key::Escape) || in.buttonDown("Attack") || in.pointerDown())
        if (GameManager* gm = GameManager::Ins()) gm->LoadScene(kSceneMenu);
}

// Reads the canvas component on the same object and changes nothing in it, so a notice shows for
// as long as its field is set.
void CanvasGamePlayView::draw(Painter& p) {
    const CanvasGamePlay* c = object().getComponent<CanvasGamePlay>();
    if (!c) return;
    const float w = kCanvasWidth, h = kCanvasHeight;
    p.setSpace(Space::Screen);
    // The hurt tint colours the world (over its last layer), never the HUD.
    if (c->blood) {
        p.setLayer("Effect");
        p.setOrder(kOverWorld);
        p.fillRect({0, 0, w, h}, Paint::solid({0.6f, 0, 0, 0.25f}));
    }
    // The notices sit under the HUD's canvas, so its popups cover them.
    p.setLayer("UI");
    p.setOrder(kNoticeOrder);
    // Uses the layer and order set last, so those calls must come before it.
    auto centred = [&](const std::string& text, float y, float size, Color color) {
        TextStyle s = TextStyle::label(size, color);
        s.align = Align::Center;
        p.text(text, {w * 0.5f, y}, s);
    };
    if (c->direction) centred(tr("hud.go") + "  >>", h * 0.3f, 44, {1, 0.9f, 0.4f, 1});
    if (c->warning) {
        p.fillRect({0, h * 0.38f, w, 90}, Paint::solid({0.5f, 0, 0, 0.55f}));
        centred(tr("hud.warning"), h * 0.38f + 20, 56, {1, 0.3f, 0.25f, 1});
    }
    if (!c->banner.empty() && c->bannerAlpha > 0)
        centred(c->banner, h * 0.22f, 72 * c->bannerScale, {1, 0.95f, 0.7f, c->bannerAlpha});
    if (c->win) centred(tr("win.title"), h * 0.4f, 96, {1, 0.85f, 0.3f, 1});
    // Drawn last, so the dark sheet and the error text come after the notices. The message wraps
    // at a width of 1100, as its length is not known.
    p.setOrder(kErrorOrder);
    if (!c->error.empty()) {
        p.fillRect({0, 0, w, h}, Paint::solid({0.02f, 0.02f, 0.05f, 0.85f}));
        centred(tr("hud.cannotPlay"), h * 0.35f, 48, {1, 0.6f, 0.4f, 1});
        TextStyle s = TextStyle::label(28, {1, 1, 1, 0.95f});
        s.align = Align::Center;
        s.maxWidth = 1100;
        p.text(c->error, {w * 0.5f, h * 0.48f}, s);
        centred(tr("hud.backToMenu"), h * 0.65f, 30, {0.8f, 0.9f, 1, 1});
    }
}

}  // namespace fb
