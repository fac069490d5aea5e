#include "core/layers/GameLayers.h"
#include "PhysicsFixture.h"

namespace fb::test {

TEST_F(PhysicsTest, TriggerBeginsOncePerEntryForBothObjects) {
    trigger("zone", {0, 0}, {2, 2});
    Object& walker = box("walker", {-5, 0}, {1, 1});
    walker.addComponent<TriggerLog>(&log);
    body(walker, BodyType::Kinematic);
    steps(2);
    EXPECT_TRUE(log.empty());
    walker.transform().setPosition({0, 0});
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"zone>walker", "walker>zone"}));
    steps(5);  // staying inside does not repeat
    walker.transform().setPosition({0.3f, 0});
    steps(5);
    EXPECT_EQ(log.size(), 2u);
    walker.transform().setPosition({5, 0});
    steps(1);
    walker.transform().setPosition({0, 0});
    steps(1);
    EXPECT_EQ(count("zone>walker"), 2);
}

TEST_F(PhysicsTest, TriggerBeginsAgainOnReEnableAndReActivation) {
    Object& zone = trigger("zone", {0, 0}, {2, 2});
    Object& hero = box("hero", {0, 0}, {1, 1});
    body(hero).setGravityScale(0.0f);
    steps(1);
    ASSERT_EQ(count("zone>hero"), 1);
    // The damage-zone pattern: the collider goes off and on while the hero stays inside.
    Collider& c = *zone.getComponent<Collider>();
    c.setEnabled(false);
    steps(1);
    c.setEnabled(true);
    steps(1);
    EXPECT_EQ(count("zone>hero"), 2);
    // Off and on with no step in between counts too.
    zone.setActive(false);
    zone.setActive(true);
    steps(1);
    EXPECT_EQ(count("zone>hero"), 3);
    // Re-activating the other side begins again as well.
    hero.setActive(false);
    steps(1);
    hero.setActive(true);
    steps(1);
    EXPECT_EQ(count("zone>hero"), 4);
    EXPECT_EQ(log.size(), 4u);  // the hero has no log of its own
}

TEST_F(PhysicsTest, KinematicAndStaticTriggerPairsFire) {
    // A hitbox on a kinematic child of a character against a kinematic projectile, and a
    // projectile against static ground: Box2D alone makes no contact for these.
    Object& hero = world.createObject("hero");
    body(hero, BodyType::Kinematic);
    Object& hitbox = trigger("hitbox", {1, 0}, {1, 1}, 0, &hero);
    body(hitbox, BodyType::Kinematic);
    Object& shot = trigger("shot", {6, 0}, {0.3f, 0.3f});
    body(shot, BodyType::Kinematic);
    Object& ground = box("ground", {6, -3}, {4, 1});
    ground.setTag("Land");
    steps(1);
    EXPECT_TRUE(log.empty());
    hero.transform().setPosition({5, 0});  // the child hitbox now covers the shot
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"hitbox>shot", "shot>hitbox"}));
    log.clear();
    shot.transform().setPosition({6, -2.6f});
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"shot>ground"}));
}

TEST_F(PhysicsTest, TriggerDeliveryOrderFollowsCreation) {
    std::vector<Object*> zones;
    for (int i = 0; i < 4; ++i) zones.push_back(&trigger("z" + std::to_string(i), {float(i) * 0.1f, 0}, {2, 2}));
    Object& hero = box("hero", {20, 0}, {1, 1});
    hero.addComponent<TriggerLog>(&log);
    body(hero, BodyType::Kinematic);
    steps(1);
    log.clear();
    hero.transform().setPosition({0, 0});
    steps(1);
    // Pairs in collider creation order; the zones also overlap each other (first pass).
    std::vector<std::string> heroPart;
    for (auto& e : log)
        if (e.find("hero") != std::string::npos) heroPart.push_back(e);
    EXPECT_EQ(heroPart, (std::vector<std::string>{"z0>hero", "hero>z0", "z1>hero", "hero>z1", "z2>hero", "hero>z2",
                                                  "z3>hero", "hero>z3"}));
}

