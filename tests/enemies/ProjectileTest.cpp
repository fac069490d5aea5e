// Projectiles and the shooter, with the real enemy2 template and its bolt.
#include <algorithm>
#include <set>

#include "combat/damage/DamageController.h"
#include "core/layers/LayerNames.h"
#include "enemies/projectiles/BulletEnemy.h"
#include "enemies/projectiles/BulletFollow.h"
#include "combat/damage/BulletPlayer.h"
#include "enemies/projectiles/Missile.h"
#include "enemies/projectiles/MovementCurve.h"
#include "EnemyFixture.h"

namespace fb::test {
namespace {

// Fires projectiles built from small local templates or the real enemy2 bolt, advances the clock,
// and checks where they fly, what they hit and when they return to the pool. A shot's end is seen
// as its object going inactive; the object stays readable afterwards, so tests still take its last
// position or its components. spawned(template) counts what is out from one template, which is how
// explosions and left-over shots are noticed. Builders that name the fixture's hero need spawnHero
// to have run before the shot is spawned.
class ProjectileTest : public EnemyWorld {
protected:
    // A bare enemy projectile (no body, no figure) on its own template.
    Object& bare(Vec2 at, float timeMove = 0.1f, float distance = 1.0f) {
        // The two numbers are captured by copy because the builder is kept in the member after
        // this call returns.
        bareTemplate = Template{"bare", [timeMove, distance](Object& o) {
                                    o.setTag("AttackEnemy");
                                    o.setLayer(Layers::nameToLayer("EnemyAttack"));
                                    o.addComponent<CircleCollider2D>(0.2f).setTrigger(true);
                                    o.addComponent<DamageController>().typeChar = TypeCharacter::Enemy;
                                    auto& b = o.addComponent<BulletEnemy>();
                                    b.timeMove = timeMove;
                                    b.distance = distance;
                                }};
        return world.pool().spawn(bareTemplate, at);
    }
    // A member, since spawned objects refer to their template by address and it must outlive them.
    // A second call to bare would replace it under the first shot.
    Template bareTemplate;
};

TEST_F(ProjectileTest, MoveXStepsUntilItIsPastTheBound) {
    Object& o = bare({0, 5});  // above the hero's reach
    auto* b = o.getComponent<BulletEnemy>();
    b->MoveX(1, 8);
    std::vector<float> xs;
    // The limit of 40 samples, four seconds, ends the loop if the shot never leaves.
    while (o.activeInHierarchy() && xs.size() < 40) {
        seconds(0.1f);
        // The last sample is taken after the shot has gone back, so it shows where the final step
        // ended: 8 is not past the bound of 8, 9 is.
        xs.push_back(o.transform().position().x);
    }
    EXPECT_FALSE(o.activeInHierarchy());
    // One unit per 0.1 s; the first step that ends beyond 8 from the camera (at 0) is the last.
    EXPECT_NEAR(xs.back(), 9.0f, 0.01f);
    EXPECT_EQ(spawned(bareTemplate), 0u);
}

TEST_F(ProjectileTest, AngledShotLeavesWhenTooFarVertically) {
    Object& o = bare({0, 3});
    o.getComponent<BulletEnemy>()->Move(1, 30, 0.1f, true);
    Vec2 start = o.transform().position();
    // Five steps of 0.1 s at one unit each, which makes the expected length 5.
    seconds(0.5f);
    Vec2 d = o.transform().position() - start;
    EXPECT_NEAR(d.length(), 5 * 1.0f, 0.2f);  // one unit per 0.1 s
    EXPECT_NEAR(std::atan2(d.y, d.x) * 180 / 3.14159f, 30, 1);
    // At 30 degrees it climbs half a unit per step, 5 units a second, so three seconds is ample to
    // get out of range.
    ASSERT_TRUE(until([&] { return !o.activeInHierarchy(); }, 3.0f));
}

// An angled step without a callback that meets nothing still ends: back to the pool at
// the end of its step (it used to hang there for good).
TEST_F(ProjectileTest, AMissedAngledShotWithoutACallbackIsRecycled) {
    Template shot{"missed", [](Object& o) {
                      o.setTag("AttackPlayer");
                      o.setLayer(Layers::nameToLayer("PlayerAttack"));
                      o.addComponent<CircleCollider2D>(0.1f).setTrigger(true);
                      o.addComponent<BulletPlayer>().timeMove = 0.2f;
                  }};
    Object& s = world.pool().spawn(shot, {0, 6});
    s.getComponent<BulletPlayer>()->Move(1, 30, 3, nullptr);  // up and away: nothing to hit
    seconds(0.1f);
    // Half way through its 0.2 s step: it must not be recycled before the step is over.
    EXPECT_TRUE(s.activeInHierarchy());
    ASSERT_TRUE(until([&] { return !s.activeInHierarchy(); }, 0.5f));
    EXPECT_EQ(spawned(shot), 0u);
}

TEST_F(ProjectileTest, LayerTwentySwallowsEnemyShots) {
    Object& eater = world.createObject("eater");
    eater.setLayer(kLayerProjectileEater);
    eater.transform().setLocalPosition({3, 5});
    // One unit wide around x = 3, so its near face is at 2.5, and tall enough to cover the shot's
    // height of 5.
    eater.addComponent<BoxCollider2D>(Vec2{1, 4}).setTrigger(true);
    Object& o = bare({0, 5});
    // At 10 units a second the bound of 20 is two seconds away, so going inactive within one
    // second can only be the eater's doing.
    o.getComponent<BulletEnemy>()->MoveX(1, 20);
    ASSERT_TRUE(until([&] { return !o.activeInHierarchy(); }, 1.0f));
    EXPECT_NEAR(o.transform().position().x, 2.5f, 0.6f);
    EXPECT_EQ(level->shakes, 0);
}

TEST_F(ProjectileTest, ShooterLobsAtAFarHeroAndTheBoltHurtsIt) {
    TestHero& h = spawnHero({0, 0});
    pinHero();
    // The distance decides the kind of shot: 5.5 units gives a lob, while the 1.8 of the next test
    // gives a diagonal.
    auto& e = spawnEnemy<EnemyShoot>(EnemyType::enemy2, {5.5f, 0});
    const Template& bolt = enemyTemplates().enemy2Bolt;
    ASSERT_TRUE(until([&] { return spawned(bolt) > 0; }, 3.0f));
    EXPECT_EQ(e.moveBullet, TypeMoveBullet::Ballistic);
    float hpBefore = h.currentHP;
    // The lob aims a little past the hero; with the cooldown between shots a hit may take a few.
    ASSERT_TRUE(until([&] { return h.currentHP < hpBefore; }, 9.0f));
    // The hero loses exactly the shooter's attack value, so one bolt has hurt it once.
    EXPECT_NEAR(hpBefore - h.currentHP, e.attack, 0.01f);
    EXPECT_EQ(h.enemyKill.get(), &e);
    frames(2);
    // The bolt that struck went back to the pool (others may be on their way or landed).
    for (Object* r : world.roots())
        if (r->poolTemplate() == &bolt && r->activeInHierarchy()) {
            // An active bolt this close to the struck point would be the one that hit, still
            // flying.
            EXPECT_GT(distance(r->transform().position(), h.transform().position() + Vec2{0, 0.9f}), 0.6f);
        }
}

TEST_F(ProjectileTest, ShooterFiresDiagonallyAtANearHero) {
    spawnHero({0, 0});
    pinHero();
    auto& e = spawnEnemy<EnemyShoot>(EnemyType::enemy2, {1.8f, 0});
    ASSERT_TRUE(until([&] { return spawned(enemyTemplates().enemy2Bolt) > 0; }, 3.0f));
    EXPECT_EQ(e.moveBullet, TypeMoveBullet::Diagonal);
}

// The cooldown counts from each shot: with timeAttack 3 a shooter fires at most once
// every three seconds (the first shot comes at once).
TEST_F(ProjectileTest, ShooterWaitsItsCooldownBetweenShots) {
    spawnHero({0, 0});
    pinHero();
    auto& e = spawnEnemy<EnemyShoot>(EnemyType::enemy2, {5.5f, 0});
    // Set before any time passes, so it governs the wait after the very first shot.
    e.timeAttack = 3;
    std::vector<float> shots;
    // Shots are timed by the animation's attack event, the moment of firing, not by counting
    // bolts, which come and go.
    e.ani()->listen(e, AnimationEventType::Event, [&](const AnimationNotification& n) {
        if (n.type == AnimationEventType::Event && n.event.name == e.eventAtt1) shots.push_back(now());
    });
    seconds(6.0f);
    ASSERT_FALSE(shots.empty());
    // With a first shot at 0.4 s, say, the second comes no earlier than 3.4 and a third no earlier
    // than 6.4, outside the six seconds.
    EXPECT_LE(shots.size(), 2u);
    // Starts at 1 to compare each shot with the one before; the small margin absorbs float
    // rounding of the clock.
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_GE(shots[i] - shots[i - 1], 3.0f - 1e-3f);
}

// A homing shot with no enemy in reach hovers around the hero, picking one of its six
// offsets each frame; leaving the scene clears its target and stops it.
TEST_F(ProjectileTest, AFollowingShotWithNoEnemyInReachHoversByTheHero) {
    TestHero& h = spawnHero({0, 0});
    pinHero();
    // No collider and no damage, so nothing but the following itself can move or end this shot.
    Template t{"follow", [](Object& o) {
                   auto& f = o.addComponent<BulletFollow>();
                   f.radius = 4;
                   f.speedMove = 6;
               }};
    Object& shot = world.pool().spawn(t, {0, 3});
    auto* f = shot.getComponent<BulletFollow>();
    frames(10);
    EXPECT_EQ(shot.transform().position(), (Vec2{0, 3}));  // still until canMove
    f->canMove = true;
    std::set<float> offsets;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        // With no enemy about, the hero's own object is the target, and randPos is the offset from
        // it.
        ASSERT_EQ(f->target.get(), &h.object());
        // Only x is kept, so offsets that share an x count once. The picks are random, hence at
        // least four different values below and not an exact count.
        offsets.insert(f->randPos.x);
        ASSERT_LT(distance(shot.transform().position(), h.transform().position()), 8.0f);
    }
    EXPECT_GE(offsets.size(), 4u);
    // Exact comparison works because randPos is one of the table's entries, not a computed value.
    for (float x : offsets)
        EXPECT_NE(std::find_if(BulletFollow::pos.begin(), BulletFollow::pos.end(), [x](Vec2 p) { return p.x == x; }),
                  BulletFollow::pos.end());
    // Recycling switches the object off but keeps its component, so f can still be read to see
    // what was reset.
    world.pool().recycle(shot);
    EXPECT_FALSE(f->target);
    EXPECT_FALSE(f->canMove);
}

// An enemy within reach of a following shot becomes its target on either side (the
// search covers what already lies inside its circle, not only what its short sweep
// meets), and the shot turns onto it and strikes it.
TEST_F(ProjectileTest, AFollowingShotHomesOnANearbyEnemyAndHitsIt) {
    // The hero stands 10 units off, well outside the shot's radius of 4.
    TestHero& h = spawnHero({-10, 0});
    pinHero();
    Template boom{"boom", [](Object&) {}};
    // Captures by reference: the boom template and the hero are looked up when a shot is built, so
    // both must exist by then.
    Template t{"follow", [&](Object& o) {
                   o.setTag("AttackPlayer");
                   o.setLayer(Layers::nameToLayer("PlayerAttack"));
                   o.addComponent<CircleCollider2D>(0.2f).setTrigger(true);
                   o.addComponent<DamageController>().characterController = Ref<BaseCharacterController>(hero);
                   o.addComponent<BulletPlayer>().boomb = &boom;
                   auto& f = o.addComponent<BulletFollow>();
                   f.radius = 4;
                   f.speedMove = 6;
               }};
    for (float side : {1.0f, -1.0f}) {
        // From the shot at height 0.8 the enemy is about 3.6 units away, just inside the radius of
        // 4, once on the right and once on the left.
        auto& e = spawnEnemy(EnemyType::enemy1, {3.5f * side, 0});
        e.moveSpeed2 = 0;
        Object& shot = world.pool().spawn(t, {0, 0.8f});
        auto* f = shot.getComponent<BulletFollow>();
        f->canMove = true;
        const float hp = e.currentHP;
        // Booms are not recycled between the two sides, so the check below counts one more than
        // before.
        const size_t booms = spawned(boom);
        frames(1);
        ASSERT_TRUE(f->target) << side;
        EXPECT_NE(f->target.get(), &h.object()) << side;
        // Compares positions because the target may be an object near the enemy's origin and not
        // the enemy's own object.
        EXPECT_LT(distance(f->target->transform().position(), e.transform().position()), 1.0f) << side;
        // The random offset is for hovering by the hero; against an enemy it is zero, so the shot
        // flies straight at it.
        EXPECT_EQ(f->randPos, (Vec2{})) << side;
        ASSERT_TRUE(until([&] { return !shot.activeInHierarchy(); }, 3.0f)) << side;
        EXPECT_EQ(spawned(boom), booms + 1) << side;
        EXPECT_LT(e.currentHP, hp) << side;
        // Removed so that the second side has only its own enemy to find.
        world.pool().recycle(e.object());
    }
}

// In follow mode the shot's nose points along its flight.
TEST_F(ProjectileTest, AFollowCurveTurnsTheNoseAlongTheVelocity) {
    Template t{"lob", [](Object& o) {
                   o.addComponent<Rigidbody2D>(BodyType::Dynamic);
                   o.addComponent<CircleCollider2D>(0.1f);  // solid: a trigger-only body has no mass to fall
                   o.addComponent<MovementCurve>().curveMove = MovementCurve::MoveType::follow;
               }};
    Object& shot = world.pool().spawn(t, {0, 5});
    // Called before the velocity is set, so the launch below is what the curve follows.
    shot.getComponent<MovementCurve>()->Init();
    auto* body = shot.getComponent<Rigidbody2D>();
    // Equal parts right and up make a 45 degree launch, the angle expected after one frame.
    body->setVelocity({4, 4});
    frames(1);
    EXPECT_NEAR(shot.transform().localAngle(), 45, 3);
    for (int i = 0; i < 45; ++i) {
        frames(1);
        const Vec2 v = body->velocity();
        // Both angles are in degrees from the +x axis; the 3 degrees allow for the turn lagging
        // the velocity by a frame.
        ASSERT_NEAR(shot.transform().localAngle(), std::atan2(v.y, v.x) * 180 / 3.14159265f, 3) << i;
    }
    // Shows that the loop went over the top of the arc and did not compare a constant angle all
    // along.
    EXPECT_LT(shot.transform().localAngle(), -10);  // falling: nose down
}

TEST_F(ProjectileTest, LandedBoltBlinksAndIsGoneAfterTwoAndAHalfSeconds) {
    Object& o = world.pool().spawn(enemyTemplates().enemy2Bolt, {0, 3});
    auto* b = o.getComponent<BulletEnemy>();
    // Turning kinematic is the sign of landing: the bolt stops falling and lies still.
    ASSERT_TRUE(until([&] { return o.getComponent<Rigidbody2D>()->isKinematic(); }, 2.0f));  // landed
    float landed = now();
    EXPECT_NEAR(o.getComponent<Rigidbody2D>()->velocity().length(), 0, 1e-4f);
    ASSERT_TRUE(until([&] { return !o.activeInHierarchy(); }, 4.0f));
    // Accepts 2.5 to 2.7 seconds, counted from the landing and not from the spawn.
    EXPECT_NEAR(now() - landed, 2.6f, 0.1f);
    EXPECT_FALSE(b->isTrigger);
    // Reused: dynamic again, its collider on.
    Object& again = world.pool().spawn(enemyTemplates().enemy2Bolt, {0, 3});
    // The same object comes out again, so what the landing changed would show here if it were not
    // undone.
    EXPECT_EQ(&again, &o);
    EXPECT_FALSE(again.getComponent<Rigidbody2D>()->isKinematic());
    EXPECT_TRUE(again.getComponent<Collider>()->enabled());
}

TEST_F(ProjectileTest, PiercingHeroShotExplodesOnItsFirstEnemyOnly) {
    spawnHero({-10, 0});
    auto& a = spawnEnemy(EnemyType::enemy1, {2, 0});
    auto& b = spawnEnemy(EnemyType::enemy1, {4, 0});
    a.moveSpeed2 = b.moveSpeed2 = 0;
    Template boom{"boom", [](Object&) {}};
    struct Case {
        bool pierce;
        int booms;
        bool alive;
        Template shot;
    };
    // Both shots make one boom; the difference is whether the shot is still flying afterwards.
    Case cases[] = {{true, 1, true, {}}, {false, 1, false, {}}};
    for (Case& c : cases) {
        // Kept in the case and not in a loop variable, so the template has a lasting address and
        // its captured case is still there whenever the builder runs.
        c.shot = Template{"shot", [&](Object& o) {
                              o.setTag("AttackPlayer");
                              o.setLayer(Layers::nameToLayer("PlayerAttack"));
                              o.addComponent<CircleCollider2D>(0.2f).setTrigger(true);
                              o.addComponent<DamageController>().characterController = Ref<BaseCharacterController>(hero);
                              auto& p = o.addComponent<BulletPlayer>();
                              p.canTrigger = c.pierce;
                              p.boomb = &boom;
                              p.timeMove = 0.05f;
                              p.distance = 0.5f;
                          }};
        const Template& shot = c.shot;
        Object& s = world.pool().spawn(shot, {0, 1});
        s.getComponent<BulletPlayer>()->MoveX(1, 20);
        // Half a unit per 0.05 s is 10 units a second, so it covers 5 units: past both enemies at
        // 2 and 4, yet well short of the bound of 20.
        seconds(0.5f);
        EXPECT_EQ(spawned(boom), static_cast<size_t>(c.booms)) << c.pierce;
        EXPECT_EQ(s.activeInHierarchy(), c.alive) << c.pierce;
        world.pool().recycleAll(boom);
        // Both counts must return to zero, or the second case would also see the first one's boom
        // and surviving shot.
        world.pool().recycleAll(shot);
    }
}

TEST_F(ProjectileTest, SineCurveWavesAlongItsLine) {
    Object& o = world.createObject("curve");
    auto& c = o.addComponent<MovementCurve>();
    c.curveMove = MovementCurve::MoveType::sin;
    c.m_speed = 2;
    c.m_amplitude = 0.5f;
    c.m_period = 1;
    // The line starts at height 1. After 0.25 s at speed 2 it is 0.5 along, and a quarter of the 1
    // s period gives the full amplitude, 1 + 0.5 = 1.5.
    c.Init(1, {0, 1});
    seconds(0.25f);  // a quarter wave: the top
    EXPECT_NEAR(o.transform().position().x, 0.5f, 0.05f);
    EXPECT_NEAR(o.transform().position().y, 1.5f, 0.02f);
    c.StopMove();
    Vec2 p = o.transform().position();
    seconds(0.2f);
    // Exact equality is meant: once stopped, the object must not move at all.
    EXPECT_EQ(o.transform().position(), p);
}


TEST_F(ProjectileTest, BouncingShotIgnoresEnemiesBouncesOnceAndEnds) {
    spawnHero({-10, 0});
    // The shot falls at 45 degrees from height 1.5, so it comes down near x = 1.5, right where
    // this enemy stands.
    auto& e = spawnEnemy(EnemyType::enemy1, {1.5f, 0});
    e.moveSpeed2 = 0;
    Template boom{"boom", [](Object&) {}};
    Template shot{"bouncer", [&](Object& o) {
                      o.setTag("AttackPlayer");
                      o.setLayer(Layers::nameToLayer("PlayerAttack"));
                      o.addComponent<CircleCollider2D>(0.1f).setTrigger(true);
                      auto& p = o.addComponent<BulletPlayer>();
                      p.canBound = true;
                      // Given so that striking the enemy would leave a boom to count; without it
                      // the zero below would prove nothing.
                      p.boomb = &boom;
                      p.timeMove = 0.2f;
                  }};
    Object& s = world.pool().spawn(shot, {0, 1.5f});
    auto* p = s.getComponent<BulletPlayer>();
    p->Move(1, -45, 5, nullptr);  // down to the right, into the ground
    ASSERT_TRUE(until([&] { return p->isGrounded; }, 1.0f));
    float yLanded = s.transform().position().y;
    ASSERT_TRUE(until([&] { return !s.activeInHierarchy(); }, 1.0f));
    // Reads the place where the shot ended, after it has gone back to the pool.
    EXPECT_GT(s.transform().position().y, yLanded + 0.5f);  // the last step went up again
    EXPECT_EQ(spawned(boom), 0u);                           // the enemy in the way was ignored
}

TEST_F(ProjectileTest, HawkeyeLeavesAnAreaForFourTenthsOfASecond) {
    TestHero& h = spawnHero({-10, 0});
    auto& e = spawnEnemy(EnemyType::enemy1, {2, 0});
    e.moveSpeed2 = 0;
    Template area{"area", [](Object&) {}};
    Template arrow{"arrow", [&](Object& o) {
                       o.setTag("AttackPlayer");
                       o.setLayer(Layers::nameToLayer("PlayerAttack"));
                       o.addComponent<CircleCollider2D>(0.1f).setTrigger(true);
                       auto& b = o.addComponent<BulletHawkeye>();
                       b.effectArea = &area;
                       b.timeMove = 0.05f;
                       b.distance = 0.5f;
                   }};
    Object& a = world.pool().spawn(arrow, {0, 1});
    // The owner is set on the spawned arrow, as this template carries no DamageController to name
    // it.
    a.getComponent<BulletHawkeye>()->characterController = Ref<BaseCharacterController>(&h);
    a.getComponent<BulletHawkeye>()->MoveX(1, 20);
    ASSERT_TRUE(until([&] { return spawned(area) == 1; }, 1.0f));
    // The arrow is already gone while the area is out, so the area's end must not depend on an
    // active arrow.
    EXPECT_FALSE(a.activeInHierarchy());
    float t0 = now();
    ASSERT_TRUE(until([&] { return spawned(area) == 0; }, 1.0f));
    EXPECT_NEAR(now() - t0, 0.4f, 0.05f);
}

TEST_F(ProjectileTest, ReusedMissileExplodesSevenSecondsAfterItsReuse) {
    spawnHero({-30, 0});
    Template blast{"blast", [](Object&) {}};
    Template missile{"missile", [&](Object& o) {
                         o.addComponent<CircleCollider2D>(0.3f).setTrigger(true);
                         auto& m = o.addComponent<Missile>();
                         m.Explosion = &blast;
                         // It hangs still high above the ground, so only its timer can set it off.
                         m.MoveSpeed = 0;
                     }};
    struct Case {
        float life;
    };
    // The order is part of the test: the first missile is fresh and lasts 10 seconds, the second
    // is the pooled one again and lasts 7.
    for (Case c : {Case{10}, Case{7}}) {
        Object& o = world.pool().spawn(missile, {0, 20});
        o.getComponent<Missile>()->Shoot(false);
        float t0 = now();
        // The limit must stay above the longer life of 10 seconds.
        ASSERT_TRUE(until([&] { return !o.activeInHierarchy(); }, 12.0f));
        EXPECT_NEAR(now() - t0, c.life, 0.05f);
        EXPECT_EQ(spawned(blast), 1u);
        // Clears the blast so that the second round again expects exactly one.
        world.pool().recycleAll(blast);
    }
}

}  // namespace
}  // namespace fb::test
