/*
 * Assembles the first hero: the kit's plain values first, then the rig, then the effects that hang
 * on it. Clip and skin names are fixed here, while lunges, times and distances are read from the
 * "Player1" tunables row. The order matters, because the attack point is looked up on the kit's
 * skeleton and so has to wait for buildHero. One shared static template wraps the whole build for
 * the pool.
 */
#include "heroes/kit1/Player1Template.h"

#include "combat/base/CharacterRig.h"
#include "core/art/ParticlePresets.h"
#include "heroes/kit/KitEffects.h"
#include "heroes/kit1/Kit1Templates.h"
#include "platform/scene/Object.h"

namespace fb {

namespace {

// The shadow streaming behind the vanished hero.
ParticleSettings trail() {
    ParticleSettings s = particles::glow();
    s.looping = true;
    s.rate = 60;
    // Leaves only the steady rate, so the trail has no clumps.
    s.bursts.clear();
    // Particles stay where they were emitted, which is what makes them stream behind; in the
    // hero's own space they would travel along with him.
    s.space = SimulationSpace::World;
    s.lifetime = {0.25f, 0.5f};
    s.speed = {0.1f, 0.4f};
    s.radius = 0.35f;
    s.size = {0.35f, 0.7f};
    s.endSize = 0.3f;
    s.startColor = {0.45f, 0.2f, 0.8f, 0.8f};
    s.endColor = {0.1f, 0.0f, 0.2f, 0.0f};
    s.blend = BlendMode::Additive;
    return s;
}

// The golden aura of the attack buff.
ParticleSettings aura() {
    // Designated initialisers have to follow the order in which BuffMotes declares its fields.
    return buffMotes({.radius = 0.5f, .spread = 40, .speed = {0.6f, 1.4f}, .rate = 14, .size = {0.12f, 0.3f},
                      .startColor = {1.0f, 0.8f, 0.3f, 0.8f}, .endColor = {1.0f, 0.5f, 0.1f, 0.0f}});
}

}  // namespace

HeroRig player1Rig() { return heroRig(heroTunables("Player1"), 4); }

void buildPlayer1(Object& root, Player1Control& kit) {
    kit.heroType = HeroType::Player1;
    // The keys are the indices given to skillName, and a second string is the follow-up clip:
    // skillName(1, 1) is "skill2_end" and skillName(4, 1) is "skill5_end".
    kit.aniSkill = {{0, {"skill1"}}, {1, {"skill2", "skill2_end"}}, {2, {"skill3"}}, {3, {"skill4"}},
                    {4, {"skill5", "skill5_end"}}};
    kit.skinPlayer = {"skin1", "Blaze", "ChaosEarth", "Emperor", "Heroic", "InternalFlame", "King", "Ragnarok", "Undea"};
    kit.eventSkill = "shoot";
    // The tunables row: lunges (impulses on the 1 kg body: metres per second until the
    // step's move_end) and the skills' times and distances.
    const HeroTunables& t = heroTunables("Player1");
    kit.velocityAtk1 = {heroLunge(t, 0, 2.0f), 0};
    kit.velocityAtk2 = {heroLunge(t, 1, 2.5f), 0};
    kit.velocityAtk3 = {heroLunge(t, 2, 2.5f), 0};
    kit.velocityAtk4 = {heroLunge(t, 3, 4.0f), 0};
    kit.velocityAtk5 = {heroLunge(t, 4, 5.0f), 0};
    // From here on the kit's own default goes in as the last argument, so the header's initial
    // values stand in for what the row leaves out.
    kit.timeSkill2 = heroValue(t, "timeSkill2", kit.timeSkill2);
    kit.timeSkill3 = heroValue(t, "timeSkill3", kit.timeSkill3);
    kit.timeSkill5 = heroValue(t, "timeSkill5", kit.timeSkill5);
    kit.dashDistance = heroValue(t, "dashDistance", kit.dashDistance);
    kit.waveDistance = heroValue(t, "waveDistance", kit.waveDistance);
    kit.barrageAngle = heroValue(t, "barrageAngle", kit.barrageAngle);
    kit.barrageLength = heroValue(t, "barrageLength", kit.barrageLength);
    kit.barrageDelay = heroValue(t, "barrageDelay", kit.barrageDelay);
    buildHero(root, kit, player1Rig());

    kit.posAtk5 = bonePoint(root, SetupPose(kit.ani()), "posAtk5", {1.2f, 0});
    // Left inactive, as particleChild does by default, until SetHidden shows it for the dash; the
    // buff's aura below waits for StartBuff in the same way.
    kit.effectSkill2 = Ref<Object>(&particleChild(root, "effectSkill2", trail()));
    kit.effectSkill2->transform().setLocalPosition({0, 0.9f});
    kit.effectSkill3 = Ref<Object>(&particleChild(root, "effectSkill3", aura()));
    kit.effectSkill3->transform().setLocalPosition({0, 0.8f});
    addHealBursts(root, kit);
    // The order is fixed by use: ShootWave takes entry 0 and Barrage entry 1.
    kit.listObjectSkill = {&player1WaveTemplate(), &player1SwordTemplate()};
    kit.effectDark = &player1DarkBlastTemplate();
}

const Template& player1Template() {
    static const Template t{"Player1", [](Object& o) { buildPlayer1(o, o.addComponent<Player1Control>()); }};
    return t;
}

}  // namespace fb