TEST_F(PhysicsTest, LayerChangeAtRunTimeChangesFiltering) {
    configureGameLayers();
    const int enemy = Layers::nameToLayer("Enemy"), dying = Layers::nameToLayer("DyingEnemy");
    const int attack = Layers::nameToLayer("PlayerAttack"), land = Layers::nameToLayer("Land");
    Object& foe = box("foe", {0, 0}, {1, 1}, enemy);
    foe.addComponent<TriggerLog>(&log);
    body(foe, BodyType::Kinematic);
    Object& blade = trigger("blade", {10, 0}, {1, 1}, attack);
    body(blade, BodyType::Kinematic);
    steps(1);
    foe.setLayer(dying);  // a dying enemy takes no more hits
    blade.transform().setPosition({0, 0});
    steps(1);
    EXPECT_TRUE(log.empty());
    foe.setLayer(enemy);  // back on the enemy layer: the overlap now counts
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"foe>blade", "blade>foe"}));
    // Solid contacts follow the layer too: a dying enemy still lands on the ground...
    box("ground", {0, -11}, {20, 2}, land);
    Object& corpse = box("corpse", {0, -5}, {1, 1}, dying);
    body(corpse);
    steps(100);
    EXPECT_NEAR(corpse.transform().position().y, -9.5f, 0.05f);
    // ...and drops through it once its layer no longer meets the ground.
    corpse.setLayer(attack + 1);  // layer 15: unnamed, collides with everything...
    Physics::setLayerCollision(attack + 1, land, false);  // ...except what the game says
    steps(30);
    EXPECT_LT(corpse.transform().position().y, -10.0f);
}

TEST_F(PhysicsTest, TagsAreReadLiveByReceivers) {
    struct TagLog : Component {
        std::vector<std::string>* out;
        explicit TagLog(std::vector<std::string>* o) : out(o) {}
        void onTriggerBegin(Collider& other) override { out->push_back(other.object().tag()); }
    };
    Object& zone = box("zone", {0, 0}, {2, 2});
    zone.getComponent<Collider>()->setTrigger(true);
    zone.addComponent<TagLog>(&log);
    Object& shot = box("shot", {5, 0}, {0.5f, 0.5f});
    body(shot, BodyType::Kinematic);
    shot.setTag("AttackPlayer");
    shot.transform().setPosition({0, 0});
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"AttackPlayer"}));
}

// ---------------------------------------------------------------- the game's matrix

struct MatrixCase {
    const char* a;
    const char* b;
    bool meet;
};

TEST(GameLayers, NamesAreSeeded) {
    Layers::reset();
    nameGameLayers();
    const std::pair<const char*, int> names[] = {{"Default", 0},  {"PickupCollector", 2}, {"Land", 8},
                                                 {"Player", 11},  {"Enemy", 12},          {"Boss", 13},
                                                 {"PlayerAttack", 14}, {"DyingEnemy", 16}, {"EnemyAttack", 17},
                                                 {"ProjectileEater", 20}};
    for (auto& [name, layer] : names) {
        EXPECT_EQ(Layers::nameToLayer(name), layer) << name;
        EXPECT_EQ(Layers::layerToName(layer), name);
    }
    EXPECT_EQ(Layers::nameToLayer("Nope"), -1);
    EXPECT_EQ(Layers::mask({"Enemy", "Boss"}), 4096u | 8192u);
    EXPECT_TRUE(Layers::collide(5, 20));  // naming changes no pair: everything meets until configured
}

TEST(GameLayers, TheGameMatrixHolds) {
    Layers::reset();
    configureGameLayers();
    const MatrixCase cases[] = {
        {"PlayerAttack", "Enemy", true},   {"PlayerAttack", "Boss", true},     {"EnemyAttack", "Player", true},
        {"PickupCollector", "Default", true}, {"Land", "Player", true},        {"Land", "DyingEnemy", true},
        {"EnemyAttack", "ProjectileEater", true}, {"Enemy", "Player", true},
        {"PlayerAttack", "Player", false}, {"PlayerAttack", "DyingEnemy", false}, {"EnemyAttack", "Enemy", false},
        {"EnemyAttack", "Boss", false},    {"PlayerAttack", "EnemyAttack", false}, {"Enemy", "Enemy", false},
        {"PickupCollector", "Enemy", false}, {"PickupCollector", "Player", false}, {"DyingEnemy", "Player", false},
        {"ProjectileEater", "PlayerAttack", false}, {"ProjectileEater", "Enemy", false},
    };
    for (const auto& c : cases) {
        int a = Layers::nameToLayer(c.a), b = Layers::nameToLayer(c.b);
        EXPECT_EQ(Physics::layersCollide(a, b), c.meet) << c.a << " / " << c.b;
        EXPECT_EQ(Physics::layersCollide(b, a), c.meet) << "symmetric " << c.a << " / " << c.b;
    }
    EXPECT_TRUE(Physics::layersCollide(5, 12));  // unnamed layers are left alone
    Layers::reset();
}

