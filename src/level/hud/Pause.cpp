/*
 * Runs the pause panel from opening to leaving it. Activation freezes the clock, notes whether the
 * tutorial was still unmarked, slides the panel in and fills its texts; deactivation lets the
 * clock run again, so the handlers that close the panel need only deactivate the object. The
 * toggles flip settings held statically by the sound and controls code, and the icons are then
 * read back from there, so the panel keeps no copy. The tutorial mark made on opening is undone
 * through `keepTutorial` by Resume and Restart, while Quit leaves it in place.
 */
#include "level/hud/Pause.h"

#include "core/lang/LanguageManager.h"
#include "core/flow/GameManager.h"
#include "core/save/PrefsKeys.h"
#include "core/sound/SoundManager.h"
#include "core/util/Utilities.h"
#include "data/map/MapControl.h"
#include "level/hud/ControlsFade.h"
#include "level/hud/LevelExit.h"
#include "level/hud/SlowMotion.h"
#include "level/spawner/SpawnManager.h"
#include "platform/scene/World.h"
#include "platform/store/Preferences.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

std::string levelLine(int level, int stage) {
    return trf("briefing.levelStage", {std::to_string(level + 1), std::to_string(stage + 1)});
}

namespace {
void click() {
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
}
void setIcon(const Ref<Button>& b, const std::string& sprite) {
    if (!b) return;
    if (auto* img = b->object().getComponent<UiImage>()) img->sprite = sprite;
}
}  // namespace

void Pause::onStart() {
    auto animated = [this](const Ref<Button>& b, void (Pause::*fn)()) {
        if (!b) return;
        Button* btn = b.get();
        // Quit and Resume pass their handler to `AnimateBtn` as a callback; the other buttons run
        // theirs directly in the click.
        btn->onClick.add([this, btn, fn] { Extension::AnimateBtn(btn->object(), [this, fn] { (this->*fn)(); }); });
    };
    animated(btnQuit, &Pause::OnClickQuit);
    animated(btnResume, &Pause::OnClickResume);
    if (btnRestart) btnRestart->onClick.add([this] { OnClickRestart(); });
    if (btnMusic) btnMusic->onClick.add([this] { OnClickMusic(); });
    if (btnSound) btnSound->onClick.add([this] { OnClickSound(); });
    if (btnControls) btnControls->onClick.add([this] { OnClickControls(); });
    showIcons();
}

void Pause::showIcons() {
    // The muted flag picks the index: 1 is the "off" icon, 0 the "on" icon. Music and sound share
    // the same pair.
    setIcon(btnMusic, iconSound[SoundManager::isMuteMusic ? 1 : 0]);
    setIcon(btnSound, iconSound[SoundManager::isMuteSound ? 1 : 0]);
    if (txtControls) txtControls->text = tr(ControlsFade::alwaysOn() ? "pause.controlsAlways" : "pause.controlsAuto");
}

void Pause::onActivated() {
    MapControl* map = MapControl::Ins();
    if (map && txtLevel) txtLevel->text = levelLine(map->level, map->stage);
    // Going through SlowMotion records the pause there, so a slow motion still running is brought
    // back at 0.2 on resume. Setting the scale directly is the fallback for a scene without one.
    if (SlowMotion* sm = slowMotion()) sm->PauseGame();
    else world().time().setTimeScale(0);
    Preferences& prefs = Preferences::global();
    markedTutorial_ = prefs.getInt(PrefsKeys::IntroStart) == 0;
    if (markedTutorial_) prefs.setInt(PrefsKeys::IntroStart, 1);
    if (goLeft)
        if (auto* rt = goLeft->getComponent<RectTransform>()) {
            // Each opening starts again from the hidden position and slides from x 1434 to 640 in
            // 0.3 s. The tween must run in real time, because the time scale has just been set to
            // 0.
            rt->anchoredPosition.x = kHiddenX;
            world().tweens().floatTo(
                *goLeft, rt, [rt] { return rt->anchoredPosition.x; },
                [rt](float x) { rt->anchoredPosition.x = x; }, kShownX, 0.3f).setRealTime();
        }
    // Without a MapControl the panel counts as not being in survival, so the level line stays
    // shown and both records are hidden.
    const bool survival = map && map->modeGame == ModeGame::Servival;
    if (txtLevel) txtLevel->object().setActive(!survival);
    if (txtRecord) {
        txtRecord->object().setActive(survival);
        txtRecord->text = trf("results.record", {std::to_string(currentWave())});
    }
    if (txtHighRecord) {
        txtHighRecord->object().setActive(survival);
        txtHighRecord->text =
            trf("results.highRecord", {std::to_string(prefs.getInt(PrefsKeys::HightWave, PrefsKeys::kDefaultHightWave))});
    }
    showIcons();
}

void Pause::onDeactivated() {
    if (SlowMotion* sm = slowMotion()) sm->ResumeGame();
    else world().time().setTimeScale(1);
}

void Pause::keepTutorial() {
    Preferences& prefs = Preferences::global();
    // Only a value that is still 1 is taken back; any other value written since the opening is
    // kept. Clearing the flag makes a second call do nothing.
    if (markedTutorial_ && prefs.getInt(PrefsKeys::IntroStart) == 1) prefs.setInt(PrefsKeys::IntroStart, 0);
    markedTutorial_ = false;
}

void Pause::OnClickResume() {
    keepTutorial();
    if (GameManager* gm = GameManager::Ins()) gm->gameState = GameState::playing;
    object().setActive(false);
}

void Pause::OnClickQuit() { exitToMenu(); }

void Pause::OnClickRestart() {
    click();
    keepTutorial();
    if (SoundManager* s = SoundManager::Ins()) s->Stop(TypeAudioGroup::fx);
    // Closing the panel resumes the clock, which may bring back 0.2 if slow motion was pending.
    // `Cancel` then returns the speed to 1 and drops the pending callback, so it cannot fire in
    // the restarted level.
    object().setActive(false);
    if (SlowMotion* sm = slowMotion()) sm->Cancel();
    restartLevel();
}

void Pause::OnClickMusic() {
    click();
    SoundManager::SetMuteMusic(!SoundManager::isMuteMusic);
    showIcons();
}

void Pause::OnClickSound() {
    click();
    SoundManager::SetMuteSound(!SoundManager::isMuteSound);
    showIcons();
}

void Pause::OnClickControls() {
    click();
    ControlsFade::setAlwaysOn(!ControlsFade::alwaysOn());
    showIcons();
}

}  // namespace fb
