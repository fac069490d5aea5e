// What the wave spawner asks of the rest of the level without depending on it: the enemy
// kinds (templates and their set-up), the hero templates and the level HUD.
#pragma once
#include <functional>
#include <string>

#include "data/enemy/EnemyType.h"
#include "data/hero/HeroInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneSlot.h"

namespace fb {

struct Template;

// The enemy side of a level. The scene wires it to the enemy template list and the
// enemy controller; tests wire stand-ins.
struct EnemyHooks {
    // The template of a kind (its mini-boss variant when asked and present); null: none.
    std::function<const Template*(EnemyType, bool isMiniBoss)> getEnemy;
    // Sets a freshly spawned enemy up for a level.
    std::function<void(Object& enemy, int level, EnemyType, bool isMiniBoss)> init;
};

// The template of a hero record's scene object; null when the game has none.
using HeroTemplateLookup = std::function<const Template*(const HeroInfo& hero, HeroType type)>;

// The level HUD as the spawner sees it. The scene's HUD overrides what it shows; the
// defaults do nothing (and run the loading completion at once).
class LevelHud : public Component {
public:
    static LevelHud* Ins() { return Slot::get(); }

    // Shows the loading overlay, waits, runs `done`, hides the overlay.
    virtual void Loading(std::function<void()> done) { done(); }
    virtual void ShowBlood(bool show) {}
    virtual void ShowDirection(bool show) {}
    virtual void ShowWarning(bool show) {}
    virtual void ShowWave(int number) {}      // the wave banner, "WAVE n"
    virtual void ShowFinalWave() {}           // the final-wave banner
    virtual void ClearWave() {}               // the survival "clear" banner
    virtual void ShowWin() {}                 // the win panel
    // The level could not be loaded: say why and offer the way back to the menu.
    virtual void ShowLevelError(const std::string& message) {}
    // Deactivates and reactivates the on-screen control groups.
    virtual void ResetControls() {}
    // Pauses or resumes every scrolling band of the HUD.
    virtual void PlayBands(bool play) {}

    void onCreated() override { Slot::claim(*this); }

private:
    using Slot = SceneSlot<LevelHud, SlotRule::newest>;
};

}  // namespace fb