TEST_F(PhysicsTest, MatrixDecidesWhichTriggersFire) {
    configureGameLayers();
    auto L = [](const char* n) { return Layers::nameToLayer(n); };
    Object& foe = box("foe", {0, 0}, {1, 1}, L("Enemy"));
    body(foe, BodyType::Kinematic);
    foe.addComponent<TriggerLog>(&log);
    Object& hero = box("hero", {10, 0}, {1, 1}, L("Player"));
    body(hero, BodyType::Kinematic);
    hero.addComponent<TriggerLog>(&log);
    trigger("heroBlade", {0, 0}, {1, 1}, L("PlayerAttack"));
    trigger("foeBlade", {0, 0}, {1, 1}, L("EnemyAttack"));
    trigger("heroBlade2", {10, 0}, {1, 1}, L("PlayerAttack"));
    trigger("foeBlade2", {10, 0}, {1, 1}, L("EnemyAttack"));
    steps(1);
    std::vector<std::string> expected{"foe>heroBlade", "heroBlade>foe", "hero>foeBlade2", "foeBlade2>hero"};
    std::sort(expected.begin(), expected.end());
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, expected);
}


// Bodies that hold only triggers and stand still are kept out of Box2D; whatever makes
// them move or push brings them back at once: a velocity, a solid shape, the dynamic type.
// Queries find them all along, and their trigger contacts still begin.
TEST_F(PhysicsTest, RestingTriggerBodiesMoveAndPushAgainWhenTheyMust) {
    Object& blade = trigger("blade", {0, 0}, {1, 1});
    Rigidbody2D& rb = body(blade, BodyType::Kinematic);
    Object& plate = trigger("plate", {6, 0}, {4, 0.5f});  // its own static body
    steps(1);
    EXPECT_EQ(physics.overlapPoint({0, 0}), blade.getComponent<Collider>());
    EXPECT_EQ(physics.raycast({-5, 0}, {1, 0}, 10).collider, blade.getComponent<Collider>());
    EXPECT_EQ(physics.circleCast({0, 3}, 0.2f, {0, -1}, 5).collider, blade.getComponent<Collider>());
    EXPECT_EQ(physics.overlapPoint({0, 0}, QueryFilter(kAllLayers, false)), nullptr);

    rb.setVelocity({2, 0});  // moves by itself
    steps(25);
    const float x = 2.0f * 25 * world.time().fixedDeltaTime();
    EXPECT_NEAR(blade.transform().position().x, x, 1e-3f);
    EXPECT_EQ(physics.overlapPoint({x, 0}), blade.getComponent<Collider>());
    rb.setVelocity({0, 0});  // and rests again where it stopped
    steps(5);
    EXPECT_NEAR(blade.transform().position().x, x, 1e-3f);
    EXPECT_EQ(physics.overlapPoint({x, 0}), blade.getComponent<Collider>());

    // A trigger that turns solid holds what falls on it.
    plate.getComponent<Collider>()->setTrigger(false);
    Object& crate = box("crate", {6, 2}, {1, 1});
    body(crate);
    steps(60);
    EXPECT_NEAR(crate.transform().position().y, 0.75f, 0.05f);

    // A resting trigger body made dynamic moves again, through a zone on its way down.
    Object& zone = trigger("zone", {x, -3}, {2, 1});
    rb.setKinematic(false);
    rb.setVelocity({0, -5});
    steps(50);
    EXPECT_LT(blade.transform().position().y, -4.0f);
    EXPECT_EQ(count("zone>blade"), 1);
    EXPECT_EQ(physics.overlapPoint(zone.transform().position()), zone.getComponent<Collider>());
}
}  // namespace fb::test
