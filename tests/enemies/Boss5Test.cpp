// Boss 5 with its real templates: the clutch and its hatching in the wave count, the
// eggs broken in time, the silk's catch, the dash, and the appear delay.
#include "EnemyFixture.h"
#include "enemies/boss5/Boss5.h"
#include "enemies/boss5/Boss5Egg.h"
#include "enemies/boss5/Boss5Parts.h"

namespace fb::test {
namespace {

class Boss5Test : public EnemyWorld {
protected:
    // The boss at `x` with every skill and attack held back, past its appear delay.
    Boss5& spawnBoss(float x, bool wait = true) {
        if (!hero) {
            spawnHero({0, 0});
            pinHero();
        }
        Boss5& b = spawnEnemy<Boss5>(EnemyType::boss5, {x, 0}, 1, false, false);
        b.moveSpeed2 = 0;
        holdBack(b);
        if (wait) seconds(0.65f);
        return b;
    }
    void holdBack(Boss5& b) {
        b.timerSkill1 = b.timerSkill2 = b.timerSkill3 = now() + 1000;
        b.timerAttack = b.timerAttack2 = now() + 1000;
    }
    // The live objects of `t` now.
    template <class T>
    std::vector<T*> live(const Template& t) {
        std::vector<T*> out;
        for (Object* r : world.roots())
            if (r->activeInHierarchy() && r->poolTemplate() == &t)
                if (T* c = r->getComponent<T>()) out.push_back(c);
        return out;
    }
    int posted(EventID id) const { return int(std::count(events.begin(), events.end(), id)); }
};

TEST_F(Boss5Test, EggsCountInTheWaveAndHatchIntoSpidersThatEndIt) {
    Boss5& b = spawnBoss(4);
    const EnemyTemplates& t = enemyTemplates();
    b.timerSkill2 = -100;  // the eggs come first once the hero is in reach
    ASSERT_TRUE(until([&] { return !live<Boss5Egg>(t.boss5Egg).empty(); }, 2.0f));
    EXPECT_EQ(level->extraEnemies, 5);
    EXPECT_EQ(int(live<Boss5Egg>(t.boss5Egg).size()), 5);
    EXPECT_EQ(b.CurrentAnimation(), b.aniSkill2);
    EXPECT_FLOAT_EQ(b.attack, b.attackSkill2Level);
    // Each egg hatches within two seconds and a half; a spider takes its place.
    int most = 0;
    ASSERT_TRUE(until([&] {
        const int eggs = int(live<Boss5Egg>(t.boss5Egg).size());
        const int spiders = int(live<EnemyControl>(t.boss5Spider).size());
        EXPECT_EQ(eggs + spiders, 5);
        most = std::max(most, spiders);
        return eggs == 0;
    }, 3.5f));
    EXPECT_EQ(most, 5);
    EXPECT_EQ(posted(EventID::SpawnWave), 0);  // a hatch leaves the count as it is
    b.TakeDamage(hit(1e7f));
    frames(2);
    EXPECT_EQ(posted(EventID::SpawnWave), 1);  // the boss: the wave still waits on five spiders
    seconds(0.65f);                            // past the last spider's appear delay
    for (EnemyControl* s : live<EnemyControl>(t.boss5Spider)) {
        EXPECT_EQ(s->enemyType, EnemyType::boss5);
        EXPECT_FALSE(s->isDead);
        s->TakeDamage(hit(1e7f));
        frames(1);
    }
    EXPECT_EQ(posted(EventID::SpawnWave), 1 + level->extraEnemies);
}

TEST_F(Boss5Test, AnEggBrokenInTimeIsAKill) {
    Boss5& b = spawnBoss(6);
    b.LayEggs();
    seconds(0.65f);  // past the eggs' appear delay
    std::vector<Boss5Egg*> eggs = live<Boss5Egg>(enemyTemplates().boss5Egg);
    ASSERT_EQ(eggs.size(), 5u);
    eggs[0]->TakeDamage(hit(1e7f));
    frames(1);
    EXPECT_EQ(events, (std::vector<EventID>{EventID::Quest, EventID::DailyQuest, EventID::LevelUp, EventID::SpawnWave}));
    EXPECT_EQ(level->coins, 1);
    EXPECT_TRUE(until([&] { return live<Boss5Egg>(enemyTemplates().boss5Egg).size() == 4; }, 1.0f));  // broken, gone
    EXPECT_TRUE(until([&] { return live<EnemyControl>(enemyTemplates().boss5Spider).size() == 4; }, 3.0f));
}

// With nothing to hatch, the egg leaves the wave itself: the wave does not wait for ever.
TEST_F(Boss5Test, AnEggWithoutItsSpiderCountsItselfOut) {
    Boss5& b = spawnBoss(6);
    b.numOfEgg = 1;
    b.LayEggs();
    std::vector<Boss5Egg*> eggs = live<Boss5Egg>(enemyTemplates().boss5Egg);
    ASSERT_EQ(eggs.size(), 1u);
    eggs[0]->objSpider = nullptr;
    ASSERT_TRUE(until([&] { return live<Boss5Egg>(enemyTemplates().boss5Egg).empty(); }, 3.5f));
    EXPECT_EQ(level->extraEnemies, 1);
    EXPECT_EQ(posted(EventID::SpawnWave), 1);
    EXPECT_EQ(posted(EventID::Quest), 0);  // no kill
    eggs[0]->objSpider = &enemyTemplates().boss5Spider;  // the pooled egg serves the next clutch whole
}

TEST_F(Boss5Test, TheSilkCatchesTheHeroOnce) {
    Boss5& b = spawnBoss(5);
    b.timerAttack2 = -100;  // the silk shot from beyond the strike's reach
    ASSERT_TRUE(until([&] { return hero->isCatching; }, 3.0f));
    EXPECT_EQ(b.CurrentAnimation(), b.aniAtk2);
    std::vector<Boss5Skill*> skills = live<Boss5Skill>(enemyTemplates().boss5Skill);
    ASSERT_EQ(skills.size(), 2u);  // the silk and the web
    const auto web = std::find_if(skills.begin(), skills.end(), [](Boss5Skill* s) { return s->playing() == s->aniCatchStart; });
    ASSERT_NE(web, skills.end());
    EXPECT_NEAR((*web)->transform().position().x, hero->transform().position().x, 0.01f);
    holdBack(b);
    ASSERT_TRUE(until([&] { return !hero->isCatching; }, 2.0f));

    // One life of a silk: another collider leaves it armed, the hero spends it, later
    // touches catch nothing.
    Object& silk = world.pool().spawn(enemyTemplates().boss5Skill, {0, 1});
    Boss5Trigger* trigger = silk.getComponentInChildren<Boss5Trigger>(true);
    ASSERT_NE(trigger, nullptr);
    Object& ground = world.createObject("Rock");
    ground.setTag("Land");
    Collider& rock = ground.addComponent<BoxCollider2D>(Vec2{1, 1});
    Collider* heroBody = hero->object().getComponent<Collider>();
    ASSERT_NE(heroBody, nullptr);
    trigger->onTriggerBegin(rock);
    EXPECT_FALSE(trigger->spent());
    trigger->onTriggerBegin(*heroBody);
    EXPECT_TRUE(trigger->spent());
    EXPECT_TRUE(hero->isCatching);
    seconds(1.6f);
    ASSERT_FALSE(hero->isCatching);
    trigger->onTriggerBegin(*heroBody);
    EXPECT_FALSE(hero->isCatching);
    // A new life of the silk is armed again, but a hero already held is not caught twice.
    world.pool().recycle(silk);
    Object& again = world.pool().spawn(enemyTemplates().boss5Skill, {0, 1});
    Boss5Trigger* armed = again.getComponentInChildren<Boss5Trigger>(true);
    EXPECT_FALSE(armed->spent());
    hero->Catch(5);
    const size_t webs = live<Boss5Skill>(enemyTemplates().boss5Skill).size();
    armed->onTriggerBegin(*heroBody);
    EXPECT_EQ(live<Boss5Skill>(enemyTemplates().boss5Skill).size(), webs);  // no second web
}

TEST_F(Boss5Test, TheDashLandsOnTheHerosX) {
    Boss5& b = spawnBoss(6);
    b.timerSkill1 = -100;
    ASSERT_TRUE(until([&] { return b.CurrentAnimation() == b.aniSkill1; }, 1.0f));
    const float start = now();
    ASSERT_TRUE(until([&] { return std::fabs(b.transform().position().x - hero->transform().position().x) < 0.05f; }, 1.2f));
    // 6 units (less the hero's own x) at 10 units a second, from the move event.
    EXPECT_NEAR(now() - start, 0.32f + 0.6f, 0.1f);
    EXPECT_FLOAT_EQ(b.attack, b.attackSkill1Level);
}

// Until its appear delay is over the boss decides nothing, even with every skill ready.
TEST_F(Boss5Test, NothingBeforeTheAppearDelayEnds) {
    Boss5& b = spawnBoss(4, false);
    b.timerSkill1 = b.timerSkill2 = b.timerSkill3 = b.timerAttack = b.timerAttack2 = -100;
    seconds(0.5f);
    EXPECT_FALSE(b.canStart);
    EXPECT_FALSE(b.isAttacking);
    EXPECT_EQ(b.CurrentAnimation(), b.aniNormal);
    seconds(0.2f);
    EXPECT_TRUE(b.isAttacking);
    EXPECT_EQ(b.CurrentAnimation(), b.aniSkill2);
}

}  // namespace
}  // namespace fb::test
