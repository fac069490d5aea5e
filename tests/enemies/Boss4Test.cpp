// Boss 4 with its real template: the copies and the merge in every outcome, and the
// reflecting shield.
#include "EnemyFixture.h"
#include "combat/damage/DamageController.h"
#include "core/flow/Config.h"
#include "core/layers/LayerNames.h"
#include "enemies/boss4/Boss4.h"

namespace fb::test {
namespace {

// A hero attack with a fixed record, stunning and felling (the reflect must carry neither).
class FixedHit : public DamageControllerBase {
public:
    DamageAttack record;
    DamageAttack GetDamage() override { return record; }
};

class Boss4Test : public EnemyWorld {
protected:
    Boss4& spawnBoss(float x) {
        if (!hero) {
            spawnHero({0, 0});
            pinHero();
        }
        Boss4& b = spawnEnemy<Boss4>(EnemyType::boss4, {x, 0}, 1, false, false);
        b.moveSpeed2 = 0;
        b.timerSkill1 = b.timerSkill2 = b.timerSkill3 = now() + 1000;
        b.timerAttack = b.timerAttack2 = now() + 1000;
        b.durationSkill2 = 3;
        seconds(0.65f);
        return b;
    }
    int posted(EventID id) const { return int(std::count(events.begin(), events.end(), id)); }
};

TEST_F(Boss4Test, CopiesMergeBackInEveryOutcome) {
    const struct {
        int killed;         // copies killed while they fight
        float hpShare;      // of the boss's hp when it vanished
        bool returnsAtOnce; // before the watch's time is up
    } cases[] = {{0, 0.96f, false}, {1, 0.48f, false}, {2, 0.0f, true}};
    for (auto c : cases) {
        SCOPED_TRACE(c.killed);
        events.clear();
        level->extraEnemies = 0;
        Boss4& b = spawnBoss(5);
        const float hp0 = b.currentHP;
        b.SendCopies();
        seconds(0.1f);
        EXPECT_TRUE(b.isHide);
        EXPECT_EQ(b.object().layer(), kLayerDyingEnemy);  // no invisible wall
        EXPECT_EQ(level->extraEnemies, 2);
        seconds(2.1f);  // vanished, the copies faded in
        Boss4* copies[2] = {b.boss4Enemy[0].get(), b.boss4Enemy[1].get()};
        ASSERT_NE(copies[0], nullptr);
        ASSERT_NE(copies[1], nullptr);
        for (Boss4* copy : copies) {
            EXPECT_TRUE(copy->isEnemyChild);
            EXPECT_FALSE(copy->isHide);
            EXPECT_FLOAT_EQ(copy->hp, Boss4::kCopyShare * hp0);
        }
        const Vec2 copy1At = copies[1]->transform().position();
        for (int i = 0; i < c.killed; ++i) {
            copies[i]->TakeDamage(hit(1e7f));
            frames(2);
        }
        const float killedAt = now();
        ASSERT_TRUE(until([&] { return !b.isHide; }, 6.0f));
        if (c.returnsAtOnce) EXPECT_LT(now() - killedAt, 1.3f);
        else EXPECT_GT(now() - killedAt, 2.5f);
        EXPECT_NEAR(b.currentHP, std::max(1.0f, c.hpShare * hp0), 1.0f);
        if (c.killed < 2) {
            EXPECT_NEAR(b.transform().position().x, copy1At.x, 0.3f);
        }
        EXPECT_EQ(b.boss4Enemy[0].get(), nullptr);
        EXPECT_EQ(level->extraEnemies, c.killed);  // recycled copies are counted out, dead ones posted
        EXPECT_EQ(posted(EventID::SpawnWave), c.killed);
        EXPECT_TRUE(b.canUsingSkill2);
        b.TakeDamage(hit(1e7f));
        frames(2);
        // The wave waits for the boss and every copy it added: all of them have posted.
        EXPECT_EQ(posted(EventID::SpawnWave), 1 + level->extraEnemies);
        world.pool().recycleEverything();
        hero = nullptr;
    }
}

TEST_F(Boss4Test, TheShieldTakesAQuarterAndReflectsAPlainShare) {
    Boss4& b = spawnBoss(3);
    b.canUsingSkill3 = true;
    b.timerSkill3 = -100;
    ASSERT_TRUE(until([&] { return b.isReflect; }, 2.0f));
    EXPECT_TRUE(b.effectSkill3->activeSelf());
    Object& attack = world.createObject("attack");
    attack.setTag(Config::TAG_PLAYER_ATT);
    auto& box = attack.addComponent<BoxCollider2D>(Vec2{0.1f, 0.1f});
    box.setTrigger(true);
    auto& source = attack.addComponent<FixedHit>();
    source.record = hit(100);
    source.record.isShock = source.record.isFall = true;
    source.record.timeShock = 3;
    const float bossHp = b.currentHP, heroHp = hero->currentHP;
    b.AttackTrigger(box);
    frames(2);
    EXPECT_NEAR(bossHp - b.currentHP, 75.0f, 0.01f);
    EXPECT_NEAR(heroHp - hero->currentHP, 3.75f, 0.01f);
    EXPECT_FALSE(hero->isShocked);
    source.record.characterController = {};  // an attack without an owner reflects on nobody
    b.AttackTrigger(box);
    frames(2);
    EXPECT_NEAR(bossHp - b.currentHP, 150.0f, 0.01f);

    world.pool().recycle(b.object());  // a reused boss carries no shield
    Boss4& again = spawnBoss(3);
    EXPECT_EQ(&again, &b);
    EXPECT_FALSE(again.isReflect);
    EXPECT_FALSE(again.effectSkill3->activeSelf());
}

TEST_F(Boss4Test, EveryThirdHitUnlocksTheShield) {
    Boss4& b = spawnBoss(8);
    for (int i = 1; i <= 3; ++i) {
        b.TakeDamage(hit(1));
        frames(1);
        EXPECT_EQ(b.canUsingSkill3, i == 3) << i;
    }
}

TEST_F(Boss4Test, RainFallsTwiceOverItsPoints) {
    Boss4& b = spawnBoss(3);
    b.timerSkill1 = -100;
    const Template& spike = enemyTemplates().boss4Spike;
    // Every life of a spike, counted once (a recycled one reads empty through its LifeRef).
    std::vector<LifeRef<Object>> seen;
    int spawns = 0;
    auto count = [&] {
        for (Object* r : world.roots()) {
            if (!r->activeInHierarchy() || r->poolTemplate() != &spike) continue;
            bool known = false;
            for (const LifeRef<Object>& l : seen) known = known || l.get() == r;
            if (!known) {
                seen.emplace_back(r);
                ++spawns;
            }
        }
    };
    ASSERT_TRUE(until([&] { return b.isRoutineRunning("rain"); }, 2.0f));
    ASSERT_TRUE(until([&] {
        count();
        return !b.isRoutineRunning("rain");
    }, 6.0f));
    EXPECT_EQ(spawns, int(2 * b.posSkill.size()));
    EXPECT_NEAR(b.timerSkill1, now(), 0.05f);
    EXPECT_FLOAT_EQ(b.attack, b.atkSkillLevel);
}

}  // namespace
}  // namespace fb::test
