// What the level's HUD and flow do for the hero: health bar, damage numbers, blood
// screen, the revive offer, slow motion, ads and the result screens. The level scene
// installs one (the first one made takes the slot); without it the hero skips these
// steps and plays on.
#pragma once
#include <functional>
#include <string>

#include "data/hero/HeroInfo.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneSlot.h"

namespace fb {

class HeroLevel : public Component {
public:
    static HeroLevel* Ins() { return Slot::get(); }

    // Whether the revive offer of this life was used (the level's UIMoreLive.isRevied).
    bool isRevied = false;

    // ---- HUD
    virtual void UpdateHero(const HeroInfo& hero) {}      // portrait and name
    virtual void UpdateHpBar(float fraction) {}           // 0..1
    // A damage number at a world point.
    virtual void EffectLoseHp(float value, Vec2 position, bool isCrit, bool hero) {}
    virtual void ShowBlood(float seconds) {}              // the blood screen
    virtual int countComboHit() const { return 0; }       // running combo-hit counter
    virtual void ShowStunText(Vec2 position) {}           // "stunned" text rising from a point
    virtual int countEnemy() const { return 0; }          // enemies of the wave still alive

    // ---- Flow after death
    virtual void DoSlowmotion(float seconds) {}
    virtual bool IsRewardLoaded() const { return false; }
    virtual void OpenRevive() {}
    // A full-screen advertisement; `closed` runs when it is gone.
    virtual void ShowFull(std::function<void()> closed) { closed(); }
    virtual void OpenGameOver() {}
    virtual void ShowLoading() {}
    // The win screen's experience bar.
    virtual void UpdateExp(float exp, float nextExp) {}

    void onCreated() override {
        Slot::claim(*this);
    }

private:
    using Slot = SceneSlot<HeroLevel, SlotRule::firstLive>;
};

}  // namespace fb
