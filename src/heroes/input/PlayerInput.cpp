#include "heroes/input/PlayerInput.h"

#include "core/flow/GameManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace fb {

PlayerControl* PlayerInput::hero() {
    if (!player_) player_ = Ref<PlayerControl>(object().getComponent<PlayerControl>());
    return player_.get();
}

void PlayerInput::onStart() { hero(); }

void PlayerInput::onUpdate() {
    PlayerControl* p = hero();
    if (!p || p->isDead || p->isShocked || p->isEnemy || p->isDash || p->isCatching) return;
    const Input& in = Input::global();

    const bool left = in.buttonHeld(buttons::MoveLeft) || in.keyHeld(Key::A);
    const bool right = in.buttonHeld(buttons::MoveRight) || in.keyHeld(Key::D);
    if (!left && !right) {
        p->isPressMove = false;
        p->MoveHorizontal(0);
    } else {
        p->isPressMove = true;
        if (left) p->MoveHorizontal(-1);
        if (right) p->MoveHorizontal(1);  // both held: right wins
    }
    if (in.buttonDown(buttons::Dash)) p->Dash();
    if (in.buttonDown(buttons::Jump)) p->Jump();

    GameManager* gm = GameManager::Ins();
    if (!gm || gm->gameState != GameState::playing) return;
    Attack(static_cast<float>(world().time().time));
    static constexpr std::string_view skills[4] = {buttons::Skill1, buttons::Skill2, buttons::Skill3, buttons::Skill4};
    for (int i = 0; i < 4; ++i)
        if (in.buttonDown(skills[i])) p->UseSkill(i);
}

void PlayerInput::Attack(float now) {
    PlayerControl* p = hero();
    const Input& in = Input::global();
    if (now - lastTimeAttackDown > kComboReset) p->canResetCombo = true;
    if (in.buttonDown(buttons::Attack)) {
        // A quick tap after a release attacks at once; a first press waits for the hold rule.
        if (now - lastTimeAttackButtonPress < kTapWindow) p->NormalAttack();
    } else if (in.buttonHeld(buttons::Attack) && now >= timer) {
        timer = now + kRepeat;
        p->NormalAttack();
    }
    if (in.buttonUp(buttons::Attack)) {
        p->CheckResetCombo();
        lastTimeAttackButtonPress = lastTimeAttackDown = now;
    }
}

}  // namespace fb
