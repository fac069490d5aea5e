#include "enemies/variants/Enemy10.h"

#include "core/flow/GameManager.h"
#include "enemies/control/EnemyLevel.h"
#include "enemies/projectiles/MovementCurve.h"

namespace fb {

void Enemy10::Attack() {
    FaceHero();
    if (SkillReady()) {
        isAttacking = true;
        if (!isDead) SetAnimation(aniSkill, false, false, 0.1f);
    } else if (CooldownReady()) {
        isAttacking = true;
        if (!isDead) SetAnimation(aniAtt);
    } else {
        Idle();
    }
}

void Enemy10::Cast() {
    PlaySound(TypeClip::enemy10);
    attack = attackLevel;
    if (!effectSkill) return;
    const Vec2 at = PointOr(posCallSkill);
    Object& shot = SpawnOwned(*effectSkill, at, !isFlipChar);
    if (auto* curve = shot.getComponent<MovementCurve>()) {
        curve->curveMove = MovementCurve::MoveType::sin;
        curve->m_speed = waveSpeed;
        curve->m_amplitude = waveAmplitude;
        curve->m_period = wavePeriod;
        curve->Init(FacingSign(), at);
    }
}

// The minion is counted now and started by a routine on the game manager that holds it by
// a life handle: neither the priestess's death nor its return to the pool stops the start,
// and a minion taken back to the pool meanwhile is simply never started.
void Enemy10::Summon() {
    timerSkill = now();
    if (!skeletonPrefab) return;
    Object& o = world().pool().spawn(*skeletonPrefab, PointOr(posCallSkill1));
    auto* minion = o.getComponent<EnemyCloseFight>();
    if (!minion) return;
    minion->SetStart(true);
    EnemyLevel& lvl = enemy_level::get();
    lvl.AddCountEnemy(1);
    lvl.AddEnemyToPool(*skeletonPrefab);
    auto start = [](LifeRef<EnemyCloseFight> m, float seconds) -> Routine {
        co_await WaitSeconds{seconds};
        if (EnemyCloseFight* e = m.get()) e->Init(1, EnemyType::enemy10, 0, 0, false);
    };
    LifeRef<EnemyCloseFight> life(minion);
    if (GameManager* gm = GameManager::Ins()) gm->startRoutine(start(life, minionStart));
    else minion->startRoutine(start(life, minionStart));
}

void Enemy10::State_Event(const TrackEntry& entry, const AnimationEvent& e) {
    if (DeathEvent(entry, e) || isDead) return;
    if (e.name == eventAtt1) {
        if (entry.animationName() == aniAtt) Cast();
        else Summon();
    } else if (e.name == eventMoveEnd) {
        SetVelocityX(0);
    }
}

void Enemy10::State_Complete(const TrackEntry& entry) {
    if (isDead) return;
    const std::string& anim = entry.animationName();
    if (anim == aniAtt) {
        timerAttack = now();
        AttackToIdle();
    } else if (anim == aniSkill) {
        timerSkill = now();
        AttackToIdle();
    } else {
        EnemyCloseFight::State_Complete(entry);  // the get-up and the hurt
    }
}

}  // namespace fb
