/*
 * Tracks what a skill has changed on screen so that it can be undone. ShowHud records each piece
 * in hudShown_, camera_ remembers the view, and StopSkill and the activation hooks read both to
 * put things back.
 */
#include "heroes/kit/HeroKit.h"

#include "platform/physics/Rigidbody2D.h"

namespace fb {

// The static empty string gives a missing entry something valid to refer to after the return.
const std::string& HeroKit::skillName(size_t k, size_t n) const {
    static const std::string none;
    if (k >= aniSkill.size() || n >= aniSkill[k].nameSkill.size()) return none;
    return aniSkill[k].nameSkill[n];
}

int HeroKit::comboStep(const std::string& animation) const {
    for (int i = 0; i < 5; ++i)
        if (animation == atk[i]) return i;
    return -1;
}

void HeroKit::EndSkill() {
    isAttacking = false;
    isSkill = false;
    canFlip = true;
    isCantMoveAttack = true;
}

void HeroKit::StopBody() {
    if (Rigidbody2D* body = rib()) body->setVelocity({0, 0});
}

// With countAttack 3, step 1 starts step 2, and step 2 then returns -1. The last link needs
// exactly 5.
int HeroKit::ChainCombo(int step) {
    int next = -1;
    if (step == 0 && countAttack > 1) next = 1;
    else if (step == 1 && countAttack > 2) next = 2;
    else if (step == 2 && countAttack > 3) next = 3;
    else if (step == 3 && countAttack == 5) next = 4;
    if (next < 0) return -1;
    SetAnimation(atk[next]);
    isAttacking = true;
    return next;
}

void HeroKit::ShowHud(SkillHud::Piece piece, bool show) {
    // Recorded even when there is no HUD, so showsHud reports what the kit asked for.
    hudShown_[static_cast<int>(piece)] = show;
    if (SkillHud* hud = SkillHud::Ins()) hud->Show(piece, show);
}

void HeroKit::HideOverlays() {
    // Goes by this kit's own record, so pieces it did not light are left alone.
    for (SkillHud::Piece p : {SkillHud::Piece::dark, SkillHud::Piece::dark2, SkillHud::Piece::xich})
        if (showsHud(p)) ShowHud(p, false);
}

void HeroKit::StopSkill() {
    PlayerControl::StopSkill();
    camera_.Restore();
    HideOverlays();
    SetSortingLayer("Player");
}

void HeroKit::onActivated() {
    PlayerControl::onActivated();
    camera_.Restore();
}

void HeroKit::onDeactivated() {
    camera_.Restore();
    HideOverlays();
    // StopSkill leaves the buff piece lit; deactivation is where it has to go as well.
    if (showsHud(SkillHud::Piece::buff)) ShowHud(SkillHud::Piece::buff, false);
    PlayerControl::onDeactivated();
}

}  // namespace fb
