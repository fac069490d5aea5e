#include "enemies/boss5/Boss5Egg.h"

#include "enemies/control/EnemyLevel.h"
#include "platform/base/Random.h"
#include "platform/scene/World.h"

namespace fb {

namespace {

constexpr float kMix = 0.1f;

}  // namespace

// ---------------------------------------------------------------- life

void Boss5Egg::Init(int lv, EnemyType type, float attack1, float hp1, bool isMiniboss) {
    EnemyCloseFight::Init(lv, type, attack1, hp1, isMiniboss);
    stopRoutine("hatch");
}

void Boss5Egg::SpawnEgg() { SetAnimation(aniStart, false, false, kMix); }

Routine Boss5Egg::WaitToHatch() {
    co_await WaitSeconds{static_cast<float>(Random::global().rangeInclusive(1, 2))};
    if (!isDead) SetAnimation(aniEnd, false, false, kMix);
}

void Boss5Egg::Hatch() {
    PlaySound(TypeClip::eSpiderDie);
    if (!objSpider) {
        // Nothing takes the egg's place: it leaves the wave itself, or the wave never ends.
        PostEvent();
        world().pool().recycle(object());
        return;
    }
    Object& o = world().pool().spawn(*objSpider, transform().position());
    if (auto* spider = o.getComponent<EnemyControl>()) spider->Init(level, enemyType, 0, 0, false);
    world().pool().recycle(object());  // the spider holds its place in the wave count
}

void Boss5Egg::State_Complete(const TrackEntry& entry) {
    const std::string& anim = entry.animationName();
    if (anim == aniDie) {
        PlaySound(TypeClip::eSpiderDie);
        world().pool().recycle(object());
        return;
    }
    if (isDead) return;
    if (anim == aniStart) {
        SetAnimation(aniMidle, true, false, kMix);
        startRoutine("hatch", WaitToHatch());
    } else if (anim == aniEnd) {
        Hatch();
    }
}

Routine Boss5Egg::OnTakeDamage(DamageAttack damage) {
    if (!Wound(damage) || !isDead) co_return;
    stopRoutine("hatch");
    OnDeath();  // death sound, dead layer, coins once, the breaking, the four events
}

}  // namespace fb
