// What every hero kit shares on top of PlayerControl: names of the kit's skill and combo
// animations, ending a skill, lunges, the combo chain at the call event, the skill HUD
// pieces it lights and its hold on the camera. Both are undone when a skill is cut short
// (StopSkill, a grab or a stun) and when the hero is deactivated or activated, so no
// overlay, zoom or offset outlives the skill that made it.
//
// A kit derives from HeroKit, overrides State_Start / State_Event / State_Complete
// (calling HeroKit::State_Complete first) and StopSkill / onDeactivated for its own
// routines, flags and effects (calling the HeroKit versions).
#pragma once
#include <array>
#include <string>

#include "heroes/kit/KitCamera.h"
#include "heroes/kit/SkillHud.h"
#include "heroes/player/PlayerControl.h"

namespace fb {

class HeroKit : public PlayerControl {
public:
    HeroKit() : camera_(*this) {}

    // This hero's ally variant, what a summon spawns (the roster's main template sets it).
    const Template* allyTemplate = nullptr;

    KitCamera& camera() { return camera_; }
    // Whether this kit shows a HUD piece right now.
    bool showsHud(SkillHud::Piece piece) const { return hudShown_[static_cast<int>(piece)]; }

    void onActivated() override;
    void onDeactivated() override;

protected:
    // aniSkill[k].nameSkill[n], or "" when the table has none.
    const std::string& skillName(size_t k, size_t n = 0) const;
    int comboStep(const std::string& animation) const;  // 0..4, -1 for none
    // isAttacking, isSkill false; canFlip, isCantMoveAttack true.
    void EndSkill();
    void Lunge(Vec2 v) { AddForce(v, -v); }
    void StopBody();
    // At the call event of combo step `step`: the next step when the player asked for it
    // (countAttack > 1, > 2, > 3, == 5), started with isAttacking; -1 when the combo ends.
    int ChainCombo(int step);
    bool isCopy() const { return isEnemy; }
    // Shows or hides a HUD piece (the caller decides which heroes may).
    void ShowHud(SkillHud::Piece piece, bool show);
    // Hides the overlays this kit shows (not the buff effect, which runs on its own timer).
    void HideOverlays();

    void StopSkill() override;

private:
    KitCamera camera_;
    std::array<bool, SkillHud::kPieces> hudShown_{};
};

}  // namespace fb
