// Overlap queries, ray and circle casts, and the body sweep.
#include <algorithm>

#include "platform/physics/Box2dUtil.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/Sweep.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace fb {

namespace {

// Collects every fixture whose tree bounds meet a box. Returning true keeps Box2D's search going,
// where false would end it at the first report. The result is only a list of candidates in tree
// order: the callers still have to filter it and run an exact shape test.
struct Gather : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

// The layer is read from the collider at query time, not from Box2D's own filter data, so this
// decides the match for tree fixtures and resting triggers alike.
bool accepts(const QueryFilter& filter, const b2Fixture* f) {
    if (f->IsSensor() && !filter.includeTriggers) return false;
    return (filter.mask & layerBit(colliderOf(f)->layer())) != 0;
}

// Box2D reports fixtures in an order that depends on its tree, so results are ranked by serial to
// stay repeatable.
bool madeFirst(const Collider* a, const Collider* b) { return a->serial() < b->serial(); }

// Only the part from `from` on is sorted and counted. With 2 entries already in `out` and 3 new
// hits, the first 2 stay in place and 3 is returned.
int sortedCount(std::vector<Collider*>& out, size_t from) {
    std::sort(out.begin() + from, out.end(), madeFirst);
    return static_cast<int>(out.size() - from);
}

// SetAsBox takes half extents, so a size of 4 by 2 passes 2 and 1. The lower limit keeps a zero or
// negative size from collapsing or inverting the polygon.
b2PolygonShape boxShape(Vec2 size, float angle, Vec2 centre) {
    b2PolygonShape box;
    box.SetAsBox(std::max(size.x * 0.5f, b2_linearSlop), std::max(size.y * 0.5f, b2_linearSlop), toB2(centre),
                 angle * kDegToRad);
    // Polygons carry a thin skin radius by default, which the overlap test would add to the box;
    // zero keeps the match to the size asked for.
    box.m_radius = 0.0f;
    return box;
}

b2CircleShape circleShape(float radius, Vec2 centre = {}) {
    b2CircleShape c;
    c.m_radius = std::max(radius, 0.0f);
    c.m_p = toB2(centre);
    return c;
}

}  // namespace

// ---------------------------------------------------------------- overlaps

// Resting triggers are kept out of Box2D's tree (Physics::settle): a query adds those
// whose bounds come near its box. The margin keeps every shape the exact tests below
// can accept (they count shapes a hair apart as touching), as Box2D's fattened bounds do.
void Physics::gatherIdle(const b2AABB& box, QueryFilter filter, std::vector<b2Fixture*>& out) {
    if (!filter.includeTriggers) return;
    // The list is rebuilt only on the first query after it was marked dirty. It picks colliders
    // whose body is disabled, since such bodies have no entry in Box2D's tree.
    if (idleDirty_) {
        idle_.clear();
        for (Collider* c : colliders_)
            if (c->fixture_ && !c->fixture_->GetBody()->IsEnabled()) idle_.push_back(c);
        idleDirty_ = false;
    }
    const b2Vec2 margin(b2_aabbExtension, b2_aabbExtension);
    for (Collider* c : idle_) {
        b2Fixture* f = c->fixture_;
        // An enabled body is in the tree again, so listing it here too would report its collider
        // twice.
        if (!f || f->GetBody()->IsEnabled() || !(filter.mask & layerBit(c->layer()))) continue;
        b2AABB bounds;
        f->GetShape()->ComputeAABB(&bounds, f->GetBody()->GetTransform(), 0);
        bounds.lowerBound -= margin;
        bounds.upperBound += margin;
        if (b2TestOverlap(bounds, box)) out.push_back(f);
    }
}

// Works in two stages: bounds pick the candidates, then the exact test decides. `onHit` runs once
// per matching fixture in no useful order, so collectShape sorts afterwards and firstShape
// compares as it goes.
template <class Fn>
void Physics::queryShape(const b2Shape& shape, const b2Transform& xf, QueryFilter filter, Fn&& onHit) {
    // Must come before the box query, which would otherwise search old poses. A query that follows
    // a sync in the same frame skips the work unless a collider changed.
    if (structureDirty_ || syncFrame_ != world_.time().frameCount) sync();
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    Gather gather;
    b2_->QueryAABB(&gather, box);
    gatherIdle(box, filter, gather.found);
    for (b2Fixture* f : gather.found) {
        if (!accepts(filter, f)) continue;
        if (b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) onHit(colliderOf(f));
    }
}

int Physics::collectShape(const b2Shape& shape, const b2Transform& xf, QueryFilter filter,
                          std::vector<Collider*>& out) {
    size_t from = out.size();
    queryShape(shape, xf, filter, [&](Collider* c) { out.push_back(c); });
    return sortedCount(out, from);
}

