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

    // A press let go inside the frame it went down still moves (and turns) the hero once.
    auto pressed = [&](std::string_view b, Key k) {
        return in.buttonHeld(b) || in.buttonDown(b) || in.keyHeld(k) || in.keyDown(k);
    };
    const bool left = pressed(buttons::MoveLeft, Key::A);
    const bool right = pressed(buttons::MoveRight, Key::D);
    heldDirection_ = right ? 1.0f : left ? -1.0f : 0.0f;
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

void PlayerInput::attack() {
    pressUnanswered_ = false;
    hero()->TurnToward(heldDirection_);  // never a swing at empty air after a turn
    hero()->NormalAttack();
}

void PlayerInput::Attack(float now) {
    PlayerControl* p = hero();
    const Input& in = Input::global();
    if (now - lastTimeAttackDown > kComboReset) p->canResetCombo = true;
    if (in.buttonDown(buttons::Attack)) {
        // A quick tap after a release attacks at once; a first press waits for the hold rule.
        pressUnanswered_ = true;
        if (now - lastTimeAttackButtonPress < kTapWindow) attack();
    } else if (in.buttonHeld(buttons::Attack) && now >= timer) {
        timer = now + kRepeat;
        attack();
    }
    if (in.buttonUp(buttons::Attack)) {
        // A press let go before the hold rule saw it (inside its own frame, or on the next
        // one) still attacks once: no tap is lost.
        if (pressUnanswered_) attack();
        p->CheckResetCombo();
        lastTimeAttackButtonPress = lastTimeAttackDown = now;
    }
}

}  // namespace fb
