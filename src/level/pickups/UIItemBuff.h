// The timed pickup buffs of the main hero with their HUD badges: healing (35 % of the
// maximum at once), damage (a bonus of 150 % of the attack for 8 s) and shield
// (invulnerable for 8 s). A second pickup of a kind restarts its 8 s.
#pragma once
#include "platform/render/Drawable.h"
#include "platform/scene/SceneSlot.h"
#include "platform/scene/Tween.h"

namespace fb {

class PlayerControl;

class UIItemBuff : public Drawable {
public:
    static constexpr float kBuffTime = 8.0f;
    static UIItemBuff* Ins() { return Slot::get(); }

    // Badge fills, 1 at the start of a buff down to 0; a badge shows while its buff runs.
    float fillDamage = 0, fillShield = 0;
    bool showDamage = false, showShield = false;

    void StartBuffHp();
    void StartBuffDamage();
    void StartBuffShield();

    void onCreated() override;
    void onActivated() override;
    void draw(Painter& painter) override;

private:
    using Slot = SceneSlot<UIItemBuff, SlotRule::newest>;
    static PlayerControl* hero();
    TweenHandle damageTween_, shieldTween_;
};

}  // namespace fb
