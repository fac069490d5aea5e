/*
 * Passes calls from the hero and the wave spawner on to the screen layer. The hero's bridge looks
 * up its targets at each call, while the level's bridge forwards to the LevelHud in canvas, except
 * that ShowWin opens the win panel. A missing target makes a call do nothing or return 0 or false,
 * but a completion callback still runs.
 */
#include "level/results/HudBridges.h"

#include "data/hero/HeroTexts.h"
#include "level/hud/LevelExit.h"
#include "level/hud/PopupControl.h"
#include "level/hud/SlowMotion.h"
#include "level/hud/UIGamePlay.h"
#include "level/results/Win.h"
#include "level/spawner/SpawnManager.h"
#include "platform/scene/Object.h"
#include "services/ads/API.h"

namespace fb {

namespace {
// Takes a pointer to member, so one lookup serves all the panels. The result is null without a
// PopupControl or when that Ref is empty.
Object* panel(Ref<Object> PopupControl::*which) {
    PopupControl* p = PopupControl::Ins();
    return p ? (p->*which).get() : nullptr;
}
}  // namespace

void GamePlayHeroHud::UpdateHero(const HeroInfo& hero) {
    if (UIGamePlay* ui = UIGamePlay::Ins()) ui->UpdateHero(hero.iconHero, heroName(hero));
}
void GamePlayHeroHud::UpdateHpBar(float fraction) {
    // The fraction goes in as the current value with 1 as the maximum, so 0.25 means a quarter of
    // the bar.
    if (UIGamePlay* ui = UIGamePlay::Ins()) ui->UpdateHp(fraction, 1);
}
void GamePlayHeroHud::EffectLoseHp(float value, Vec2 position, bool isCrit, bool hero) {
    if (UIGamePlay* ui = UIGamePlay::Ins()) ui->EffectLoseHp(value, position, isCrit, hero);
}
void GamePlayHeroHud::ShowBlood(float seconds) {
    if (LevelHud* h = LevelHud::Ins()) h->ShowBlood(true);
    // Looks the HUD up again when the time is over, because the one found above may be gone by
    // then.
    invoke(seconds, [] {
        if (LevelHud* h = LevelHud::Ins()) h->ShowBlood(false);
    });
}
int GamePlayHeroHud::countComboHit() const { return UIGamePlay::Ins() ? UIGamePlay::Ins()->countComboHit() : 0; }
int GamePlayHeroHud::countEnemy() const { return SpawnManager::Ins() ? SpawnManager::Ins()->countEnemy : 0; }
void GamePlayHeroHud::DoSlowmotion(float seconds) {
    if (SlowMotion* sm = slowMotion()) sm->DoSlowmotion(seconds);
}
bool GamePlayHeroHud::IsRewardLoaded() const { return API::Instance() && API::Instance()->IsRewardLoaded(); }
void GamePlayHeroHud::OpenRevive() {
    if (Object* o = panel(&PopupControl::goMoreLive)) o->setActive(true);
}
void GamePlayHeroHud::ShowFull(std::function<void()> closed) {
    if (API* api = API::Instance()) api->ShowFull(std::move(closed));
    else if (closed) closed();
}
void GamePlayHeroHud::OpenGameOver() {
    if (Object* o = panel(&PopupControl::gameover)) o->setActive(true);
}
void GamePlayHeroHud::ShowLoading() { showLevelExitOverlay(); }
void GamePlayHeroHud::UpdateExp(float exp, float nextExp) {
    // Goes through the panel's object to its Win component, so the experience can be passed on
    // while the panel is still hidden.
    Object* o = panel(&PopupControl::win);
    if (Win* w = o ? o->getComponent<Win>() : nullptr) w->UpdateExp(exp, nextExp);
}

void GamePlayLevelHud::Loading(std::function<void()> done) {
    // The callback is moved into just one branch: the canvas takes it over, or it runs here at
    // once so the level flow goes on.
    if (canvas) canvas->Loading(std::move(done));
    else if (done) done();
}
void GamePlayLevelHud::ShowBlood(bool show) {
    if (canvas) canvas->ShowBlood(show);
}
void GamePlayLevelHud::ShowDirection(bool show) {
    if (canvas) canvas->ShowDirection(show);
}
void GamePlayLevelHud::ShowWarning(bool show) {
    if (canvas) canvas->ShowWarning(show);
}
void GamePlayLevelHud::ShowWave(int number) {
    if (canvas) canvas->ShowWave(number);
}
void GamePlayLevelHud::ShowFinalWave() {
    if (canvas) canvas->ShowFinalWave();
}
void GamePlayLevelHud::ClearWave() {
    if (canvas) canvas->ClearWave();
}
void GamePlayLevelHud::ShowWin() {
    // Activating the panel is all that happens here; the canvas is not told of the win.
    if (Object* o = panel(&PopupControl::win)) o->setActive(true);
}
void GamePlayLevelHud::ShowLevelError(const std::string& message) {
    if (canvas) canvas->ShowLevelError(message);
}
void GamePlayLevelHud::ResetControls() {
    if (canvas) canvas->ResetControls();
}
void GamePlayLevelHud::PlayBands(bool play) {
    if (canvas) canvas->PlayBands(play);
}

}  // namespace fb
