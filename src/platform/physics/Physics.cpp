#include "platform/physics/Physics.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/physics/Box2dUtil.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TriggerTracker.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace fb {

// ---------------------------------------------------------------- ownership

namespace {

// Holds a world's physics on a hidden object, so that it goes with the world.
struct PhysicsHost : Component {
    std::unique_ptr<Physics> physics;
    void onDestroyed() override { physics.reset(); }
};

struct Registered {
    Physics* physics;
    uint64_t generation;  // tells a replaced physics of the same world from its successor
};

std::unordered_map<uint32_t, Registered>& registry() {
    static std::unordered_map<uint32_t, Registered> r;
    return r;
}
uint64_t g_nextGeneration = 1;
uint64_t g_fixturesMade = 0;  // tells every fixture from the ones before it

}  // namespace

Physics* Physics::find(const World& world) {
    auto it = registry().find(world.serial());
    return it == registry().end() ? nullptr : it->second.physics;
}

Physics& Physics::of(World& world) {
    if (Physics* p = find(world)) return *p;
    Object& host = world.createObject("[physics]");
    host.keepAcrossLoads();
    host.setActive(false);
    auto& h = host.addComponent<PhysicsHost>();
    h.physics = std::make_unique<Physics>(world);
    return *h.physics;
}

// Solid contacts: triggers make none (their overlaps are found by TriggerTracker) and
// the layer matrix decides the rest.
struct Physics::Filter : b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->IsSensor() || b->IsSensor()) return false;
        return Layers::collide(colliderOf(a)->layer_, colliderOf(b)->layer_);
    }
};

Physics::Physics(World& world)
    : world_(world),
      b2_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      filter_(std::make_unique<Filter>()),
      triggers_(std::make_unique<TriggerTracker>()),
      layerRevision_(Layers::revision()) {
    b2_->SetContactFilter(filter_.get());
    uint64_t generation = g_nextGeneration++;
    registry()[world.serial()] = {this, generation};
    world.addFixedStepHook([serial = world.serial(), generation](float dt) {
        auto it = registry().find(serial);
        if (it != registry().end() && it->second.generation == generation) it->second.physics->step(dt);
    });
}

Physics::~Physics() {
    for (Rigidbody2D* rb : bodies_) {
        rb->physics_ = nullptr;
        rb->body_ = nullptr;
        rb->slot_ = -1;
    }
    for (Collider* c : colliders_) {
        c->physics_ = nullptr;
        c->fixture_ = nullptr;
        c->ownBody_ = nullptr;
        c->body_ = nullptr;
        c->slot_ = -1;
    }
    auto it = registry().find(world_.serial());
    if (it != registry().end() && it->second.physics == this) registry().erase(it);
}

Vec2 Physics::gravity() const { return fromB2(b2_->GetGravity()); }
void Physics::setGravity(Vec2 g) { b2_->SetGravity(toB2(g)); }

// ---------------------------------------------------------------- bodies

namespace {
b2BodyType toB2(BodyType t) {
    switch (t) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}
}  // namespace

template <class T>
void Physics::unlist(std::vector<T*>& v, T& item) {
    int slot = item.slot_;
    if (slot < 0 || slot >= static_cast<int>(v.size()) || v[slot] != &item) return;
    v[slot] = v.back();
    v[slot]->slot_ = slot;
    v.pop_back();
    item.slot_ = -1;
}

// A kinematic body only needs to be awake to push (solid fixtures) or to move by its
// velocity; a hitbox that follows its character sleeps, which keeps the solver cheap.
bool Physics::pushes(const b2Body& b) {
    for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext())
        if (!f->IsSensor()) return true;
    return false;
}

