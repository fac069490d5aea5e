/*
 * Steps a small physics world and checks how bodies fall, rest, collide, follow their transforms
 * and behave across scene loads and pooling. The fixture's box and body helpers build objects,
 * steps advances the simulation by 0.02 s at a time, and overlapPoint then asks which collider
 * covers a point. Where a test moves or flips a transform, it steps before it queries, so that the
 * colliders have followed. The last test builds its own worlds instead and compares hashes of
 * their final state.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/base/Random.h"
#include "platform/physics/BodyTween.h"

namespace fb::test {

TEST_F(PhysicsTest, FallingBodyLandsAndRestsOnTheGround) {
    Object& ground = box("ground", {0, -1}, {20, 2}, Layers::nameToLayer("Land"));
    ground.setTag("Land");
    Object& crate = box("crate", {0, 5}, {1, 1});
    Rigidbody2D& rb = body(crate);
    // The 4.5 unit drop takes just under a second; the 4 s simulated leave time to settle.
    steps(200);
    // Ground top at y = 0, crate half height 0.5: it rests (skins and slop allowed).
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(rb.velocity().y, 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(crate.transform().position().x, 0.0f);
    Collider* below = physics.overlapPoint({0, -0.2f}, Layers::mask({"Land"}));
    ASSERT_NE(below, nullptr);
    EXPECT_TRUE(below->object().compareTag("Land"));
}

TEST_F(PhysicsTest, GravityScaleDampingAndGravityChangeTheFall) {
    Object& a = world.createObject("a");
    Object& b = world.createObject("b");
    b.transform().setLocalPosition({5, 0});
    Rigidbody2D& ra = body(a);
    Rigidbody2D& rbb = body(b);
    a.addComponent<CircleCollider2D>(0.5f);
    b.addComponent<CircleCollider2D>(0.5f);
    rbb.setGravityScale(0.0f);
    steps(50);  // one second
    EXPECT_NEAR(ra.velocity().y, -9.81f, 0.05f);
    EXPECT_FLOAT_EQ(b.transform().position().y, 0.0f);
    physics.setGravity({0, 0});
    ra.setVelocity({0, 0});
    ra.setLinearDamping(25.0f);
    // An impulse of mass times 4 changes the velocity by 4 whatever the mass, which gives the
    // limit checked below.
    ra.addImpulse({ra.mass() * 4.0f, 0});
    steps(1);
    EXPECT_GT(ra.velocity().x, 0.0f);
    EXPECT_LT(ra.velocity().x, 4.0f);  // damped
    steps(50);
    EXPECT_NEAR(ra.velocity().x, 0.0f, 1e-3f);
}

TEST_F(PhysicsTest, KinematicAndStaticBodiesFollowTheirTransform) {
    Object& k = box("k", {0, 0}, {1, 1});
    Rigidbody2D& rk = body(k, BodyType::Kinematic);
    Object& s = box("s", {3, 0}, {1, 1});  // no body: gets a static one
    steps(1);
    k.transform().setPosition({2, 2});
    s.transform().setPosition({-3, 4});
    steps(1);
    EXPECT_EQ(rk.position(), (Vec2{2, 2}));
    EXPECT_EQ(physics.overlapPoint({2, 2}), k.getComponent<Collider>());
    EXPECT_EQ(physics.overlapPoint({-3, 4}), s.getComponent<Collider>());
    EXPECT_EQ(physics.overlapPoint({3, 0}), nullptr);
    // A kinematic body given a velocity moves and carries its object along.
    rk.setVelocity({1, 0});
    steps(50);
    EXPECT_NEAR(k.transform().position().x, 3.0f, 1e-3f);
    // Toggling kinematic off makes it fall.
    rk.setVelocity({0, 0});
    rk.setKinematic(false);
    steps(10);
    EXPECT_LT(k.transform().position().y, 2.0f);
}

TEST_F(PhysicsTest, FlippedParentMirrorsItsChildColliders) {
    Object& hero = box("hero", {0, 0}, {1, 2});
    body(hero).setGravityScale(0.0f);
    Object& hit = box("hit", {1.5f, 0}, {1, 1}, 0, &hero);  // no body: joins the hero's
    steps(1);
    EXPECT_EQ(physics.overlapPoint({1.5f, 0}), hit.getComponent<Collider>());
    EXPECT_EQ(physics.overlapPoint({-1.5f, 0}), nullptr);
    // Flipping mirrors the child's offset about the parent, 1.5 to -1.5, and the collider has
    // moved over after the next step.
    hero.transform().setFlipped(true);
    steps(1);
    EXPECT_EQ(physics.overlapPoint({-1.5f, 0}), hit.getComponent<Collider>());
    EXPECT_EQ(physics.overlapPoint({1.5f, 0}), nullptr);
    // The hitbox moves with the body as it falls, too.
    hero.getComponent<Rigidbody2D>()->setVelocity({0, -5});
    steps(10);
    EXPECT_EQ(physics.overlapPoint({-1.5f, -1.0f}), hit.getComponent<Collider>());
    EXPECT_EQ(hit.getComponent<Collider>()->attachedBody(), hero.getComponent<Rigidbody2D>());
}

TEST_F(PhysicsTest, SizeRadiusAndOffsetCanChangeAtRunTime) {
    Object& o = world.createObject("o");
    auto& circle = o.addComponent<CircleCollider2D>(0.5f);
    auto& boxC = *box("b", {10, 0}, {1, 1}).getComponent<BoxCollider2D>();
    steps(1);
    EXPECT_EQ(physics.overlapPoint({0.9f, 0}), nullptr);
    // Setters on the collider itself take effect at once: the queries follow with no step between.
    circle.setRadius(1.0f);
    EXPECT_EQ(physics.overlapPoint({0.9f, 0}), &circle);
    boxC.setSize({4, 1});
    boxC.setOffset({0, 2});
    // Width 4 around x = 10 spans 8 to 12, and the offset lifts the box to y 1.5 to 2.5, so its
    // old centre is now empty.
    EXPECT_EQ(physics.overlapPoint({11.8f, 2}), &boxC);
    EXPECT_EQ(physics.overlapPoint({10, 0}), nullptr);
}

TEST_F(PhysicsTest, TweenedBodyStopsAtAClosedWall) {
    Object& wall = box("wall", {4, 0}, {0.2f, 10});
    Object& hero = box("hero", {0, 0}, {1, 2});
    Rigidbody2D& rb = body(hero);
    rb.setGravityScale(0.0f);
    steps(1);
    bool done = false;
    // The wall cuts the move short, but the tween still runs its full time and calls onComplete.
    // 30 frames of 1/60 s make 0.5 s, more than the 0.28 s it needs.
    tweenBodyMoveX(rb, 8.0f, 0.28f).setRelative().setEase(Ease::Linear).onComplete([&] { done = true; });
    for (int i = 0; i < 30; ++i) world.step(1 / 60.0f);
    EXPECT_TRUE(done);
    // Wall face at x = 3.9; the hero's half width is 0.5.
    EXPECT_LE(hero.transform().position().x, 3.4f + 0.02f);
    EXPECT_GT(hero.transform().position().x, 3.3f);
    // With the wall open the same dash goes the whole way.
    wall.setActive(false);
    tweenBodyMoveX(rb, -2.0f, 0.1f).setRelative();
    for (int i = 0; i < 10; ++i) world.step(1 / 60.0f);
    float back = hero.transform().position().x;
    tweenBodyMoveX(rb, 8.0f, 0.28f).setRelative().setEase(Ease::Linear);
    for (int i = 0; i < 30; ++i) world.step(1 / 60.0f);
    EXPECT_NEAR(hero.transform().position().x, back + 8.0f, 1e-3f);
}

TEST_F(PhysicsTest, MovePositionSlidesAlongTheGroundItRestsOn) {
    box("ground", {0, -1}, {40, 2});
    Object& hero = box("hero", {0, 0.6f}, {1, 1});
    Rigidbody2D& rb = body(hero);
    steps(100);  // settled on the ground
    // movePosition takes effect at once: it returns the place actually reached, and the object's
    // transform already agrees with no step between.
    Vec2 reached = rb.movePosition(rb.position() + Vec2{3, 0});
    EXPECT_NEAR(reached.x, 3.0f, 1e-4f);
    EXPECT_EQ(hero.transform().position(), reached);
    // But not into it.
    Vec2 down = rb.movePosition(rb.position() + Vec2{0, -2});
    EXPECT_NEAR(down.y, reached.y, 0.01f);
}

// A walk of small moves with steps between them, as a body tween makes: the witness
// normal of the resting faces is only nearly upright, and that must not stop the walk.
TEST_F(PhysicsTest, SmallMovesWalkAlongTheGroundStepByStep) {
    struct Case {
        const char* name;
        Vec2 size;   // the body's box
        float lift;  // the box's centre above the object's origin
    } cases[] = {{"box on its centre", {1, 1}, 0}, {"tall box standing on its origin", {0.9f, 1.8f}, 0.9f}};
    box("ground", {0, -1}, {40, 2});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& o = world.createObject("walker");
        // Both boxes start with their bottom at y = 0.05. For the tall one the origin is 0.05 +
        // 0.9 - 0.9 = 0.05, the centre 0.95 and the bottom 0.95 - 0.9 = 0.05.
        o.transform().setPosition({-2, 0.05f + c.size.y * 0.5f - c.lift});  // just above the ground
        o.addComponent<BoxCollider2D>(c.size, Vec2{0, c.lift});
        Rigidbody2D& rb = body(o);
        steps(100);
        const float x0 = rb.position().x;
        for (int i = 0; i < 60; ++i) {
            // 60 moves of 0.05 add up to the 3 units checked below; a move blocked by the ground
            // contact would leave the walker short.
            rb.movePosition(rb.position() + Vec2{0.05f, 0});
            steps(1);
        }
        EXPECT_NEAR(rb.position().x, x0 + 3.0f, 0.02f);
        world.destroy(o);
        steps(1);
    }
}

TEST_F(PhysicsTest, FastBodyDoesNotTunnelThroughAThinWall) {
    box("wall", {10, 0}, {0.1f, 10});
    Object& bullet = box("bullet", {0, 0}, {0.2f, 0.2f});
    Rigidbody2D& rb = body(bullet);
    rb.setGravityScale(0.0f);
    // This is 8 units a step against a wall 0.1 thick: checked only at its stops, the bullet would
    // go from x = 8 to 16 and never touch it.
    rb.setVelocity({400, 0});
    steps(20);
    EXPECT_LT(bullet.transform().position().x, 10.0f);
}

TEST_F(PhysicsTest, CallbacksAfterTheStepMayDestroyObjects) {
    // Both objects of a pair carry this, so the first handler to run destroys the partner whose
    // own callback is still due.
    struct Destroyer : Component {
        void onTriggerBegin(Collider& other) override {
            world().destroy(other.object());
            world().destroy(object());
        }
    };
    for (int i = 0; i < 5; ++i) {
        Object& a = trigger("a" + std::to_string(i), {float(i) * 3, 0}, {1, 1});
        a.addComponent<Destroyer>();
        box("b" + std::to_string(i), {float(i) * 3 + 0.2f, 0}, {1, 1}).addComponent<Destroyer>();
    }
    steps(1);
    EXPECT_EQ(physics.colliderCount(), 0u);
    EXPECT_EQ(log.size(), 5u);  // each a heard its b before being destroyed; the b's handlers were skipped
    steps(3);
    EXPECT_EQ(world.find("a0"), nullptr);
}

TEST_F(PhysicsTest, PhysicsOutlivesSceneLoadsAndPooledBodiesStartAtRest) {
    world.registerScene(1, [](World& w) {
        Object& o = w.createObject("crate");
        o.addComponent<BoxCollider2D>();
        o.addComponent<Rigidbody2D>().setVelocity({3, 0});
    });
    // The load is finished by the step that follows, so the crate is looked up only after it.
    world.loadSceneAsync(1);
    steps(1);
    ASSERT_NE(world.find("crate"), nullptr);
    EXPECT_EQ(physics.bodyCount(), 1u);
    world.loadSceneAsync(1);
    steps(1);
    EXPECT_EQ(&Physics::of(world), &physics);
    EXPECT_EQ(physics.bodyCount(), 1u);  // the old crate went with its scene
    // A recycled and respawned body starts at rest where it is spawned.
    Template shot{"shot", [](Object& o) {
                      o.addComponent<CircleCollider2D>(0.2f);
                      o.addComponent<Rigidbody2D>().setGravityScale(0.0f);
                  }};
    Object& s = world.pool().spawn(shot, {0, 5});
    s.getComponent<Rigidbody2D>()->setVelocity({10, 0});
    steps(5);
    world.pool().recycle(s);
    Object& again = world.pool().spawn(shot, {-4, 5});
    // Unless the pool handed back the same object, the zero velocity below would say nothing about
    // recycling.
    ASSERT_EQ(&again, &s);
    EXPECT_EQ(again.getComponent<Rigidbody2D>()->velocity(), (Vec2{0, 0}));
    steps(1);
    // A leftover velocity of 10 would have moved it 0.2 in this step.
    EXPECT_EQ(again.transform().position(), (Vec2{-4, 5}));
}

namespace {
// A small brawl: bodies with hitboxes, random pushes, triggers that flip layers.
uint64_t runScene(uint64_t seed) {
    // Layers are kept outside the World, so each run has to begin by putting them back to the same
    // state.
    Layers::reset();
    World world;
    Physics& physics = Physics::of(world);
    Random rng(seed);
    Object& ground = world.createObject("ground");
    ground.transform().setLocalPosition({0, -1});
    ground.addComponent<BoxCollider2D>(Vec2{60, 2});
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 40; ++i) {
        Object& o = world.createObject("c" + std::to_string(i));
        // Draws come from one generator, so their order is part of the scenario. Braces fix it
        // from left to right, which plain function arguments would not.
        o.transform().setLocalPosition({rng.range(-20.0f, 20.0f), rng.range(0.5f, 8.0f)});
        o.addComponent<BoxCollider2D>(Vec2{0.8f, 1.6f});
        bodies.push_back(&o.addComponent<Rigidbody2D>());
        Object& hit = world.createObject("h", &o);
        hit.transform().setLocalPosition({0.8f, 0});
        hit.addComponent<BoxCollider2D>(Vec2{0.6f, 0.6f}).setTrigger(true);
        // With a body of its own the hitbox does not join its parent's body.
        hit.addComponent<Rigidbody2D>(BodyType::Kinematic);
    }
    for (int s = 0; s < 3000; ++s) {
        if (s % 10 == 0) {
            // Indexing relies on the integer range leaving out its upper bound: 40 bodies, index 0
            // to 39.
            Rigidbody2D* rb = bodies[rng.range(0, static_cast<int>(bodies.size()))];
            rb->addImpulse({rng.range(-3.0f, 3.0f), rng.range(0.0f, 4.0f)});
            rb->object().transform().setFlipped(rng.value01() < 0.5f);
        }
        // Advancing by the fixed step rather than by measured time keeps the run independent of
        // the machine's speed.
        world.step(world.time().fixedDeltaTime());
    }
    return physics.stateHash();
}
}  // namespace

TEST(PhysicsDeterminism, SameSeedAndInputsGiveTheSameStateAfter3000Steps) {
    uint64_t first = runScene(42);
    uint64_t second = runScene(42);
    EXPECT_EQ(first, second);
    // Another seed has to change the hash; a constant hash would pass the check above.
    EXPECT_NE(first, runScene(43));
}

}  // namespace fb::test
