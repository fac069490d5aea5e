// The hero's fighting: the ground combo with its critical roll, skills with cooldowns,
// the damage record of its hits, and what a received hit does.
#include <algorithm>
#include <cmath>

#include "combat/damage/DamageController.h"
#include "core/flow/GameManager.h"
#include "heroes/controls/InputControl.h"
#include "heroes/player/HeroLevel.h"
#include "heroes/player/PlayerControl.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"

namespace fb {

// ---------------------------------------------------------------- ground combo

void PlayerControl::TurnToward(float direction) {
    // Beyond this guard only the sign of direction counts, so 0.2 and 1 turn the hero alike.
    if (!canFlip || !grounded_ || direction == 0) return;  // no turning in the air
    FlipCharacter(direction < 0);
}

// countAttack holds the next step's index, and InitAttack raises it by one. Only step 0 starts its
// animation and sound here; later presses set up the damage and flags of their step.
void PlayerControl::NormalAttack() {
    if (isSkill || isJumpDownAtk_ || isSkillLoop_ || isDashing_) return;
    if (!grounded_) return AirAttack();
    canFlip = false;
    isCantMoveAttack = false;
    isAttacking = true;
    const bool rareOrBetter = typeItemDetail == TypeItemDetail::Rare || typeItemDetail == TypeItemDetail::Legendary;
    switch (countAttack) {
        case 0:
            InitAttack(0);
            // A finished first step still reads as current until the next idle frame.
            if (currentAnimation == atk[0]) currentAnimation.clear();
            SetAnimation(atk[0], false, false, 0.1f);
            Play(typeClipAtk);
            break;
        case 1: InitAttack(1); break;
        case 2: InitAttack(2); break;
        case 3:
            // A refused step leaves countAttack at 3, and the damage rolled for the third step
            // stays in force.
            if (maxComboAttack >= 4 && rareOrBetter) InitAttack(3);
            break;
        case 4:
            if (maxComboAttack > 4 && typeItemDetail == TypeItemDetail::Legendary) InitAttack(4);
            break;
        default: break;
    }
}

void PlayerControl::InitAttack(int i) {
    countAttack = i + 1;
    isShock = false;
    const PlayerControl& m = *mainHero();
    const auto& steps = m.dataHero.normalAttacks;
    // Allies and copies read the main hero's steps too. A step beyond the list adds 0 percent,
    // leaving plain attackStart.
    const float perMin = i < static_cast<int>(steps.size()) ? steps[i].attPerMin : 0.0f;
    Random& rng = Random::global();
    if (isMain()) {
        const float base = attackStart + perMin * attackStart / 100.0f;
        // Both bonuses are taken from base and added, not compounded: attackStart 100 with perMin
        // 20 gives base 120, and with both on 120 + 26.4 + 12 = 158.4.
        attack = base + (usingFixedDamage ? 0.22f * base : 0.0f) + (usingEffect[2] ? 0.1f * base : 0.0f);
        if (usingEffect[0]) {
            timeShock = 1;
            isShock = rng.rangeInclusive(0, 99) < 46;
        }
    } else {
        // An ally's or a copy's attackStart already holds its share of the main hero's
        // (InitAI, SetLayer): applied once, half strength is half.
        attack = attackStart + perMin * attackStart / 100.0f;
    }
    const int r = rng.rangeInclusive(0, 99);
    if (critRate >= static_cast<float>(r)) {
        // The critical multiplies the finished value, bonuses included: critHit 50 turns 120 into
        // 180.
        attack *= 1.0f + critHit / 100.0f;
        isCrit = true;
    } else {
        isCrit = false;
    }
    if (!isEnemy && i < static_cast<int>(steps.size())) {
        isDamageFall = steps[i].isFall;
        isDamagePush = steps[i].isPush;
        isAddBlood = steps[i].isAddBlood;
    }
}

void PlayerControl::ResetCombo() {
    delayReset = canResetCombo = false;
    countAttack = 0;
}

void PlayerControl::CutCombo() {
    // With no step counted, the raised flags may belong to a skill or an air attack, neither of
    // which advances countAttack here, so they are left alone.
    if (countAttack == 0) return;
    ResetCombo();
    isAttacking = false;
    canFlip = true;
    isCantMoveAttack = true;
}

void PlayerControl::CheckResetCombo() {
    // delayReset is raised by State_Complete when the fifth step ends. A count of 5, reached as
    // that step starts, does not reset by itself.
    if (delayReset || canResetCombo || countAttack > 5) ResetCombo();
}

// ---------------------------------------------------------------- skills

void PlayerControl::UseSkill(int index) {
    if (isSkill || isAttacking || !grounded_ || isDashing_) return;
    // An ally or a copy uses the main hero's skill records but stamps usedTimeBoss2 instead of
    // usedTime, so its casts never spend the main hero's cooldown.
    std::vector<Skill>& list = isMain() ? listSkillHero : mainHero()->listSkillHero;
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    Skill& skill = list[index];
    const float t = now();
    if (isMain()) {
        // The cuts add up: a 10 s cooldown with both active loses 2.5 s, so the skill is ready
        // once more than 7.5 s have passed. The button receives the same shortened time.
        const float cut = ((usingTimeControl ? 0.1f : 0.0f) + (usingEffect[1] ? 0.15f : 0.0f)) * skill.timeCoolDown;
        if (!(t > skill.usedTime + skill.timeCoolDown - cut)) return;
        skill.usedTime = t;
        if (InputControl* ic = InputControl::Ins()) ic->SetCoolDownSkill(index, skill.timeCoolDown - cut);
    } else {
        if (!(t > skill.usedTimeBoss2 + skill.timeCoolDown)) return;
        skill.usedTimeBoss2 = t;
    }
    // Clears the roll left by an earlier normal attack, since no critical is rolled here.
    isCrit = false;
    isSkill = true;
    canFlip = false;
    attackMagic = GetSkillDamage(skill) * (usingPowerFull ? 1.2f : 1.0f);
    attack = attackMagic;
    isAttacking = true;
    isSkillLoop_ = skill.isLoop;
    // Despite its name, true in this flag lets the hero move, so canMove is stored without
    // negation.
    isCantMoveAttack = skill.canMove;
    SetAnimation(GetNameSkill(skill.typeName), skill.isLoop, false, 0.1f);
    timeShock = skill.timeShock;
    timeDurationSkill = skill.time;
    isDamageFall = skill.isFallAll;
    isDamagePush = skill.isPush;
    isAddBlood = skill.isAddBlood;
    isShock = skill.isShock;
    timeCountDownSkillLoop = t;
}

void PlayerControl::UpdateSkill() {
    // Only the loop flag drops here; isSkill stays up until the skill is ended elsewhere. onUpdate
    // calls this only while the game is playing and isSkill holds.
    if (isSkillLoop_ && now() > timeCountDownSkillLoop + timeDurationSkill) isSkillLoop_ = false;
}

float PlayerControl::GetSkillDamage(const Skill& skill) const {
    const PlayerControl& m = *mainHero();
    if (skill.dataLevel.empty()) return 0;
    // The level comes from the main hero's type, while attackStart is the caster's own, so a
    // weaker ally deals proportionally less. The result must be a valid index into dataLevel.
    const int lv = skill.GetLevelSkill(m.heroType);
    const auto& per = skill.dataLevel[lv].attackPer;
    return per.empty() ? 0.0f : attackStart * per[0] / 100.0f;
}

std::string PlayerControl::GetNameSkill(int skillType) const {
    for (const SkillTypeToString& s : aniSkill)
        if (s.skillType == skillType) return s.nameSkill.empty() ? std::string() : s.nameSkill[0];
    return {};
}

// ---------------------------------------------------------------- hits dealt

DamageAttack PlayerControl::GetDamageAttack(float) {
    // The bonus passed in is ignored; the hero's own bonusAttack, the sum of its shares, replaces
    // it.
    DamageAttack d = BaseCharacterController::GetDamageAttack(bonusAttack);
    d.canHurt = true;
    return d;
}

// ---------------------------------------------------------------- hits received

void PlayerControl::onTriggerBegin(Collider& other) {
    Object& o = other.object();
    auto* source = o.getComponent<DamageControllerBase>();
    if (!source) return;
    // A copy reacts only to the player's attacks and leaves here, so reversal, reflection and
    // protection below never apply to it.
    if (isEnemy) {
        if (o.compareTag("AttackPlayer")) TakeDamage(source->GetDamage());
        return;
    }
    if (!o.compareTag("Enemy") && !o.compareTag("AttackEnemy")) return;
    DamageAttack record = source->GetDamage();
    BaseCharacterController* sender = source->characterController.get();
    if (usingReverseDamage) {
        // The cut comes before the sender is hit, so both sides get the reduced value: a hit of
        // 100 becomes 25 for each.
        record.damage = record.damage * 25.0f / 100.0f;
        if (sender) sender->TakeDamage(record);
    }
    // Reflection spares the hero entirely. After a reversal it sends a second, halved hit: 100
    // becomes 25, then 12.5. Both run before the protection test, so a protected hero still
    // strikes back.
    if (isReflect) {
        record.damage *= 0.5f;
        if (sender) sender->TakeDamage(record);
        return;
    }
    if (isProtect || isProtectByItem) return;
    TakeDamage(record);
}

void PlayerControl::KillMotion() {
    world().tweens().kill(&transform());
    // A stopped dash never reaches the end of its routine, so its protection share and flags must
    // be lowered here.
    if (isRoutineRunning("Dashing")) {
        stopRoutine("Dashing");
        SetProtect(HeroShare::dash, false);
        isDash = isDashing_ = false;
    }
    // SetDrive subtracts drive_ from the body's speed. A stale value would eat into a later push:
    // with 4 left over, a push to 5 would keep only 1.
    drive_ = 0;
    if (Rigidbody2D* body = rib()) {
        world().tweens().kill(body);
        body->setVelocity({0, 0});
    }
}

void PlayerControl::TakeDamage(const DamageAttack& record) {
    if (!record.canHurt || isSkill || isDead) return;
    // Taken before the base class applies the damage, so the number shown can be capped at what
    // the hero had: a hit of 50 on 30 hit points shows 30.
    currHpBackup_ = currentHP;
    HeroLevel* lv = HeroLevel::Ins();

    // Protection is tested again because TakeDamage can be called without passing through
    // onTriggerBegin. A hero already stunned or grabbed is not frozen a second time.
    if (record.isShock && !isEnemy && !isProtect && !isProtectByItem && !isShocked && !isCatching) {
        isShocked = true;
        KillMotion();
        StopSkill();
        startRoutine("Shock", Shock(record.timeShock));
    }

    BaseCharacterController* sender = record.characterController.get();
    auto rememberSender = [&] {
        if (sender && sender->typeCharacter == TypeCharacter::Enemy) enemyKill = Ref<BaseCharacterController>(sender);
    };
    float dealt = record.damage;
    if (record.isSkill) {
        BaseCharacterController::TakeDamage(record);
    } else {
        DamageAttack d = record;
        if (isMain()) {
            // The two reductions multiply: 100 becomes 85, then 72.25. Skill hits take the branch
            // above and skip both.
            if (usingEffect[4]) d.damage = std::max(0.0f, d.damage * 0.85f);
            if (usingEffect[3]) d.damage = std::max(0.0f, d.damage * 0.85f);
        }
        dealt = d.damage;
        BaseCharacterController::TakeDamage(d);
        if (dealt > 0 && !isEnemy) {
            rememberSender();
            ShowBloodScreen();
        }
    }
    if (isEnemy) UpdateCopyBar();  // a copy shows its bar, not damage numbers
    if (dealt > 0 && lv && !isEnemy) {
        const Vec2 at = posHeal ? posHeal->transform().position() : transform().position();
        lv->EffectLoseHp(std::clamp(dealt, 0.0f, currHpBackup_), at, record.isCrit, true);
    }

    if (!isDead) {
        UpdateHud();
        if (isMain() && tutorial() && currentHP < hp / 2) AddtoHPPer(0.5f);
        startRoutine("HurtFlash", HurtFlash());
        return;
    }
    if (isMain()) {
        rememberSender();
        if (lv) lv->UpdateHpBar(0);
        // Once the level is no longer playing, the bar is still emptied but no death sequence
        // starts.
        if (!playing()) return;
        GameManager::Ins()->gameState = GameState::gameover;
        KillMotion();
        CutCombo();
        SetAnimation(aniDie, false, false, 0.1f);
        startRoutine("AnimateColorDie", AnimateColorDie(0.15f));
        startRoutine("DieSequence", DieSequence());
        return;
    }
    // An ally or a copy dies without touching the game state.
    KillMotion();
    CutCombo();
    SetDie();
    SetAnimation(aniDie, false, false, 0.1f);
}

Routine PlayerControl::HurtFlash() {
    SkeletonAnimation* a = ani();
    if (a) a->effects().hurtFlash = true;
    co_await WaitSeconds{0.18f};
    // The figure is fetched again because it may have gone during the wait.
    if ((a = ani())) a->effects().hurtFlash = false;
}

void PlayerControl::ShowBloodScreen() {
    if (!isMain()) return;
    if (HeroLevel* lv = HeroLevel::Ins()) lv->ShowBlood(0.2f);
}

}  // namespace fb