// A body that only holds triggers and does not move by itself (static, or kinematic at
// rest) is kept out of Box2D (disabled): triggers make no Box2D contacts, so it only
// filled Box2D's tree, which every move of a hitbox behind its character had to update
// and every moving body had to pair against. The trigger pass reads its pose all the
// same, and queries look at such colliders beside the tree (gatherIdle). Called on every
// change that can turn it (a fixture made or destroyed, a velocity, a type), so a body
// is back in before it needs to be: when it gets a solid fixture, a velocity or the
// dynamic type.
void Physics::settle(b2Body& b) {
    bool idle = b.GetType() != b2_dynamicBody && !pushes(b) && b.GetLinearVelocity() == b2Vec2_zero &&
                b.GetAngularVelocity() == 0.0f;
    if (b.IsEnabled() != idle) return;
    b.SetEnabled(!idle);
    idleDirty_ = true;
}

void Physics::createBox2dBody(Rigidbody2D& rb) {
    Transform& t = rb.object().transform();
    BodyPose pose = poseOf(t);
    b2BodyDef def;
    def.type = toB2(rb.type_);
    def.position = pose.position;
    def.angle = pose.angle;
    def.gravityScale = rb.gravityScale_;
    def.linearDamping = rb.linearDamping_;
    def.fixedRotation = rb.fixedRotation_;
    def.bullet = rb.bullet_;
    if (rb.type_ != BodyType::Static) def.linearVelocity = fb::toB2(rb.velocity_);
    def.awake = rb.type_ == BodyType::Dynamic || rb.velocity_ != Vec2{};
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = b2_->CreateBody(&def);
    rb.seenVersion_ = t.version();
    settle(*rb.body_);
}

void Physics::addBody(Rigidbody2D& rb) {
    if (rb.physics_) return;
    rb.physics_ = this;
    rb.slot_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&rb);
    createBox2dBody(rb);
    // Colliders at or below this body now belong to it.
    std::vector<Collider*> below;
    rb.object().getComponentsInChildren<Collider>(below);
    for (Collider* c : below) c->attachDirty_ = true;
    structureDirty_ = true;
}

void Physics::removeBody(Rigidbody2D& rb) {
    if (rb.physics_ != this) return;
    if (rb.body_) {
        for (b2Fixture* f = rb.body_->GetFixtureList(); f; f = f->GetNext()) {
            Collider* c = colliderOf(f);
            c->fixture_ = nullptr;
            c->body_ = nullptr;
            c->attachDirty_ = true;
        }
        b2_->DestroyBody(rb.body_);
        rb.body_ = nullptr;
        idleDirty_ = true;
    }
    rb.velocity_ = {};
    unlist(bodies_, rb);
    rb.physics_ = nullptr;
    structureDirty_ = true;
}

void Physics::refreshBody(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    if (!b) return;
    if (b->GetType() != toB2(rb.type_)) b->SetType(toB2(rb.type_));
    b->SetGravityScale(rb.gravityScale_);
    b->SetLinearDamping(rb.linearDamping_);
    b->SetFixedRotation(rb.fixedRotation_);
    b->SetBullet(rb.bullet_);
    settle(*b);
}

void Physics::syncBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    Transform& t = rb.object().transform();
    uint32_t v = t.version();
    if (v == rb.seenVersion_) return;
    rb.seenVersion_ = v;
    BodyPose pose = poseOf(worldOf(t, v, rb.memo_), rb.memo_);
    b2Body* b = rb.body_;
    if (b->GetPosition() == pose.position && b->GetAngle() == pose.angle) return;
    b->SetTransform(pose.position, pose.angle);
    if (b->GetType() == b2_dynamicBody || (b->GetType() == b2_kinematicBody && pushes(*b))) b->SetAwake(true);
}

