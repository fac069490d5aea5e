/*
 * Passes hero data on to the HUD buttons. LoadSkill sets pictures and locks through Input and
 * ButtonCooldown.InitButton, which also clears a cooldown on display, so it belongs before any
 * StartCoolDown that should stay visible.
 */
#include "heroes/controls/InputControl.h"

#include "core/flow/GameManager.h"
#include "core/save/PrefsKeys.h"
#include "platform/input/Input.h"
#include "platform/store/Preferences.h"

namespace fb {

void InputControl::onCreated() { Slot::claim(*this); }

void InputControl::LoadSkill(int levelHero, const std::vector<Skill>& listHeroes, const std::string& iconAtk,
                             const std::string& iconDash, const std::string& iconJump) {
    Input& in = Input::global();
    if (btnDash) btnDash->InitButton(false, {});
    in.resetButton(btnMoveLeft);
    in.resetButton(btnMoveRight);
    in.setButtonPictures(btnAtk, iconAtk, iconAtk);
    in.setButtonPictures(btnJump, iconJump, iconJump);
    if (btnDash) btnDash->InitButton(false, iconDash);

    // An IntroStart of 0 or a test run lifts the level requirement, but not the lock on slots the
    // hero has no skill for.
    const bool unlockAll = Preferences::global().getInt(PrefsKeys::IntroStart) == 0 ||
                           (GameManager::Ins() && GameManager::Ins()->isTest);
    for (int i = 0; i < 4; ++i) {
        ButtonCooldown* b = btnSkills[i].get();
        if (!b) continue;
        // This check must stay first, because the branches below index listHeroes[i].
        if (i >= static_cast<int>(listHeroes.size())) {
            b->InitButton(true, iconLockSkill);
        } else if (!unlockAll && levelHero < listHeroes[i].levelUnlock) {
            // With levelUnlock 5, a level 4 hero sees the lock and a level 5 hero the skill's
            // icon.
            b->InitButton(true, iconLockSkill);
        } else {
            b->InitButton(false, listHeroes[i].icon);
        }
    }
}

void InputControl::SetCoolDownDash(float time) {
    if (btnDash) btnDash->StartCoolDown(time);
}

// An index outside 0 to 3 or an unassigned button is ignored.
void InputControl::SetCoolDownSkill(int index, float time) {
    if (index >= 0 && index < 4 && btnSkills[index]) btnSkills[index]->StartCoolDown(time);
}

}  // namespace fb