// Keeps the lowest serial in one pass, giving the collider collectShape would put first without
// building a list.
Collider* Physics::firstShape(const b2Shape& shape, const b2Transform& xf, QueryFilter filter) {
    Collider* best = nullptr;
    queryShape(shape, xf, filter, [&](Collider* c) {
        if (!best || madeFirst(c, best)) best = c;
    });
    return best;
}

// Searches with a box of no size, then asks each candidate's shape whether it contains the point.
// Box2D's edge and chain shapes have no inside, so a point never matches them.
int Physics::overlapPointAll(Vec2 point, std::vector<Collider*>& out, QueryFilter filter) {
    if (structureDirty_ || syncFrame_ != world_.time().frameCount) sync();
    size_t from = out.size();
    b2Vec2 p = toB2(point);
    b2AABB box;
    box.lowerBound = p;
    box.upperBound = p;
    Gather gather;
    b2_->QueryAABB(&gather, box);
    gatherIdle(box, filter, gather.found);
    for (b2Fixture* f : gather.found)
        if (accepts(filter, f) && f->TestPoint(p)) out.push_back(colliderOf(f));
    return sortedCount(out, from);
}

Collider* Physics::overlapPoint(Vec2 point, QueryFilter filter) {
    std::vector<Collider*> hits;
    return overlapPointAll(point, hits, filter) > 0 ? hits.front() : nullptr;
}

// Centre and angle are already baked into the polygon's vertices, so the transform passed on must
// be the identity or they would be applied twice.
Collider* Physics::overlapBox(Vec2 centre, Vec2 size, QueryFilter filter, float angle) {
    b2PolygonShape box = boxShape(size, angle, centre);
    return firstShape(box, b2Transform(b2Vec2_zero, b2Rot(0.0f)), filter);
}

int Physics::overlapBoxAll(Vec2 centre, Vec2 size, std::vector<Collider*>& out, QueryFilter filter, float angle) {
    b2PolygonShape box = boxShape(size, angle, centre);
    return collectShape(box, b2Transform(b2Vec2_zero, b2Rot(0.0f)), filter, out);
}

Collider* Physics::overlapCircle(Vec2 centre, float radius, QueryFilter filter) {
    b2CircleShape c = circleShape(radius, centre);
    return firstShape(c, b2Transform(b2Vec2_zero, b2Rot(0.0f)), filter);
}

int Physics::overlapCircleAll(Vec2 centre, float radius, std::vector<Collider*>& out, QueryFilter filter) {
    b2CircleShape c = circleShape(radius, centre);
    return collectShape(c, b2Transform(b2Vec2_zero, b2Rot(0.0f)), filter, out);
}

// ---------------------------------------------------------------- casts

CastHit Physics::raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
    CastHit hit;
    Vec2 dir = direction.normalized();
    if (distance <= 0.0f || dir.lengthSquared() == 0.0f) return hit;
    if (structureDirty_ || syncFrame_ != world_.time().frameCount) sync();
    struct Cast : b2RayCastCallback {
        QueryFilter filter;
        CastHit* best;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            // A return of -1 makes Box2D ignore this fixture and carry on with the ray at its
            // current length.
            if (!accepts(filter, f)) return -1.0f;
            Collider* c = colliderOf(f);
            // Reports do not arrive nearest first, so each is compared with the best so far; at
            // equal fractions the collider made first wins.
            if (!best->collider || fraction < best->fraction ||
                (fraction == best->fraction && madeFirst(c, best->collider))) {
                best->collider = c;
                best->point = fromB2(point);
                best->normal = fromB2(normal);
                best->fraction = fraction;
            }
            // Shortens the ray to this hit, so Box2D can skip whatever lies farther away.
            return fraction;
        }
    } cast;
    cast.filter = filter;
    cast.best = &hit;
    b2RayCastInput ray{toB2(origin), toB2(origin + dir * distance), 1.0f};
    b2_->RayCast(&cast, ray.p1, ray.p2);
    // The resting triggers outside Box2D's tree, as its ray cast reports a fixture.
    if (filter.includeTriggers) {
        b2AABB box{b2Min(ray.p1, ray.p2), b2Max(ray.p1, ray.p2)};
        std::vector<b2Fixture*> idle;
        gatherIdle(box, filter, idle);
        // Here the ray still has its full length, so the comparison in ReportFixture does the
        // choosing: after a tree hit at 0.4, a resting trigger at 0.7 is dropped and one at 0.2
        // takes over.
        for (b2Fixture* f : idle) {
            b2RayCastOutput out;
            if (!f->RayCast(&out, ray, 0)) continue;
            // Box2D's ray output holds only a normal and a fraction, so the point is interpolated
            // between the ray's ends.
            b2Vec2 point = (1.0f - out.fraction) * ray.p1 + out.fraction * ray.p2;
            cast.ReportFixture(f, point, out.normal, out.fraction);
        }
    }
    if (hit.collider) {
        // A fraction of 0.25 over a distance of 8 gives 2, measured along the unit direction.
        hit.distance = hit.fraction * distance;
        hit.centroid = origin + dir * hit.distance;
    }
    return hit;
}

