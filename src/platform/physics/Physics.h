// The physics of one world: a Box2D world stepped with the world's fixed step, the
// bodies and colliders of its objects, trigger contacts and queries.
//
//   Physics& physics = Physics::of(world);   // created on first use
//   if (Collider* ground = physics.overlapPoint(feet, Layers::mask({"Land"}))) ...
//
// Every fixed step (after the components' onFixedUpdate): the objects' transforms,
// layers and active states are read in, Box2D steps, dynamic bodies write their pose
// back, and trigger contacts that began are delivered to both objects' components.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Math.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Query.h"

class b2World;
class b2Body;
class b2Shape;
class b2Fixture;
struct b2AABB;
struct b2Transform;

namespace fb {

class World;
class Collider;
class Rigidbody2D;
class TriggerTracker;
struct PoseMemo;

class Physics {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    // The physics of `world`, created on first use (it lives on a hidden object kept
    // across scene loads and goes with the world).
    static Physics& of(World& world);
    // The physics of `world` if it has one.
    static Physics* find(const World& world);

    explicit Physics(World& world);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    World& world() const { return world_; }
    Vec2 gravity() const;
    void setGravity(Vec2 g);

    // ---- Layers (process-wide, see Layers.h)
    static void setLayerCollision(int a, int b, bool collide) { Layers::setCollision(a, b, collide); }
    static bool layersCollide(int a, int b) { return Layers::collide(a, b); }

    // ---- Queries. Single-hit forms return the matching collider made first; the
    // forms that fill `out` list every match in that order and return the count.
    Collider* overlapPoint(Vec2 point, QueryFilter filter = {});
    int overlapPointAll(Vec2 point, std::vector<Collider*>& out, QueryFilter filter = {});
    // A box of full `size` centred on `centre`, turned by `angle` degrees.
    Collider* overlapBox(Vec2 centre, Vec2 size, QueryFilter filter = {}, float angle = 0.0f);
    int overlapBoxAll(Vec2 centre, Vec2 size, std::vector<Collider*>& out, QueryFilter filter = {},
                      float angle = 0.0f);
    Collider* overlapCircle(Vec2 centre, float radius, QueryFilter filter = {});
    int overlapCircleAll(Vec2 centre, float radius, std::vector<Collider*>& out, QueryFilter filter = {});
    // The first collider along the ray (a ray starting inside a shape does not see it).
    CastHit raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter = {});
    // The first collider a circle meets moving from `origin` along `direction` (shapes
    // it already overlaps at the start are not reported).
    CastHit circleCast(Vec2 origin, float radius, Vec2 direction, float distance, QueryFilter filter = {});

    // ---- Stepping
    // One simulation step of `dt` seconds (the world calls it every fixed step).
    void step(float dt);
    // Reads in the objects' transforms, layers and collider changes now (steps and
    // queries do this themselves).
    void sync();

    // A hash of every body's position, angle and velocities, in creation order.
    uint64_t stateHash() const;
    size_t bodyCount() const { return bodies_.size(); }
    size_t colliderCount() const { return colliders_.size(); }
    size_t triggerOverlapCount() const;  // trigger pairs overlapping at the last step
    long stepCount() const { return steps_; }

    // ---- Used by bodies and colliders
    void addBody(Rigidbody2D& rb);
    void removeBody(Rigidbody2D& rb);
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void refreshBody(Rigidbody2D& rb);  // settings or type changed
    void settle(b2Body& b);             // in or out of Box2D after a change (see Physics.cpp)
    void markDirty() { structureDirty_ = true; }  // a collider changed shape
    Vec2 sweepBody(Rigidbody2D& rb, Vec2 target);
    b2World& box2d() { return *b2_; }

private:
    struct Filter;
    template <class Fn>
    void queryShape(const b2Shape& shape, const b2Transform& xf, QueryFilter filter, Fn&& onHit);
    int collectShape(const b2Shape& shape, const b2Transform& xf, QueryFilter filter, std::vector<Collider*>& out);
    Collider* firstShape(const b2Shape& shape, const b2Transform& xf, QueryFilter filter);
    void gatherIdle(const b2AABB& box, QueryFilter filter, std::vector<b2Fixture*>& out);
    void syncBody(Rigidbody2D& rb);
    void syncCollider(Collider& c);
    void attach(Collider& c);
    void detach(Collider& c);
    void fitFixture(Collider& c, uint32_t version);  // version: the object's transform version
    static PoseMemo& memoOf(Collider& c);
    void writeBack();
    void createBox2dBody(Rigidbody2D& rb);
    static bool pushes(const b2Body& b);
    template <class T>
    static void unlist(std::vector<T*>& list, T& item);  // swap-remove by slot

    World& world_;
    std::unique_ptr<b2World> b2_;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<TriggerTracker> triggers_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Collider*> idle_;  // colliders on bodies kept out of Box2D (see settle)
    bool idleDirty_ = true;        // idle_ needs making again
    uint32_t layerRevision_ = 0;
    long syncFrame_ = -1;  // frame of the last full sync
    bool structureDirty_ = false;
    long steps_ = 0;
};

}  // namespace fb
