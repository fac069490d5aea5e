/*
 * Decides when the pause panel opens and whether an ad comes first. The pause button and the back
 * key both end in `ShowPause`, either directly or through the ad's callback, and each route
 * freezes the clock. The back key also closes an open panel, but does nothing while an ad is
 * showing.
 */
#include "level/hud/PopupControl.h"

#include "core/flow/GameManager.h"
#include "core/save/PrefsKeys.h"
#include "level/hud/Pause.h"
#include "level/hud/SlowMotion.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/store/Preferences.h"
#include "platform/ui/Selectable.h"
#include "services/ads/API.h"

namespace fb {

namespace {
bool playing() {
    GameManager* gm = GameManager::Ins();
    return gm && gm->gameState == GameState::playing;
}
}  // namespace

void PopupControl::onStart() {
    if (btnPause) btnPause->onClick.add([this] { OnClickPause(); });
}

bool PopupControl::pauseOpen() const { return pause && pause->activeSelf(); }

void PopupControl::freeze() {
    if (SlowMotion* sm = slowMotion()) sm->PauseGame();
    else world().time().setTimeScale(0);
}

void PopupControl::ShowPause() {
    if (pause) pause->setActive(true);
    freeze();
}

void PopupControl::ShowPauseWithAd() {
    API* api = API::Instance();
    if (api && Preferences::global().getInt(PrefsKeys::IntroStart) != 0) {
        Ref<PopupControl> self(this);
        // The callback goes through a Ref and checks it, so nothing is opened if this component is
        // gone by the time the ad calls back.
        api->ShowFull([self] {
            if (PopupControl* p = self.get()) p->ShowPause();
        });
    } else {
        ShowPause();
    }
    // Stops the game at once, without waiting for the ad's callback to open the panel.
    freeze();
}

void PopupControl::OnClickPause() {
    if (!playing() || pauseOpen()) return;
    // The flag flips before it is tested: from false, the first press makes it true and takes the
    // ad route, the second makes it false and opens directly. The back key leaves it alone.
    isPause = !isPause;
    if (isPause) ShowPauseWithAd();
    else ShowPause();
}

void PopupControl::onUpdate() {
    if (!Input::global().keyDown(Key::Escape)) return;
    // The ad is shown over the opened pause panel: the back key must not resume the game
    // under it.
    if (API* api = API::Instance(); api && api->IsShowingAd()) return;
    if (pauseOpen()) {
        if (Pause* p = pause->getComponent<Pause>()) {
            p->OnClickResume();  // the back key is the panel's Resume
        } else {
            if (GameManager* gm = GameManager::Ins()) gm->gameState = GameState::playing;
            pause->setActive(false);
        }
    } else if (playing()) {
        ShowPauseWithAd();
    }
}

}  // namespace fb
