// The level HUD: hero portrait, name and health bar, the combo counter, floating damage
// numbers, the critical-hit mark and the double-coin and double-experience badges. The
// wave banners are drawn by the level canvas (CanvasGamePlay).
#pragma once
#include <string>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneSlot.h"

namespace fb {

class Text;
class UiImage;

class UIGamePlay : public Component {
public:
    static constexpr float kComboWindow = 2.0f;  // seconds of game time between combo hits
    static constexpr float kComboShownX = 514;   // the counter's local x while counting
    static constexpr float kComboHiddenX = 783;  // where it slides to when the combo ends

    static UIGamePlay* Ins() { return Slot::get(); }

    Ref<UiImage> imgHp;               // health bar (fill amount)
    Ref<UiImage> imgHero;             // portrait
    Ref<Text> txtHero;                // hero name
    Ref<Object> comboHit;             // the combo counter (a widget)
    Ref<Text> txtComboHit;
    Ref<Object> imgX2Coin, imgX2Exp;  // badges of the owned doubles
    float timeMoveText = 1.7f;        // kept for text moves
    bool isCritting = false;          // a critical-hit mark is on screen

    int countComboHit() const { return countComboHit_; }
    int totalComboHit() const { return totalComboHit_; }  // best combo of this scene

    void UpdateHero(const std::string& icon, const std::string& nameHero);
    void UpdateHp(float hp, float maxHp);
    // One more hit of the running combo.
    void UpdateComboHit();
    // A floating "-value" at a world point.
    void EffectLoseHp(float value, Vec2 pos, bool isCrit, bool isPlayer);
    void Crit(Vec2 pos);

    void onCreated() override { Slot::claim(*this); }
    void onStart() override;

private:
    using Slot = SceneSlot<UIGamePlay, SlotRule::newest>;
    void EndCombo();
    void setComboX(float x);

    int countComboHit_ = 0;
    int totalComboHit_ = 0;
    DelayedCall comboEnd_;
};

// A damage number's text: "-" and the value rounded to a whole number.
std::string damageText(float value);

}  // namespace fb
