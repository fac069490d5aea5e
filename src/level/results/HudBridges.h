// The hero's and the spawner's way into the level's panels.
#pragma once
#include "heroes/player/HeroLevel.h"
#include "level/spawner/LevelHooks.h"

namespace fb {

// What the hero asks of the level: HUD, damage numbers, slow motion, the revive offer,
// ads, the game-over panel and the win panel's experience bar.
class GamePlayHeroHud : public HeroLevel {
public:
    void UpdateHero(const HeroInfo& hero) override;
    void UpdateHpBar(float fraction) override;
    void EffectLoseHp(float value, Vec2 position, bool isCrit, bool hero) override;
    void ShowBlood(float seconds) override;
    int countComboHit() const override;
    int countEnemy() const override;
    void DoSlowmotion(float seconds) override;
    bool IsRewardLoaded() const override;
    void OpenRevive() override;
    void ShowFull(std::function<void()> closed) override;
    void OpenGameOver() override;
    void ShowLoading() override;
    void UpdateExp(float exp, float nextExp) override;
};

// Passes every request to the level canvas, except the win, which opens the win panel.
class GamePlayLevelHud : public LevelHud {
public:
    Ref<LevelHud> canvas;

    void Loading(std::function<void()> done) override;
    void ShowBlood(bool show) override;
    void ShowDirection(bool show) override;
    void ShowWarning(bool show) override;
    void ShowWave(int number) override;
    void ShowFinalWave() override;
    void ClearWave() override;
    void ShowWin() override;
    void ShowLevelError(const std::string& message) override;
    void ResetControls() override;
    void PlayBands(bool play) override;
};

}  // namespace fb
