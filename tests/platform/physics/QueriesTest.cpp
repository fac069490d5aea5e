/*
 * Checks the overlap, ray and circle cast queries of Physics against one small scene of still
 * colliders. The fixture's constructor builds the scene and runs a step, then each test asks its
 * questions through a filter made of a layer mask and a flag that lets triggers in or keeps them
 * out. The expected numbers follow from the edges of the colliders, so a changed position or size
 * in the constructor changes them too. GoogleTest builds a new fixture for each test, so an object
 * moved in one is back in place for the next.
 */
#include <cmath>

#include "PhysicsFixture.h"

namespace fb::test {

// Edges to reckon with: land has its top at y 0, foe spans x 2.5 to 3.5, boss x -4 to -2, and zone
// x 1.5 to 4.5 around the foe. Zone shares the foe's layer, so only the trigger flag tells the two
// apart.
class QueryTest : public PhysicsTest {
protected:
    QueryTest() {
        land = &box("land", {0, -1}, {20, 2}, 8);
        foe = &box("foe", {3, 1}, {1, 2}, 12);
        boss = &box("boss", {-3, 1}, {2, 2}, 13);
        zone = &trigger("zone", {3, 1}, {3, 3}, 12);
        coin = &world.createObject("coin");
        coin->transform().setLocalPosition({0, 3});
        coin->addComponent<CircleCollider2D>(0.5f);
        steps(1);
    }
    static std::vector<std::string> names(const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->object().name());
        return out;
    }
    // Borrowed pointers: the objects belong to the fixture's world.
    Object *land, *foe, *boss, *zone, *coin;
};

struct OverlapCase {
    const char* what;
    Vec2 centre;
    Vec2 size;  // (r, 0) for a circle, (0, 0) for a point
    float angle;
    QueryFilter filter;
    std::vector<std::string> hits;
};

TEST_F(QueryTest, OverlapsHonourMasksAndTheTriggerFlag) {
    const LayerMask enemy = layerBit(12), all = kAllLayers;
    // Hits are listed in the order the constructor creates the objects, foe before boss and zone.
    // The turned box shows that the angle counts: at 45 degrees its left corner is at 5.4 - 0.78 =
    // 4.62, clear of the zone's edge at 4.5, while unturned it would reach 4.4.
    const OverlapCase cases[] = {
        {"point on land", {0, -0.5f}, {0, 0}, 0, {layerBit(8)}, {"land"}},
        {"point on land, enemy mask", {0, -0.5f}, {0, 0}, 0, {enemy}, {}},
        {"point in foe and zone", {3, 1}, {0, 0}, 0, {enemy}, {"foe", "zone"}},
        {"same, triggers off", {3, 1}, {0, 0}, 0, {enemy, false}, {"foe"}},
        {"box over both fighters", {0, 1}, {8, 1}, 0, {layerBit(12) | layerBit(13), false}, {"foe", "boss"}},
        {"box beside the foe", {5.5f, 1}, {1, 1}, 0, {all}, {}},
        {"turned box clear of the zone", {5.4f, 1}, {2, 0.2f}, 45, {all}, {}},
        {"upright box reaches the zone", {4.55f, 1.5f}, {2, 0.2f}, 90, {all}, {"zone"}},
        {"circle around the coin", {0, 3}, {0.2f, 0}, 0, {layerBit(0)}, {"coin"}},
        {"circle touching the land", {0, 0.4f}, {0.5f, 0}, 0, {all}, {"land"}},
        {"circle in the air", {0, 1.5f}, {0.4f, 0}, 0, {all}, {}},
    };
    for (const auto& c : cases) {
        std::vector<Collider*> out;
        Collider* first;
        // The point test must come first: its size (0, 0) also has y == 0 and would otherwise run
        // as a circle of radius 0.
        if (c.size == Vec2{0, 0}) {
            physics.overlapPointAll(c.centre, out, c.filter);
            first = physics.overlapPoint(c.centre, c.filter);
        } else if (c.size.y == 0) {
            physics.overlapCircleAll(c.centre, c.size.x, out, c.filter);
            first = physics.overlapCircle(c.centre, c.size.x, c.filter);
        } else {
            physics.overlapBoxAll(c.centre, c.size, out, c.filter, c.angle);
            first = physics.overlapBox(c.centre, c.size, c.filter, c.angle);
        }
        EXPECT_EQ(names(out), c.hits) << c.what;
        // The single-result query must agree with the first entry of the list, or give null when
        // the list is empty.
        EXPECT_EQ(first ? first->object().name() : "", c.hits.empty() ? "" : c.hits.front()) << c.what;
    }
}

