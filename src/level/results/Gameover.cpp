/*
 * Runs the lost game's panel from activation to replay or quit. Activation stops the game, slides
 * the panel in, shows the killer, pays the gold and saves the survival records; deactivation sets
 * the game going again. Replay therefore hides the panel before it restarts the level.
 */
#include "level/results/Gameover.h"

#include <cmath>
#include <limits>

#include "core/lang/LanguageManager.h"
#include "core/flow/GameManager.h"
#include "core/save/PrefsKeys.h"
#include "core/sound/SoundManager.h"
#include "data/hero/DataControl.h"
#include "data/map/MapControl.h"
#include "data/wallet/Wallet.h"
#include "enemies/control/EnemyControl.h"
#include "enemies/control/EnemyPrefab.h"
#include "heroes/player/PlayerControl.h"
#include "level/hud/LevelExit.h"
#include "level/hud/Pause.h"
#include "level/hud/SlowMotion.h"
#include "level/spawner/SpawnManager.h"
#include "platform/scene/World.h"
#include "platform/store/Preferences.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSkeleton.h"

namespace fb {

int64_t gameOverGold(bool survival, int wave, int coinCollect, bool doubleCoin) {
    // Summed as a double, so a huge wave reward cannot overflow before the clamp below.
    double gold = coinCollect;
    if (survival && wave >= 2) gold += GameManager::GetRewardSurvival(wave);
    // Doubles the pickups and the wave reward together: 100 collected plus a reward of 50 pays
    // 300.
    if (doubleCoin) gold *= 2;
    // The largest int64_t has no exact double and rounds up to 2^63, one too many. The test with
    // >= below keeps that value away from the cast, where it would be undefined.
    constexpr double kMax = static_cast<double>(std::numeric_limits<int64_t>::max());
    if (!(gold > 0)) return 0;  // also NaN
    if (gold >= kMax) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(gold);
}

namespace {
bool survivalMode() {
    MapControl* map = MapControl::Ins();
    return map && map->modeGame == ModeGame::Servival;
}
void setText(const Ref<Text>& t, std::string s) {
    if (t) t->text = std::move(s);
}
}  // namespace

void Gameover::onStart() {
    if (btnReplay) btnReplay->onClick.add([this] { OnClickReplay(); });
    if (btnQuit) btnQuit->onClick.add([this] { OnClickQuit(); });
}

void Gameover::onActivated() {
    Preferences& prefs = Preferences::global();
    // Set once, on the first loss after IntroStart has gone past 2.
    if (prefs.getInt(PrefsKeys::PlayFirstLose) == 0 && prefs.getInt(PrefsKeys::IntroStart) > 2)
        prefs.setInt(PrefsKeys::PlayFirstLose, 1);
    if (SlowMotion* sm = slowMotion()) sm->PauseGame();
    else world().time().setTimeScale(0);

    const bool survival = survivalMode();
    MapControl* map = MapControl::Ins();
    if (txtLevel) {
        txtLevel->object().setActive(!survival);
        if (map) txtLevel->text = levelLine(map->level, map->stage);
    }
    // Readied before the slide; the ribbon itself plays only after the panel has arrived.
    if (aniWin) prepareRibbon(*aniWin, aniShowWin);
    if (goLeft)
        if (auto* rt = goLeft->getComponent<RectTransform>()) {
            rt->anchoredPosition.x = kHiddenX;
            // Game time stands still by now, so the slide must run in real time or it would never
            // move.
            world().tweens()
                .floatTo(
                    *goLeft, rt, [rt] { return rt->anchoredPosition.x; },
                    [rt](float x) { rt->anchoredPosition.x = x; }, kShownX, 0.3f)
                .setRealTime()
                .onComplete([this] {
                    if (aniWin) playRibbon(*aniWin, aniShowWin);
                });
        }

    PlayerControl* hero = PlayerControl::Main();
    // Stays null when there is no hero or the killer is not an EnemyControl; the killer's block is
    // then hidden.
    auto* killer = hero ? dynamic_cast<EnemyControl*>(hero->enemyKill.get()) : nullptr;
    if (killerInfo) killerInfo->setActive(killer != nullptr);
    if (killer) {
        setText(txtNameEnemy, killer->nameEnemy);
        setText(txtHp, std::to_string(std::lround(killer->hp)));
        setText(txtDamage, std::to_string(std::lround(killer->attack)));
        if (icon && EnemyPrefab::Ins()) icon->sprite = EnemyPrefab::Ins()->GetIconEnemy(killer->enemyType);
    }

    DataControl* dc = DataControl::Ins();
    const int wave = currentWave();
    gold = gameOverGold(survival, wave, hero ? hero->coinCollect : 0, dc && dc->GetDoubleCoin());
    // Paid on each activation, so the panel must be opened only once per lost run.
    addToWallet(Currency::Coin, gold);
    setText(txtGold, std::to_string(gold));
    if (survival) {
        // Saved before the text below reads it back, so a new best wave shows at once.
        const int best = std::max(prefs.getInt(PrefsKeys::HightWave, PrefsKeys::kDefaultHightWave), wave);
        prefs.setInt(PrefsKeys::HightWave, best);
        prefs.setInt(PrefsKeys::LastWave, wave);
    }
    if (txtRecord) {
        txtRecord->object().setActive(survival);
        txtRecord->text = trf("results.record", {std::to_string(wave)});
    }
    if (txtHighRecord) {
        txtHighRecord->object().setActive(survival);
        txtHighRecord->text =
            trf("results.highRecord", {std::to_string(prefs.getInt(PrefsKeys::HightWave, PrefsKeys::kDefaultHightWave))});
    }
}

void Gameover::onDeactivated() {
    if (GameManager* gm = GameManager::Ins()) gm->gameState = GameState::playing;
    if (survivalMode())
        if (SpawnManager* s = SpawnManager::Ins()) s->currentMapServival = 1;
    // Undoes the pause from onActivated by the same route.
    if (SlowMotion* sm = slowMotion()) sm->ResumeGame();
    else world().time().setTimeScale(1);
}

void Gameover::OnClickReplay() {
    if (SoundManager* s = SoundManager::Ins()) s->Stop(TypeAudioGroup::fx);
    // Runs onDeactivated first, so the state is back to playing and time resumes before the level
    // restarts.
    object().setActive(false);
    restartLevel();
    if (SoundManager* s = SoundManager::Ins()) s->PlayMusic(TypeClip::musicGamePlay, 0.6f);
    // Ends at normal speed whatever the restart did to the time scale.
    world().time().setTimeScale(1);
}

void Gameover::OnClickQuit() { exitToMenu(); }

}  // namespace fb
