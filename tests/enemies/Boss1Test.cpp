// Boss 1 with its real template: choice of attack, skills, the split and its pool life.
#include "EnemyFixture.h"
#include "enemies/boss1/Boss1Parts.h"

namespace fb::test {
namespace {

// Runs boss 1 frame by frame against a pinned hero and judges it by the animations it starts, its
// skill timers and the pooled objects it puts into the world. spawnBoss carries the boss to its
// first decision, and a test then sets fields to steer the later ones. A timer far in the past
// makes a move ready and one in the future keeps it cooling, so a timer jumping from -100 to above
// zero shows that the boss itself has set it.
class Boss1Test : public EnemyWorld {
protected:
    // The boss at `x` with the hero pinned at the origin; skills cooling unless asked.
    Boss1& spawnBoss(float x, bool skillsReady = false) {
        // The hero is made once, so a test may spawn several bosses, or place the hero itself
        // beforehand.
        if (!hero) {
            spawnHero({0, 0});
            pinHero();
        }
        Boss1& b = spawnEnemy<Boss1>(EnemyType::boss1, {x, 0}, 1, false, false);
        // A thousand seconds ahead outlasts the test, while -100 lies further back than the skill
        // cooldowns of 9 and 12 seconds.
        if (!skillsReady) b.timerSkill1 = b.timerSkill2 = now() + 1000;
        b.timerAttack = -100;
        // Steps past the appear delay, so fields changed on the returned boss affect only
        // decisions after the first.
        seconds(0.65f);
        return b;
    }
    // Animations the boss starts from now on.
    std::vector<std::string>& watch(Boss1& b) {
        // All watched bosses share this one list, and each call empties it. To watch two, call it
        // for both before running any frames.
        started.clear();
        b.ani()->listen(b, AnimationEventType::Start,
                        [this](const AnimationNotification& n) { started.push_back(n.entry->animationName()); });
        return started;
    }
    bool startedAny(const char* name) const {
        for (const std::string& s : started)
            if (s == name) return true;
        return false;
    }
    // Kills `b` outright with a hero hit.
    void kill(Boss1& b) {
        b.TakeDamage(hit(1e7f));
        frames(2);
    }
    std::vector<Boss1*> liveBosses() {
        std::vector<Boss1*> out;
        // Looks at root objects only and skips inactive ones, so bosses waiting in the pool are
        // not counted.
        for (Object* r : world.roots())
            if (r->activeInHierarchy())
                if (auto* b = r->getComponent<Boss1>()) out.push_back(b);
        return out;
    }
    std::vector<std::string> started;
};

TEST_F(Boss1Test, InitTakesTheLevelsStatsAndSkillDamages) {
    Boss1& b = spawnBoss(8);
    b.Init(3, EnemyType::boss1, 5, 5, false);  // given values are ignored
    // Expected values come from the template's own start values, so retuning the boss does not
    // break the test. Health and attack use the enemy formulas, the skills the plain GetDamage.
    EXPECT_FLOAT_EQ(b.hp, GameManager::GetHpEnemy(3, b.hpStart));
    EXPECT_FLOAT_EQ(b.attack, GameManager::GetDamageEnemy(3, b.attackStart));
    EXPECT_FLOAT_EQ(b.attackSkill1Level, GameManager::GetDamage(3, b.attackSkill1));
    EXPECT_FLOAT_EQ(b.attackSkill2Level, GameManager::GetDamage(3, b.attackSkill2));
    EXPECT_EQ(b.object().layer(), Layers::nameToLayer("Boss"));
}

TEST_F(Boss1Test, BlastUpCloseShotFartherAway) {
    struct Case {
        float x;
        const char* animation;
    };
    for (Case c : {Case{2.5f, "attack2"}, Case{6.5f, "attack"}}) {
        SCOPED_TRACE(c.x);
        Boss1& b = spawnBoss(c.x);  // its first decision after the appear delay
        EXPECT_EQ(b.CurrentAnimation(), c.animation);
        // Clears the field for the next distance; the hero stays where it is.
        world.pool().recycle(b.object());
    }
}

TEST_F(Boss1Test, ShotAimsAboveTheHeroAtTwentyUnitsPerSecond) {
    Boss1& b = spawnBoss(6.5f);
    b.moveSpeed2 = 0;
    const Template& shot = enemyTemplates().boss1Shot;
    ASSERT_TRUE(until([&] { return spawned(shot) > 0; }, 3.0f));
    Object* s = nullptr;
    for (Object* r : world.roots())
        if (r->poolTemplate() == &shot && r->activeInHierarchy()) s = r;
    ASSERT_NE(s, nullptr);
    // One step covers the way to the hero's feet at 20 units per second, aimed 1 above them.
    Vec2 p0 = s->transform().position();
    Vec2 feet = hero->transform().position();
    Vec2 aim = feet + Vec2{0, 1} - p0;
    // The step is scaled by the distance to the feet but points at the spot above them, so the
    // real speed differs slightly from 20. For a shot starting at (6, 2) with the feet at (0, 0),
    // aim is (-6, -1), about 6.08 long, the feet are about 6.32 away, and the speed is about 19.2.
    float speed = Boss1::kShotSpeed * aim.length() / distance(feet, p0);
    frames(1);
    Vec2 p1 = s->transform().position();
    frames(6);
    Vec2 d = s->transform().position() - p1;
    EXPECT_NEAR(d.length() / (6 * kFrame), speed, 0.05f * speed);
    // A dot product of unit vectors within 0.01 of 1 allows about 8 degrees of error.
    EXPECT_NEAR(dot(d.normalized(), aim.normalized()), 1.0f, 0.01f);
}

TEST_F(Boss1Test, HitAsksForSkillTwoWhichIsDroppedWhileItCools) {
    Boss1& b = spawnBoss(8);
    // With no speed the boss stays at 8 even while it plays its run, so offsetXAtt alone decides
    // the reach: 7 falls short of the hero, 9.5 covers it.
    b.moveSpeed2 = 0;
    b.offsetXAtt = 7;      // out of reach: the wish waits
    ASSERT_TRUE(until([&] { return b.CurrentAnimation() == "run"; }, 3.0f));
    b.timerSkill1 = -100;  // skill 1 ready, skill 2 cooling
    b.TakeDamage(hit(10));
    frames(3);
    EXPECT_TRUE(b.isCanUsingSkill2);
    watch(b);
    b.offsetXAtt = 9.5f;   // in reach
    frames(2);
    // The wish is used up although skill 2 could not start, and skill 1 runs in its place.
    EXPECT_FALSE(b.isCanUsingSkill2);
    EXPECT_TRUE(startedAny("skill1_start"));
    EXPECT_FALSE(startedAny("skill2_dive"));
}

TEST_F(Boss1Test, SkillOneRainsOneRockPerPointThenRestartsItsCooldown) {
    Boss1& b = spawnBoss(6.5f);
    b.moveSpeed2 = 0;
    b.timerSkill1 = -100;
    const Template& rock = enemyTemplates().boss1Rock;
    ASSERT_TRUE(until([&] { return b.timerSkill1 > 0; }, 1.0f));  // the wind-up began
    float began = b.timerSkill1;
    // Rocks come and go, so the peak is tracked while waiting. The timer is set once at the
    // wind-up and again at the end, and passing the first value ends the wait.
    size_t most = 0;
    ASSERT_TRUE(until([&] {
        most = std::max(most, spawned(rock));
        return b.timerSkill1 > began;
    }, 10.0f));
    most = std::max(most, spawned(rock));
    EXPECT_EQ(most, b.posSkill1.size());
    EXPECT_FLOAT_EQ(b.attack, b.attackSkill1Level);  // the rocks strike with the skill's damage
    ASSERT_TRUE(until([&] { return spawned(rock) == 0; }, 5.0f));  // each blinks out
}

TEST_F(Boss1Test, SkillTwoEruptsAroundTheHeroAndBringsTheBossBack) {
    Boss1& b = spawnBoss(6.5f);
    b.moveSpeed2 = 0;
    b.timerSkill2 = -100;
    // Skill 2 needs both the wish and a finished cooldown.
    b.isCanUsingSkill2 = true;
    float x0 = b.transform().position().x;
    const Template& eruption = enemyTemplates().boss1Eruption;
    ASSERT_TRUE(until([&] { return spawned(eruption) > 0; }, 3.0f));
    EXPECT_TRUE(b.notTakeHit);
    // The cooldown restarts only once the boss is back, so the timer rising above zero marks the
    // end of the skill and of its immunity to hits.
    ASSERT_TRUE(until([&] { return b.timerSkill2 > 0; }, 5.0f));
    EXPECT_FALSE(b.notTakeHit);
    EXPECT_GT(level->shakes, 0);
    EXPECT_NE(b.transform().position().x, x0);  // it rose somewhere else
}

TEST_F(Boss1Test, FirstDeathSplitsIntoTwoHalfCopiesAndBothMustDie) {
    Boss1& b = spawnBoss(8);
    float hp = b.hp, attack = b.attack;
    kill(b);
    EXPECT_TRUE(events.empty());  // the whole boss posts nothing
    ASSERT_TRUE(until([&] { return liveBosses().size() == 2; }, 5.0f));
    frames(1);
    std::vector<Boss1*> copies = liveBosses();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NEAR(std::fabs(copies[0]->transform().position().x - copies[1]->transform().position().x), 4.0f, 0.3f);
    for (Boss1* c : copies) {
        EXPECT_EQ(c->countDead, 1);
        EXPECT_FLOAT_EQ(c->hp, hp * 0.5f);
        EXPECT_FLOAT_EQ(c->currentHP, hp * 0.5f);
        EXPECT_FLOAT_EQ(c->attack, attack * 0.5f);
        EXPECT_FLOAT_EQ(c->transform().localScale().x, c->scaleChild);
    }
    // One boss became two, so the wave has to wait for one more death.
    EXPECT_EQ(level->extraEnemies, 1);
    EXPECT_EQ(level->coins, 0);
    seconds(0.7f);
    kill(*copies[0]);
    EXPECT_EQ(std::count(events.begin(), events.end(), EventID::SpawnWave), 1);
    kill(*copies[1]);
    // The list is exact: the first death added nothing, and each copy adds the same four events in
    // the same order.
    EXPECT_EQ(events, (std::vector<EventID>{EventID::Quest, EventID::DailyQuest, EventID::LevelUp, EventID::SpawnWave,
                                            EventID::Quest, EventID::DailyQuest, EventID::LevelUp, EventID::SpawnWave}));
    EXPECT_EQ(level->coins, 2);
    EXPECT_EQ(level->slowmo, 2);
    EXPECT_TRUE(liveBosses().empty());
}

TEST_F(Boss1Test, SplitCopiesNeverUseSkillsAndDrawTheirPiecesSmaller) {
    Boss1& b = spawnBoss(8);
    kill(b);
    ASSERT_TRUE(until([&] { return liveBosses().size() == 2; }, 5.0f));
    std::vector<Boss1*> copies = liveBosses();
    for (Boss1* c : copies) {
        c->timerSkill1 = c->timerSkill2 = -100;  // both would be ready
        c->isCanUsingSkill2 = true;
        c->moveSpeed2 = 0;
        watch(*c);
    }
    const Template& shot = enemyTemplates().boss1Shot;
    // Stays 0 if no shot is ever seen, so the last check also proves that a copy fired.
    float scale = 0;
    for (int i = 0; i < 240; ++i) {
        frames(1);
        for (Object* r : world.roots())
            if (r->poolTemplate() == &shot && r->activeInHierarchy()) scale = r->transform().localScale().x;
    }
    EXPECT_FALSE(startedAny("skill1_start"));
    EXPECT_FALSE(startedAny("skill2_dive"));
    EXPECT_FLOAT_EQ(scale, 0.7f);
}

// The skill cooldowns, the scale and the stats stay those of the template through
// deaths, splits, restarts and reuse from the pool.
TEST_F(Boss1Test, CooldownsAndScaleSurviveDeathsAndReuse) {
    spawnHero({0, 0});
    pinHero();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Boss1& b = spawnBoss(8);
        // Copies carry a count of 1 and die without splitting, so a reused one that kept it would
        // never split again.
        EXPECT_EQ(b.countDead, 0);
        EXPECT_FLOAT_EQ(b.transform().localScale().x, 1.0f);
        EXPECT_FLOAT_EQ(b.ani()->transform().localScale().x, 1.0f);
        EXPECT_FLOAT_EQ(b.hp, GameManager::GetHpEnemy(1, b.hpStart));
        EXPECT_FLOAT_EQ(b.cooldownSkill1, 9);
        EXPECT_FLOAT_EQ(b.cooldownSkill2, 12);
        kill(b);
        ASSERT_TRUE(until([&] { return liveBosses().size() == 2; }, 5.0f));
        seconds(0.7f);
        // Recycles the copies while they are alive, so the last round starts from bosses that
        // never went through their final death.
        if (round == 1) {
            world.pool().recycleEverything();  // an in-place restart during the fight
            continue;
        }
        // Killing inside the loop is fine because liveBosses returns its own list, not a view of
        // the world.
        for (Boss1* c : liveBosses()) kill(*c);
        EXPECT_TRUE(liveBosses().empty());
    }
}

}  // namespace
}  // namespace fb::test