TEST_F(QueryTest, RaycastFindsTheNearestMatchingCollider) {
    // The boss's left edge is at x -4, so the ray travels 6 of its 20 units: fraction 6 / 20 =
    // 0.3.
    CastHit hit = physics.raycast({-10, 1}, {1, 0}, 20, QueryFilter(layerBit(12) | layerBit(13)));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, boss->getComponent<Collider>());
    EXPECT_NEAR(hit.point.x, -4.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 6.0f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 0.3f, 1e-4f);
    hit = physics.raycast({-10, 1}, {1, 0}, 20, QueryFilter(layerBit(12)));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, zone->getComponent<Collider>());  // the zone's edge comes before the foe
    hit = physics.raycast({-10, 1}, {1, 0}, 20, QueryFilter(layerBit(12), false));
    EXPECT_EQ(hit.collider, foe->getComponent<Collider>());
    EXPECT_FALSE(physics.raycast({-10, 1}, {1, 0}, 5));  // too short
    // The coin lies on this ray too, at y 3.5, but its layer is not in the mask.
    hit = physics.raycast({0, 5}, {0, -1}, 10, QueryFilter(layerBit(8)));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
}

TEST_F(QueryTest, CircleCastStopsWhereTheCircleTouches) {
    // The centroid is the circle's centre at contact, one radius before the edge: -4 - 0.5 = -4.5.
    CastHit hit = physics.circleCast({-10, 1}, 0.5f, {1, 0}, 20, QueryFilter(layerBit(13)));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, boss->getComponent<Collider>());
    EXPECT_NEAR(hit.centroid.x, -4.5f, 0.01f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(hit.point.x, -4.0f, 0.01f);
    // The projectile pattern: a short cast of a big circle reports what it overlaps.
    hit = physics.circleCast({-10, 5}, 0.5f, {1, 1}, 0.1f, QueryFilter(layerBit(12)));
    EXPECT_FALSE(hit);
    // The foe's top is at y 2, so a circle of radius 1 stops with its centre at 3. With triggers
    // let in, the zone's top at 2.5 would stop it at 3.5.
    hit = physics.circleCast({3, 4.0f}, 1.0f, {0, -1}, 5, QueryFilter(layerBit(12), false));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, foe->getComponent<Collider>());
    EXPECT_NEAR(hit.centroid.y, 3.0f, 0.01f);
}

TEST_F(QueryTest, QueriesSeeObjectsMovedSinceTheLastStep) {
    // Within the frame of a step, moves are read in by sync(); the next frame's first
    // query reads them by itself.
    foe->transform().setPosition({8, 1});
    EXPECT_EQ(physics.overlapPoint({8, 1}), nullptr);
    physics.sync();
    EXPECT_EQ(physics.overlapPoint({8, 1}), foe->getComponent<Collider>());
    foe->transform().setPosition({9, 1});
    world.step(0.001f);  // a frame too short for a fixed step
    EXPECT_EQ(physics.overlapPoint({9, 1}, QueryFilter(layerBit(12), false)), foe->getComponent<Collider>());
    // New and disabled colliders count at once.
    Object& late = box("late", {-8, 5}, {1, 1});
    EXPECT_EQ(physics.overlapPoint({-8, 5}), late.getComponent<Collider>());
    late.getComponent<Collider>()->setEnabled(false);
    EXPECT_EQ(physics.overlapPoint({-8, 5}), nullptr);
}

}  // namespace fb::test
