// The kit registry: each hero type with a kit gives a main template (the kit, its input
// reader and the pickup collector) and an ally variant (isAI, neither of the two), both
// of which appear and hand over like any hero.
#include "heroes/HeroFixture.h"
#include "heroes/autoplay/PlayerAI.h"
#include "heroes/input/PlayerInput.h"
#include "heroes/rig/HeroRig.h"
#include "heroes/roster/HeroKits.h"
#include "platform/physics/Layers.h"

namespace fb::test {
namespace {

class HeroKitsTest : public HeroWorld {};

const HeroType kKits[] = {HeroType::Player1, HeroType::Player2, HeroType::Player3, HeroType::Player4, HeroType::Player5};

TEST_F(HeroKitsTest, EveryKitHasAMainTemplateAndAnAllyVariant) {
    for (HeroType type : kKits) {
        SCOPED_TRACE(heroTypeName(type));
        ASSERT_TRUE(hasHeroKit(type));
        const HeroKitTemplates kit = heroKit(type);
        ASSERT_NE(kit.main, nullptr);
        ASSERT_NE(kit.ally, nullptr);
        EXPECT_EQ(kit.main->name, heroTypeName(type));
        EXPECT_EQ(kit.ally->name, heroTypeName(type) + "Ally");
        HeroInfo record;
        EXPECT_EQ(heroTemplateFor(record, type), kit.main);
        record.prefab = heroTypeName(type);
        EXPECT_EQ(heroTemplateFor(record, HeroType::None), kit.main);

        Object& main = world.pool().spawn(*kit.main, {-4, 0});
        Object& ally = world.pool().spawn(*kit.ally, {4, 0});
        auto* pm = main.getComponent<PlayerControl>();
        auto* pa = ally.getComponent<PlayerControl>();
        ASSERT_NE(pm, nullptr);
        ASSERT_NE(pa, nullptr);
        EXPECT_EQ(pm->heroType, type);
        EXPECT_EQ(pa->heroType, type);
        EXPECT_TRUE(pm->isMain());
        EXPECT_TRUE(pa->isAI);
        EXPECT_NE(main.getComponent<PlayerInput>(), nullptr);
        EXPECT_EQ(ally.getComponent<PlayerInput>(), nullptr);
        Object* collector = main.findChild("PickupCollector");
        ASSERT_NE(collector, nullptr);
        EXPECT_EQ(collector->layer(), Layers::nameToLayer("PickupCollector"));
        EXPECT_EQ(ally.findChild("PickupCollector"), nullptr);
        ASSERT_NE(kit.copy, nullptr);
        EXPECT_EQ(kit.copy->name, heroTypeName(type) + "Copy");
        // The body, speed and jump come from the hero's row of tables/HeroesTunables.
        const HeroTunables& row = heroTunables(heroTypeName(type));
        EXPECT_EQ(row.id, heroTypeName(type));
        EXPECT_FLOAT_EQ(pm->moveSpeed2, row.moveSpeed2);
        EXPECT_FLOAT_EQ(pm->jumpHeight, row.jumpHeight);
        EXPECT_FLOAT_EQ(pm->forceMoveAndJump.x, row.runJumpPush);
        EXPECT_FLOAT_EQ(pm->rib()->gravityScale(), row.gravityScale);

        pm->LoadDataHero();
        pm->StartAppear();
        pa->StartAppear();
        for (int i = 0; i < 200 && !(pm->canChangeAni && pa->canChangeAni); ++i) frames(1);
        EXPECT_TRUE(pm->canChangeAni);
        EXPECT_TRUE(pa->canChangeAni);
        EXPECT_NEAR(pm->rib()->mass(), row.mass, 1e-3f);
        world.destroy(main);
        world.destroy(ally);
        frames(1);
    }
}

// The hostile-copy variant sides with the enemies: its body on their layer, its hitboxes
// on their attack layer, driven by PlayerAI; it walks to the hero and their blows land
// both ways.
TEST_F(HeroKitsTest, TheHostileCopyFightsTheHero) {
    for (HeroType type : kKits) {
        SCOPED_TRACE(heroTypeName(type));
        const HeroKitTemplates kit = heroKit(type);
        Object& main = world.pool().spawn(*kit.main, {0, 0});
        Ref<PlayerControl> pm(main.getComponent<PlayerControl>());
        pm->LoadDataHero();
        pm->StartAppear();
        for (int i = 0; i < 200 && !pm->canChangeAni; ++i) frames(1);
        Object& copy = world.pool().spawn(*kit.copy, {4, 0});
        Ref<PlayerControl> pc(copy.getComponent<PlayerControl>());
        LifeRef<Object> copyObject(&copy);
        EXPECT_TRUE(pc->isEnemy);
        EXPECT_NE(copy.getComponent<PlayerAI>(), nullptr);
        EXPECT_EQ(copy.getComponent<PlayerInput>(), nullptr);
        EXPECT_EQ(copy.findChild("PickupCollector"), nullptr);
        EXPECT_EQ(copy.layer(), Layers::nameToLayer("Enemy"));
        for (const Ref<Object>& h : pc->triggerAtt) {
            EXPECT_EQ(h->layer(), Layers::nameToLayer("EnemyAttack"));
            EXPECT_TRUE(h->compareTag("AttackEnemy"));
        }
        pc->StartAppear();
        for (int i = 0; i < 200 && !pc->canChangeAni; ++i) frames(1);
        EXPECT_FLOAT_EQ(pc->hp, 0.35f * pm->hp);
        // The hero stands facing it and strikes; the copy comes, and strikes back.
        bool heroHurt = false, copyHurt = false;
        for (int i = 0; i < 60 * 12 && !(heroHurt && copyHurt) && copyObject; ++i) {
            pm->FlipCharacter(false);
            if (!pm->isAttacking) pm->NormalAttack();
            frames(1);
            heroHurt |= pm->currentHP < pm->hp;
            copyHurt |= copyObject && pc->currentHP < pc->hp;
            pm->currentHP = pm->hp;  // both outlast the test
            if (copyObject) pc->currentHP = pc->hp;
        }
        EXPECT_TRUE(heroHurt);
        EXPECT_TRUE(copyHurt);
        world.destroy(main);
        if (Object* c = copyObject.get()) world.destroy(*c);
        frames(1);
    }
}

TEST_F(HeroKitsTest, AHeroWithoutAKitHasNoTemplates) {
    for (HeroType type : {HeroType::None, HeroType::End}) {
        EXPECT_FALSE(hasHeroKit(type));
        EXPECT_EQ(heroKit(type).main, nullptr);
        EXPECT_EQ(heroTemplateFor(HeroInfo{}, type), nullptr);
    }
}

}  // namespace
}  // namespace fb::test
