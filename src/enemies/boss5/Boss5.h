// Boss 5: a giant spider. It strikes with its forelegs up close, shoots silk from farther
// off (silk that touches the hero catches it in a web), dashes at the hero, spits poison,
// and lays a clutch of eggs that hatch into spiders unless the hero breaks them in time.
#pragma once
#include <array>
#include <string>

#include "enemies/control/BossFight.h"

namespace fb {

class Boss5 : public BossFight {
public:
    std::string aniAtk2 = "attack2", aniSkill1 = "skill1", aniSkill2 = "skill2", aniSkill3 = "skill3";  // silk; dash; eggs; poison
    std::string eventCall = "call";          // the eggs are laid
    float attackAtk2 = 60, attackSkill1 = 90, attackSkill2 = 40, attackSkill3 = 50;  // level-1 damage: silk, dash, eggs, poison
    float cooldownSkill1 = 8, cooldownSkill2 = 24, cooldownSkill3 = 12, cooldownAttack2 = 3;
    float timerSkill1 = 0, timerSkill2 = 0, timerSkill3 = 0, timerAttack2 = 0;  // last use (game time)
    float offsetAtk2 = 4;                    // up to here it strikes; beyond (to offsetXAtt) it dashes or shoots
    float attackSkill1Level = 0, attackSkill2Level = 0, attackSkill3Level = 0, attack2Level = 0;  // for the level
    float velocityMove = 10;                 // dash speed, units per second
    Ref<Object> posAtk2;                     // where silk and poison leave
    const Template* objSkill = nullptr;      // a Boss5Skill (silk or poison)
    const Template* egg = nullptr;           // a Boss5Egg
    std::array<Ref<Object>, 2> posSkill2;    // the egg zone: a random x between them, the first one's height
    int numOfEgg = 5;                        // eggs per clutch

    void Init(int level, EnemyType type, float attack1, float hp1, bool isMiniboss) override;
    void MovementAndAttack() override;
    void Attack() override {}  // the boss's own steps replace it

    void onActivated() override;

    // The clutch (public for tests that lay one at once): numOfEgg eggs, each counted in
    // the wave.
    void LayEggs();

protected:
    void State_Event(const TrackEntry& entry, const AnimationEvent& e) override;
    void State_Complete(const TrackEntry& entry) override;
    Routine OnTakeDamage(DamageAttack damage) override;

private:
    // Starts `anim` once as the current attack.
    void Begin(const std::string& anim);
    void SpawnSkill(bool poison);
    void Dash();
    // The strike and the dash come from hitboxes whose windows the animations open.
    void ArmHitboxes();
};

}  // namespace fb
