/*
 * Keeps the object tree and each object's component list consistent, and tells the world when
 * effective activity changes. Activation and re-parenting share one pattern: measure activity,
 * change the flag or links, measure again, and call the world only on a real transition.
 * Re-parenting and component changes also raise the world's hierarchy version. The functions at
 * the end turn a handle's stored id back into a live pointer, or null.
 */
#include "platform/scene/Object.h"

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace fb {

Object::Object(World& world, ObjectId id, std::string name) : world_(world), id_(id), name_(std::move(name)) {}

Object::~Object() = default;

void Object::setTag(std::string t) { tag_ = std::move(t); }

void Object::setLayer(int layer) { layer_ = layer; }

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    // Parents are tested only for their active flag; the destroyed flag consulted is this object's
    // own.
    return !destroyed_;
}

void Object::setActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    if (constructing_) return;
    bool isActive = activeInHierarchy();
    // A child switched on under an inactive parent goes from false to false, so its flag is stored
    // but the world is not called.
    if (wasActive && !isActive) world_.deactivateTree(*this);
    if (!wasActive && isActive) world_.activateTree(*this);
}

void Object::setParent(Object* parent, bool keepWorldPosition) {
    if (parent == parent_ || parent == this || destroyed_) return;
    if (parent && parent->isDescendantOf(*this)) return;  // would make a cycle
    // Must be read before the links change, because the matrix is built by walking the parent
    // chain.
    Affine world = transform_.worldMatrix();
    bool wasActive = activeInHierarchy();

    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        auto& roots = world_.rootOrder_;
        roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    }
    parent_ = parent;
    ++world_.hierarchyVersion_;
    if (parent_) {
        parent_->children_.push_back(this);
        // The flag belongs to roots, so becoming a child drops it; detaching later does not bring
        // it back.
        keepAcrossLoads_ = false;
    } else {
        world_.rootOrder_.push_back(this);
    }

    if (keepWorldPosition) {
        // With unrotated, unscaled parents, a world origin of (5, 0) under a new parent at (2, 0)
        // becomes local (3, 0). Only the origin is carried over; angle, flip and scale keep their
        // local values.
        Affine local = parent_ ? parent_->transform_.worldMatrix().inverse() * world : world;
        transform_.setLocalPosition(local.origin());
    }
    // The version sums over the parents, so a new chain must count as a change even if the local
    // position stayed the same.
    transform_.touch();

    if (constructing_) return;
    bool isActive = activeInHierarchy();
    if (wasActive && !isActive) world_.deactivateTree(*this);
    if (!wasActive && isActive) world_.activateTree(*this);
}

Object* Object::findChild(std::string_view n) const {
    for (Object* c : children_)
        if (c->name_ == n) return c;
    return nullptr;
}

Object* Object::findDescendant(std::string_view n) const {
    for (Object* c : children_) {
        if (c->name_ == n) return c;
        if (Object* d = c->findDescendant(n)) return d;
    }
    return nullptr;
}

void Object::detachChildren() {
    // Iterates a copy because setParent erases each child from children_.
    auto copy = children_;
    for (Object* c : copy) c->setParent(nullptr, true);
}

bool Object::isDescendantOf(const Object& other) const {
    for (const Object* p = parent_; p; p = p->parent_)
        if (p == &other) return true;
    return false;
}

void Object::attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    c->serial_ = world_.nextComponentSerial_++;
    ++world_.hierarchyVersion_;
    Component& ref = *c;
    components_.push_back(std::move(c));
    // Remembered answers include null ones, which the new component may turn into a match.
    lookups_.clear();
    if (constructing_ || destroyed_) return;
    world_.createComponent(ref);
    if (activeInHierarchy()) world_.activateComponent(ref);
}

void Object::removeComponent(Component& c) {
    auto it = std::find_if(components_.begin(), components_.end(), [&](auto& p) { return p.get() == &c; });
    if (it == components_.end()) return;
    if (c.activated_) world_.deactivateComponent(c);
    world_.stopRoutines(c);
    if (!c.destroyed_) {
        c.destroyed_ = true;
        c.onDestroyed();
    }
    ++world_.hierarchyVersion_;
    world_.componentGraveyard_.push_back(std::move(*it));
    components_.erase(it);
    lookups_.clear();
}

void Object::keepAcrossLoads() {
    Object* root = this;
    while (root->parent_) root = root->parent_;
    root->keepAcrossLoads_ = true;
}

// ---- handle resolution

namespace detail {

Object* resolveObject(ObjectId id, bool checkLife) {
    World* w = World::current();
    // An id taken in an earlier world fails the serial test, so its slot index is never looked up
    // in the wrong table.
    if (!w || w->serial() != id.world) return nullptr;
    return w->resolve(id, checkLife);
}

Component* resolveComponent(ObjectId id, const Component* ptr, uint64_t serial, bool checkLife) {
    Object* o = resolveObject(id, checkLife);
    if (!o) return nullptr;
    for (auto& c : o->components())
        if (c.get() == ptr && c->serial() == serial) return c.get();
    return nullptr;
}

ObjectId idOf(const Object& o) { return o.id(); }
ObjectId idOf(const Component& c) { return c.object().id(); }
uint64_t serialOf(const Component& c) { return c.serial(); }

}  // namespace detail

}  // namespace fb