void Physics::writeBack() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (!b || b->GetType() == b2_staticBody || !b->IsAwake()) continue;
        if (b->GetType() == b2_kinematicBody && b->GetLinearVelocity() == b2Vec2_zero && b->GetAngularVelocity() == 0.0f)
            continue;
        Transform& t = rb->object().transform();
        PoseMemo& memo = rb->memo_;
        const Affine now = worldOf(t, t.version(), memo);
        bool moved = !(b2Vec2(now.tx, now.ty) == b->GetPosition());
        if (moved) t.setPosition(fromB2(b->GetPosition()));
        bool turned = false;
        if (!rb->fixedRotation_) {
            float angle = poseOf(now, memo).angle;
            turned = angle != b->GetAngle();
            if (turned) {
                float turn = (b->GetAngle() - angle) * kRadToDeg;
                t.setLocalAngle(t.localAngle() + (t.worldFlipped() ? -turn : turn));
            }
        }
        rb->seenVersion_ = t.version();
        // A top-level object that only moved has the body's position as its world origin
        // (its local position is that position): the colliders on it need not walk again.
        if (moved && !turned && !rb->object().parent()) {
            memo.world.tx = b->GetPosition().x;
            memo.world.ty = b->GetPosition().y;
            memo.version = rb->seenVersion_;
        }
    }
}

// ---------------------------------------------------------------- colliders

void Physics::addCollider(Collider& c) {
    if (c.physics_) return;
    c.physics_ = this;
    c.slot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    c.attachDirty_ = true;
    structureDirty_ = true;
}

void Physics::removeCollider(Collider& c) {
    if (c.physics_ != this) return;
    detach(c);
    triggers_->forget(c.serial());
    unlist(colliders_, c);
    c.physics_ = nullptr;
    idleDirty_ = true;
    structureDirty_ = true;
}

void Physics::detach(Collider& c) {
    if (c.ownBody_) {
        b2_->DestroyBody(c.ownBody_);  // takes the fixture with it
    } else if (c.fixture_) {
        b2Body* body = c.fixture_->GetBody();
        body->DestroyFixture(c.fixture_);
        settle(*body);
    }
    idleDirty_ = true;
    c.ownBody_ = nullptr;
    c.fixture_ = nullptr;
    c.body_ = nullptr;
}

void Physics::attach(Collider& c) {
    detach(c);
    c.attachDirty_ = false;
    for (Object* o = &c.object(); o && !c.body_; o = o->parent()) {
        auto* rb = o->getComponent<Rigidbody2D>();
        if (rb && rb->body_ && rb->physics_ == this) c.body_ = rb;
    }
    if (!c.body_) {
        BodyPose pose = poseOf(c.object().transform());
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = pose.position;
        def.angle = pose.angle;
        c.ownBody_ = b2_->CreateBody(&def);
    }
    c.shapeDirty_ = true;
    fitFixture(c, c.object().transform().version());
}

// Builds (or keeps) the fixture that matches the collider's outline in its body's frame.
void Physics::fitFixture(Collider& c, uint32_t version) {
    const Transform& own = c.object().transform();
    c.seenVersion_ = version;
    b2Body* body = c.ownBody_ ? c.ownBody_ : c.body_->body_;
    PoseMemo& memo = memoOf(c);
    const Affine& world = worldOf(own, version, memo);
    // On its body's own object the outline depends only on the object's turn, flip and
    // scale: while those stay, moving changes nothing.
    bool onBodyObject = c.ownBody_ || &c.body_->object() == &c.object();
    Vec4Key linear = linearOf(world);
    if (c.fixture_ && !c.shapeDirty_ && onBodyObject && linear == c.seenLinear_) return;
    c.seenLinear_ = onBodyObject ? linear : Vec4Key{};
    BodyPose pose{body->GetPosition(), body->GetAngle()};
    if (c.ownBody_) pose = poseOf(world, memo);
    Affine toBody = poseMatrix(pose).inverse() * world;
    ColliderShape shape = c.outline(toBody);
    if (c.fixture_ && !c.shapeDirty_ && shape == c.shape_) return;

    if (c.fixture_) body->DestroyFixture(c.fixture_);
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2FixtureDef def;
    if (shape.kind == ColliderShape::Kind::Circle) {
        circle.m_p = toB2(shape.centre);
        circle.m_radius = std::max(shape.radius, b2_linearSlop);
        def.shape = &circle;
    } else {
        b2Vec2 points[4];
        for (int i = 0; i < shape.count; ++i) points[i] = toB2(shape.points[i]);
        polygon.Set(points, shape.count);  // sizes are kept above the welding distance
        if (c.trigger_) polygon.m_radius = 0.0f;  // triggers need no contact skin: overlaps are exact
        def.shape = &polygon;
    }
    def.isSensor = c.trigger_;
    def.density = c.trigger_ ? 0.0f : c.density_;
    def.friction = c.friction_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.layer_ = c.layer();
    c.fixture_ = body->CreateFixture(&def);
    c.fixtureGeneration_ = ++g_fixturesMade;
    settle(*body);
    idleDirty_ = true;
    c.shape_ = shape;
    c.shapeDirty_ = false;
}