CastHit Physics::circleCast(Vec2 origin, float radius, Vec2 direction, float distance, QueryFilter filter) {
    CastHit hit;
    Vec2 dir = direction.normalized();
    if (distance < 0.0f || dir.lengthSquared() == 0.0f) return hit;
    if (structureDirty_ || syncFrame_ != world_.time().frameCount) sync();
    b2CircleShape circle = circleShape(radius);
    b2Transform start(toB2(origin), b2Rot(0.0f));
    b2Vec2 translation = toB2(dir * distance);
    b2AABB a, b;
    circle.ComputeAABB(&a, start, 0);
    circle.ComputeAABB(&b, b2Transform(start.p + translation, start.q), 0);
    // The union of the circle's bounds at both ends covers the whole straight path between them.
    a.Combine(b);
    Gather gather;
    b2_->QueryAABB(&gather, a);
    gatherIdle(a, filter, gather.found);
    for (b2Fixture* f : gather.found) {
        if (!accepts(filter, f)) continue;
        SweepHit s = sweepShape(circle, start, translation, *f->GetShape(), f->GetBody()->GetTransform(), false);
        if (!s.hit) continue;
        Collider* c = colliderOf(f);
        // Each candidate is swept over the full path, so the nearest hit is kept here, with ties
        // going to the collider made first.
        if (hit.collider && (s.fraction > hit.fraction || (s.fraction == hit.fraction && !madeFirst(c, hit.collider))))
            continue;
        hit.collider = c;
        hit.fraction = s.fraction;
        hit.point = fromB2(s.point);
        hit.normal = fromB2(s.normal);
    }
    if (hit.collider) {
        hit.distance = hit.fraction * distance;
        hit.centroid = origin + dir * hit.distance;
    }
    return hit;
}

// ---------------------------------------------------------------- body sweep

Vec2 Physics::sweepBody(Rigidbody2D& rb, Vec2 target) {
    if (structureDirty_ || syncFrame_ != world_.time().frameCount) sync();
    b2Body* body = rb.body_;
    Transform& t = rb.object().transform();
    // Without a Box2D body there is nothing to sweep, so the object goes straight to the target.
    if (!body) {
        t.setPosition(target);
        return target;
    }
    b2Transform start = body->GetTransform();
    b2Vec2 translation = toB2(target) - start.p;
    // The rotation stays the same at both ends: the sweep is a pure translation.
    b2Transform end(start.p + translation, start.q);

    b2AABB area;
    bool any = false;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        b2AABB a, b;
        f->GetShape()->ComputeAABB(&a, start, 0);
        f->GetShape()->ComputeAABB(&b, end, 0);
        a.Combine(b);
        if (any) {
            area.Combine(a);
        } else {
            area = a;
            any = true;
        }
    }
    float fraction = 1.0f;
    if (any && translation.LengthSquared() > 0.0f) {
        Gather gather;
        // Resting triggers are not gathered, as sensors never block this move.
        b2_->QueryAABB(&gather, area);
        // Each solid fixture of the body is swept against each candidate, and the smallest
        // fraction stops the whole body. If one fixture could go 0.6 of the way and another 0.3, a
        // move of 10 ends after 3.
        for (b2Fixture* mine = body->GetFixtureList(); mine; mine = mine->GetNext()) {
            if (mine->IsSensor()) continue;
            int myLayer = colliderOf(mine)->layer();
            for (b2Fixture* f : gather.found) {
                if (f->GetBody() == body || f->IsSensor()) continue;
                // Layers are compared per pair of fixtures, because each fixture's layer comes
                // from its own collider.
                if (!Layers::collide(myLayer, colliderOf(f)->layer())) continue;
                SweepHit s = sweepShape(*mine->GetShape(), start, translation, *f->GetShape(),
                                        f->GetBody()->GetTransform(), true);
                if (s.hit) fraction = std::min(fraction, s.fraction);
            }
        }
    }
    b2Vec2 reached = start.p + fraction * translation;
    body->SetTransform(reached, body->GetAngle());
    // SetTransform does not wake a sleeping body, so one that can push others is woken here.
    if (body->GetType() == b2_dynamicBody || (body->GetType() == b2_kinematicBody && pushes(*body)))
        body->SetAwake(true);
    t.setPosition(fromB2(reached));
    // Read after setPosition so that it covers this write; the body already has the pose, and the
    // next sync need not treat it as an outside move.
    rb.seenVersion_ = t.version();
    return fromB2(reached);
}

}  // namespace fb
