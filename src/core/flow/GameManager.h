// The gameplay scene's central object: the play state and the shared stat formulas.
#pragma once
#include <vector>

#include "core/flow/GameState.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneSlot.h"

namespace fb {

struct Template;

// Build indices of the three scenes.
enum SceneIndex : int { kSceneSplash = 0, kSceneMenu = 1, kSceneGamePlay = 2 };

class GameManager : public Component {
public:
    static GameManager* Ins() { return Slot::get(); }

    // A test scene: every skill button is unlocked, the hero starts with four skills and
    // legendary item details, and an ally copies neither combo nor skill count from the
    // main hero (InputControl::LoadSkill, PlayerControl::LoadDataHero and onActivated).
    bool isTest = false;
    GameState gameState = GameState::menu;
    const Template* explodePlayer = nullptr;  // hero projectiles without an explosion of their own

    void onCreated() override;

    // Starts the asynchronous load of a scene.
    void LoadScene(int sceneIndex);
    // Erases every preferences key (a developer operation).
    void DeletePrefs();

    // Stat formulas (static and pure).
    static float GetDamage(int level, float start);
    static float GetHp(int level, float start);
    static float GetCritHit(int level, float start);
    static float GetCritRate(int level, float start);
    static float GetDamageEnemy(int level, float start);
    static float GetHpEnemy(int level, float start);
    static float GetRewardSurvival(int wave);
    static float GetResult(int level, float start, float ratio);
    static int GetResultItem(int level, int start, const std::vector<int>& ratio);

private:
    using Slot = SceneSlot<GameManager, SlotRule::firstLive>;
};

}  // namespace fb