// A collider on its body's own object shares the body's memo (the same transform).
PoseMemo& Physics::memoOf(Collider& c) {
    return c.body_ && &c.body_->object() == &c.object() ? c.body_->memo_ : c.memo_;
}

void Physics::syncCollider(Collider& c) {
    if (c.attachDirty_) {
        attach(c);
        return;
    }
    if (!c.fixture_) return;
    const Transform& own = c.object().transform();
    uint32_t v = own.version();
    bool moved = v != c.seenVersion_;
    if (c.ownBody_ && moved) {
        BodyPose pose = poseOf(worldOf(own, v, c.memo_), c.memo_);
        if (!(c.ownBody_->GetPosition() == pose.position && c.ownBody_->GetAngle() == pose.angle))
            c.ownBody_->SetTransform(pose.position, pose.angle);
    }
    if (c.shapeDirty_ || moved) fitFixture(c, v);
    if (c.layer() != c.layer_) {
        c.layer_ = c.layer();
        c.fixture_->Refilter();
    }
}

// ---------------------------------------------------------------- stepping

void Physics::sync() {
    bool refilter = layerRevision_ != Layers::revision();
    layerRevision_ = Layers::revision();
    for (Rigidbody2D* rb : bodies_) syncBody(*rb);
    // Attaching may add bodies' fixtures but never changes the collider list.
    for (Collider* c : colliders_) {
        syncCollider(*c);
        if (refilter && c->fixture_) c->fixture_->Refilter();
    }
    syncFrame_ = world_.time().frameCount;
    structureDirty_ = false;
}

namespace {
// Every enabled component of `c`'s object hears that `other` touched it.
void deliver(const Ref<Collider>& self, const Ref<Collider>& other, std::vector<Ref<Component>>& scratch) {
    Collider* c = self.get();
    if (!c || !c->isActiveAndEnabled() || !other.get()) return;
    scratch.clear();
    for (auto& comp : c->object().components()) scratch.emplace_back(comp.get());
    for (auto& ref : scratch) {
        Component* comp = ref.get();
        Collider* o = other.get();
        if (!o) return;
        if (comp && comp->isActiveAndEnabled()) comp->onTriggerBegin(*o);
    }
}
}  // namespace

void Physics::step(float dt) {
    ++steps_;
    sync();
    b2_->Step(dt, kVelocityIterations, kPositionIterations);
    writeBack();
    sync();  // objects under moved bodies follow before triggers are tested
    // Copy: handlers may spawn or destroy colliders and query physics.
    std::vector<TriggerTracker::Begin> begins = triggers_->update(colliders_);
    std::vector<Ref<Component>> scratch;
    for (auto& b : begins) {
        deliver(b.first, b.second, scratch);
        deliver(b.second, b.first, scratch);
    }
}

size_t Physics::triggerOverlapCount() const { return triggers_->overlapCount(); }

uint64_t Physics::stateHash() const {
    std::vector<const Rigidbody2D*> order(bodies_.begin(), bodies_.end());
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->serial() < b->serial(); });
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            h ^= (bits >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    };
    for (const Rigidbody2D* rb : order) {
        if (!rb->body_) continue;
        const b2Body* b = rb->body_;
        mix(b->GetPosition().x);
        mix(b->GetPosition().y);
        mix(b->GetAngle());
        mix(b->GetLinearVelocity().x);
        mix(b->GetLinearVelocity().y);
        mix(b->GetAngularVelocity());
    }
    return h;
}

}  // namespace fb
