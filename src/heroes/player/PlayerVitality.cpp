// The hero's hit points, healing, death, revive and the experience a level pays.
#include <algorithm>
#include <cmath>

#include "core/events/EventDispatcher.h"
#include "core/events/TypeQuest.h"
#include "core/flow/GameManager.h"
#include "core/save/PrefsKeys.h"
#include "core/sound/SoundManager.h"
#include "data/hero/DataControl.h"
#include "data/map/MapControl.h"
#include "heroes/player/HeroLevel.h"
#include "heroes/player/PlayerControl.h"
#include "platform/scene/Object.h"
#include "platform/store/Preferences.h"

namespace fb {

// ---------------------------------------------------------------- hit points

void PlayerControl::AddtoHP(float v) {
    // Capped at hp from above only. A negative value is not stopped at zero.
    currentHP = std::min(currentHP + v, hp);
    UpdateHud();
}

void PlayerControl::AddtoHPPer(float hpPer) {
    // The share is taken from the full hp and cut to a whole number: 0.25 of 1005 adds 251.
    currentHP = std::min(currentHP + std::trunc(hp * hpPer), hp);
    UpdateHud();
}

void PlayerControl::RemovetoHPPer(float hpPer) {
    // Also a share of the full hp, not of the remainder, so with hp 100 two calls with 0.5 bring
    // it to zero. Death is not decided here; the caller has to look at currentHP.
    currentHP -= std::trunc(hp * hpPer);
    UpdateHud();
}

void PlayerControl::AddBlood(float value) {
    // This switch guards healing through AddBlood alone; AddtoHP and AddtoHPPer ignore it.
    if (!canAddBlood) return;
    if (ParticleSystem* p = parHeal.get()) p->restart();
    AddtoHP(value);
}

// ---------------------------------------------------------------- death and revive

void PlayerControl::MoreLive(float hpPer) {
    CutCombo();
    AddtoHPPer(hpPer);
    isDead = false;
    SetProtect(HeroShare::revive, true);
    // The timer of an earlier revive must go first. Otherwise a second revive 2 seconds after the
    // first would lose its protection after 1 second instead of 3.
    resetProtect_.cancel();
    resetProtect_ = invoke(3.0f, [this] { SetProtect(HeroShare::revive, false); });
    SetAnimation(aniNormal, false, false, 0.1f);
    if (GameManager* gm = GameManager::Ins()) gm->gameState = GameState::playing;
}

void PlayerControl::SetDie() {
    isDead = true;
    if (object().activeInHierarchy()) startRoutine("AnimateColorDie", AnimateColorDie(0.15f));
}

// The main hero only has its hurt flash turned off and stays in the scene. Any other hero blinks
// four times, 1.2 seconds in all at 0.15 a step, and is then destroyed.
Routine PlayerControl::AnimateColorDie(float time) {
    SkeletonAnimation* a = ani();
    if (a) a->effects().hurtFlash = false;
    if (isMain()) co_return;
    for (int i = 0; i < 4; ++i) {
        // The figure is fetched again after each wait, since it may have changed or gone in the
        // meantime.
        if ((a = ani()) && a->skeleton()) a->skeleton()->color.a = 0;
        co_await WaitSeconds{time};
        if ((a = ani()) && a->skeleton()) a->skeleton()->color.a = 1;
        co_await WaitSeconds{time};
    }
    world().destroy(object());
}

Routine PlayerControl::DieSequence() {
    HeroLevel* lv = HeroLevel::Ins();
    if (lv) lv->DoSlowmotion(3.0f);
    co_await WaitSeconds{3.0f};
    // Fetched again because the pointer from before the 3 second wait may no longer hold.
    lv = HeroLevel::Ins();
    if (!tutorial()) {
        // The revive is offered only with a reward loaded and none used yet; otherwise the game
        // over screen follows.
        if (lv && lv->IsRewardLoaded() && !lv->isRevied) {
            lv->OpenRevive();
            co_return;
        }
        if (SoundManager* s = SoundManager::Ins()) s->FadeMusic({}, 1.0f);
        Play(TypeClip::gameOver);
        if (lv) lv->ShowFull([] {
            if (HeroLevel* l = HeroLevel::Ins()) l->OpenGameOver();
        });
        co_return;
    }
    if (lv) lv->ShowLoading();
    // Stored before the wait, so the tutorial counts as finished even if the routine stops before
    // the menu loads.
    Preferences::global().setInt(PrefsKeys::IntroStart, 1);
    co_await WaitSeconds{0.2f};
    if (GameManager* gm = GameManager::Ins()) gm->LoadScene(kSceneMenu);
    if (SoundManager* s = SoundManager::Ins()) s->Stop(TypeAudioGroup::fx);
}

// ---------------------------------------------------------------- experience

void PlayerControl::AddEXP(float value) {
    const int stage = MapControl::Ins() ? MapControl::Ins()->stage : 0;
    // The stage adds its number in percent, then a tenth of that result plus the combo goes on
    // top: value 100 at stage 20 with combo 30 gives 120 + 15 = 135.
    const float v = value + value * stage / 100.0f;
    const int combo = HeroLevel::Ins() ? HeroLevel::Ins()->countComboHit() : 0;
    totalExp_ += v + (v + combo) * 0.1f;
}

void PlayerControl::SaveHero(float experience, SaveBatch* batch) {
    // The tutorial fights at a stand-in level; the saved level stays the hero's own.
    const int savedLevel = tutorial() ? dataHero.heroInfo2.currentLevel : level;
    dataHero.SaveDataHero(savedLevel, experience, batch);
}

void PlayerControl::SaveExp(SaveBatch* batch) {
    DataControl* dc = DataControl::Ins();
    float e = exp + totalExp_;
    if (dc && dc->GetDoubleExp()) e *= 2;
    HeroLevel* lv = HeroLevel::Ins();
    // Below the threshold the sum is saved as it is; above it LevelUpLoop takes over. At the last
    // level neither branch runs.
    if (e < nextExp) {
        exp = e;
        SaveHero(e, batch);
        if (lv) lv->UpdateExp(exp, nextExp);
    } else if (dc && level < static_cast<int>(dc->listNextExp.size())) {
        exp = e;
        LevelUpLoop(batch);
    }
}

void PlayerControl::LevelUpLoop(SaveBatch* batch) {
    DataControl* dc = DataControl::Ins();
    const int last = dc ? static_cast<int>(dc->listNextExp.size()) : 0;
    HeroLevel* lv = HeroLevel::Ins();
    // One pass per level gained: exp 250 against thresholds of 100 and then 120 gives two levels
    // and leaves 30.
    while (exp >= nextExp) {
        if (lv) lv->UpdateExp(exp, nextExp);
        if (level >= last) {
            level = last;
            // One short of the threshold, so the hero rests just below a level it cannot gain.
            exp = nextExp - 1;
            return;
        }
        level += 1;
        exp -= nextExp;
        EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::morePower1);
        if (level < last) {
            nextExp = dc->GetNextExp(level);
            SaveHero(exp, batch);
        }
    }
}

// Leaves out what AddEXP has gathered, which enters exp only through SaveExp.
void PlayerControl::SaveData() { SaveHero(exp); }

}  // namespace fb
