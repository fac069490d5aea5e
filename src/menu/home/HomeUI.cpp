/*
 * Builds the home screen and runs its opening as two routines side by side, one for the title and
 * the buttons, the other for music and waking Play. The title's entrance tween reports its end by
 * name, which reveals the logo and starts the endless idle loop. A press on Play then leads to the
 * level selection, the story or straight into the game, depending on the stored intro progress.
 * Missing widgets are skipped, so a partly filled scene still runs.
 */
#include "menu/home/HomeUI.h"

#include "core/events/EventDispatcher.h"
#include "core/events/TypeQuest.h"
#include "core/flow/Config.h"
#include "core/save/PrefsKeys.h"
#include "core/sound/SoundManager.h"
#include "core/util/MenuWidgets.h"
#include "core/util/WidgetUtilities.h"
#include "data/map/MapControl.h"
#include "menu/home/HomeArt.h"
#include "menu/hub/CanvasMenu.h"
#include "platform/scene/World.h"
#include "platform/store/Preferences.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"

namespace fb {

void HomeUI::onStart() { startRoutine("intro", Intro()); }

Routine HomeUI::Intro() {
    if (world().time().timeScale != 1.0f) world().time().setTimeScale(1.0f);
    // Play gets its listener below straight away but stays locked until WakeUp unlocks it, so an
    // early press cannot cut the opening short.
    if (btnPlay) btnPlay->interactable = false;
    if (effectLogo) effectLogo->shine = false;
    if (logo) logo->setActive(false);
    if (btnPlay) btnPlay->onClick.add([this] { Extension::AnimateBtn(*btnPlay, [this] { OnClickPlay(); }); });
    PlayTitle(aniStart, false);
    // Started rather than awaited, so both waits count from here: Play wakes at 1.0 s and the side
    // buttons follow at 1.6 s.
    startRoutine("wake", WakeUp());
    co_await WaitSeconds{1.6f};
    for (auto& img : buttonLeft) {
        if (!img) continue;
        img->object().setActive(true);
        img->color = Config::colorFade;
        fadeTo(*img, 1.0f, 0.5f);
    }
    // Only the height changes: buildHome places the bar at y = 800 and it rises to btnBotShownY,
    // 650 by default. The x passed is its present one.
    if (btnBot) moveAnchored(*btnBot, {btnBot->anchoredPosition.x, btnBotShownY}, 0.4f).setEase(Ease::OutBack);
    if (btnMore)
        btnMore->onClick.add([] {
            if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
            if (CanvasMenu* hub = CanvasMenu::Ins()) hub->MoreGame();
        });
    if (btnRate)
        btnRate->onClick.add([this] {
            if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
            if (CanvasMenu* hub = CanvasMenu::Ins()) hub->RateGame();
            SendEventRate();
        });
}

Routine HomeUI::WakeUp() {
    co_await WaitSeconds{1.0f};
    if (effectLogo) effectLogo->shine = true;
    if (SoundManager* s = SoundManager::Ins()) s->PlayMusic(TypeClip::musicMenu);
    if (btnPlay) btnPlay->interactable = true;
    // Play breathes to draw the eye.
    if (playHolder)
        world().tweens().scale(playHolder->transform(), {1.06f, 1.06f}, 0.7f).setEase(Ease::InOut).setLoops(-1, LoopType::Yoyo);
}

// Runs one of two tweens on the emblem. The loop repeats forever and so never reports completion;
// the entrance starts small and transparent, then hands its name to OnAnimationComplete. The name
// is captured by value because the tween outlives this call.
void HomeUI::PlayTitle(const std::string& name, bool loop) {
    playing_ = name;
    HomeEmblem* title = ani.get();
    if (!title) return;
    if (loop) {
        world().tweens().scale(title->transform(), {1.03f, 1.03f}, 1.4f).setEase(Ease::InOut).setLoops(-1, LoopType::Yoyo);
        return;
    }
    title->transform().setLocalScale({0.2f, 0.2f});
    title->setAlpha(0.0f);
    fadeTo(*title, 1.0f, 0.4f);
    world().tweens().scale(title->transform(), {1, 1}, 0.8f).setEase(Ease::OutBack).onComplete([this, name] {
        OnAnimationComplete(name);
    });
}

void HomeUI::OnAnimationComplete(const std::string& name) {
    // Any name but the entrance's is ignored, so the logo pops in once per entrance and the loop
    // is not started again by its own name.
    if (name != aniStart) return;
    if (logo) {
        logo->setActive(true);
        popIn(*logo, 0.4f);
    }
    PlayTitle(aniLoop, true);
}

void HomeUI::OnClickPlay() {
    CanvasMenu* hub = CanvasMenu::Ins();
    // A stored 0 means the intro has not been played: show the story if there is one, otherwise
    // start the tutorial level. Any other value opens the level selection.
    if (Preferences::global().getInt(PrefsKeys::IntroStart) != 0) {
        if (hub && hub->selectLevel) hub->selectLevel->setActive(true);
        if (story) story->setActive(false);
    } else if (story) {
        story->setActive(true);
    } else if (hub) {
        // No story screen: the first run goes straight to the tutorial level with the first hero.
        if (MapControl* map = MapControl::Ins()) map->heroType = HeroType::Player1;
        hub->StartGamePlay();
    }
}

void HomeUI::SendEventRate() { EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::RateGame); }

// Leaves story and buttonLeft empty. Until story is assigned, a first press on Play goes directly
// to the tutorial level, and the side-button fade has nothing to do.
HomeUI& buildHome(Object& parent) {
    Object& root = uiFill(parent, "Home");
    root.addComponent<UiImage>().sprite = "bg_menu";
    HomeUI& home = root.addComponent<HomeUI>();

    home.ani = &uiNode(root, "Title", {640, 250}, {420, 300}).addComponent<HomeEmblem>();
    Object& logo = uiNode(root, "Logo", {640, 330}, {860, 150});
    home.effectLogo = &logo.addComponent<HomeLogo>();
    home.logo = &logo;

    // Play sits in a holder that breathes, so the press animation has the button to itself.
    Object& holder = uiNode(root, "PlayHolder", {640, 520}, {300, 110});
    home.playHolder = &holder;
    // The position is relative to the holder: {150, 55} is half of its 300 by 110, so the button
    // fills it exactly and breathes around the same centre.
    Button& play = uiButton(holder, "BtnPlay", {150, 55}, {300, 110}, "button_green", "@common.play", 56);
    home.btnPlay = &play;

    Object& bar = uiNode(root, "BtnBot", {640, 800}, {560, 100});
    home.btnBot = bar.getComponent<RectTransform>();
    home.btnRate = &uiButton(bar, "BtnRate", {140, 50}, {240, 84}, "button_orange", "@home.rate", 32);
    home.btnMore = &uiButton(bar, "BtnMore", {420, 50}, {240, 84}, "button_blue", "@home.moreGames", 30);
    return home;
}

}  // namespace fb
