/*
 * Assembles the lancer on an empty root: clip names, skins, sounds and tuned numbers go into the
 * kit first, buildHero then makes the common body, and the parts only this hero has are attached
 * last. That order matters, because the hitboxes and the figure looked up in the last stage are
 * read from the kit after buildHero has run.
 */
#include "heroes/kit4/Player4Template.h"

#include "combat/base/CharacterRig.h"
#include "heroes/kit/KitEffects.h"
#include "heroes/kit4/Kit4Effects.h"
#include "heroes/kit4/Kit4Templates.h"
#include "platform/scene/Object.h"

namespace fb {

namespace {

// Teal motes rising round the lancer during the buff.
ParticleSettings warCry() {
    return buffMotes({.radius = 0.55f, .spread = 35, .speed = {0.6f, 1.4f}, .rate = 18, .size = {0.1f, 0.25f},
                      .startColor = {0.4f, 1.0f, 0.9f, 0.9f}, .endColor = {1.0f, 0.6f, 0.25f, 0.0f}});
}

// Sparks drawn in to the spear's point while the spikes are called.
ParticleSettings charge() {
    return sparkRing({.rate = 40, .radius = 0.9f, .speed = {0.5f, 1.5f}, .lifetime = {0.2f, 0.4f},
                      .startColor = {0.5f, 1.0f, 0.9f, 1.0f}, .endColor = {0.1f, 0.6f, 0.55f, 0.0f}});
}

// Returns an empty Ref when no hitbox has that name. Player4Control's ShowTrigger skips empty
// ones, so a misspelt name shows up as a strike that never lands, not as a crash.
Ref<Object> hitboxNamed(const PlayerControl& kit, const char* name) {
    for (const Ref<Object>& t : kit.triggerAtt)
        if (t && t->name() == name) return t;
    return {};
}

}  // namespace

HeroRig player4Rig() { return heroRig(heroTunables("Player4"), 10); }

void buildPlayer4(Object& root, Player4Control& kit) {
    kit.heroType = HeroType::Player4;
    // Outer keys are skill indices and inner positions are phases, so skillName(1, 2) in the kit
    // stands for "skill2_end". The kit picks its branches by these positions.
    kit.aniSkill = {{0, {"skill1", "skill1_hold", "skill1_end"}},
                    {1, {"skill2", "skill2_loop", "skill2_end"}},
                    {2, {"skill3"}},
                    {3, {"skill4"}},
                    {4, {"skill5"}}};
    kit.skinPlayer = {"skin1", "Blaze", "ChaosEarth", "Emperor", "Heroic", "InternalFlame", "King", "Ragnarok", "Undea"};
    kit.typeClipAtk = TypeClip::player4Atk;
    kit.jumpAtk = TypeClip::player4JumpXoay;
    kit.jumpDownAtk = TypeClip::player1jumpDownAtk;
    const HeroTunables& t = heroTunables("Player4");
    kit.velocityAtk1 = {heroLunge(t, 0, 2.5f), 0};
    kit.velocityAtk2 = {heroLunge(t, 1, 2.5f), 0};
    kit.velocityAtk3 = {heroLunge(t, 2, 3.0f), 0};
    kit.velocityAtk4 = {heroLunge(t, 3, 4.0f), 0};
    kit.velocityAtk5 = {heroLunge(t, 4, 5.0f), 0};
    // The present value goes in as the fallback, so the defaults in Player4Control.h hold where
    // the hero's tunables give none.
    kit.timeSkill1 = heroValue(t, "timeSkill1", kit.timeSkill1);
    kit.durationSkill3 = heroValue(t, "durationSkill3", kit.durationSkill3);
    kit.phantomHold = heroValue(t, "phantomHold", kit.phantomHold);
    kit.rainHeight = heroValue(t, "rainHeight", kit.rainHeight);
    kit.rainDistance = heroValue(t, "rainDistance", kit.rainDistance);
    buildHero(root, kit, player4Rig());

    kit.triggerSkill1 = hitboxNamed(kit, "hitbox_thrust");
    kit.triggerSkill2 = hitboxNamed(kit, "hitbox_spikes");
    // Bone positions are taken from the setup pose, so the points below do not depend on what the
    // figure is playing.
    const SetupPose pose(kit.ani());
    kit.posAtk5 = bonePoint(root, pose, "posAtk5", {1.8f, 0});
    kit.posSkill2 = bonePoint(root, pose, "posSkill2", {0.6f, 0});
    // The charge sits on the bone if the skeleton has it, otherwise at a fixed point ahead of the
    // chest.
    const Vec2 chargeAt = pose.bone("posCallEffectSkill0").value_or(Vec2{1.2f, 1.2f});
    kit.aniSkill2 = Ref<ParticleSystem>(particleChild(root, "aniSkill2", charge(), chargeAt, false).getComponent<ParticleSystem>());
    kit.effectSkill3 = Ref<Object>(&particleChild(root, "effectSkill3", warCry(), {0, 0.8f}, false));
    Object& curtain = root.world().createObject("effectSkill4", &root);
    curtain.transform().setLocalPosition({2.5f, 0});
    curtain.addComponent<Player4Skill4Scroll>();
    // Stays hidden until Rain switches it on; its streaks scroll only while it is active.
    curtain.setActive(false);
    kit.effectSkill4 = Ref<Object>(&curtain);
    addHealBursts(root, kit);
    kit.effectDark = &player4DarkBlastTemplate();
    kit.listObjectSkill = player4Projectiles();
}

const Template& player4Template() {
    static const Template t{"Player4", [](Object& o) { buildPlayer4(o, o.addComponent<Player4Control>()); }};
    return t;
}

}  // namespace fb
