/*
 * Hands out instances of a template, reusing recycled ones before building new ones. Each template
 * has an entry with two lists of weak handles: recycling moves an instance from spawned to free,
 * and taking one moves it back. An object's own inPool_ flag and template pointer decide how
 * recycle treats it.
 */
#include "platform/scene/Pool.h"

#include <algorithm>

#include "platform/scene/World.h"

namespace fb {

void Pool::prune(std::vector<Ref<Object>>& v) {
    std::erase_if(v, [](const Ref<Object>& r) { return !r; });
}

Object& Pool::take(const Template& t, Object* parent, Vec2 localPosition, bool flipped, float angle) {
    Entry& e = entries_[&t];
    prune(e.free);
    while (!e.free.empty()) {
        // Popped before any callback can run, so a nested spawn cannot receive the same instance.
        Object* o = e.free.back().get();
        e.free.pop_back();
        if (!o) continue;
        o->inPool_ = false;
        // The instance is still inactive here, so parent, position, flip and angle are all set
        // before setActive runs the activation callbacks.
        o->setParent(parent, false);
        Transform& tr = o->transform();
        tr.setLocalPosition(localPosition);
        tr.setFlipped(flipped);
        tr.setLocalAngle(angle);
        e.spawned.push_back(Ref<Object>(o));
        o->setActive(true);
        return *o;
    }
    Object& o = world_.instantiate(t, localPosition, parent);
    o.poolTemplate_ = &t;
    o.transform().setFlipped(flipped);
    o.transform().setLocalAngle(angle);
    e.spawned.push_back(Ref<Object>(&o));
    return o;
}

Object& Pool::spawn(const Template& t, Vec2 position, bool flipped, float angle) {
    return take(t, nullptr, position, flipped, angle);
}

Object& Pool::spawn(const Template& t, Object& parent) { return take(t, &parent, {}, false, 0.0f); }

void Pool::recycle(Object& o) {
    if (o.isDestroyed() || o.inPool_) return;
    if (!o.poolTemplate_) {
        world_.destroy(o);
        return;
    }
    Entry& e = entries_[o.poolTemplate_];
    std::erase_if(e.spawned, [&](const Ref<Object>& r) { return !r || r.get() == &o; });
    // Set before deactivating, so a callback that recycles this object again returns at the first
    // check.
    o.inPool_ = true;
    o.setActive(false);
    if (o.isDestroyed()) return;  // a deactivation callback destroyed it
    o.setParent(nullptr, true);
    // Life changes after the deactivation callbacks, so LifeRefs still resolve inside them and
    // read as empty afterwards. The object joins the free list last, which keeps a spawn made by
    // those callbacks from taking it half recycled.
    world_.bumpLife(o);
    e.free.push_back(Ref<Object>(&o));
}

void Pool::recycleAll(const Template& t) {
    auto it = entries_.find(&t);
    if (it == entries_.end()) return;
    // A copy, since recycle erases from the live list.
    auto spawned = it->second.spawned;
    for (auto& r : spawned)
        if (Object* o = r.get()) recycle(*o);
}

void Pool::recycleEverything() {
    std::vector<const Template*> keys;
    // Keys are gathered first because callbacks may spawn a new template, and inserting into the
    // map can invalidate its iterators.
    for (auto& [t, e] : entries_) keys.push_back(t);
    for (auto* t : keys) recycleAll(*t);
}

void Pool::prewarm(const Template& t, int count) {
    std::vector<Object*> made;
    // All are taken before one is returned; recycling inside this loop would reuse a single
    // instance. With one free and a count of 3, it reuses one and builds two, leaving three free.
    for (int i = 0; i < count; ++i) made.push_back(&take(t, nullptr, {}, false, 0.0f));
    for (Object* o : made)
        if (!o->isDestroyed()) recycle(*o);
}

void Pool::destroyPooled(Object& o) {
    if (o.poolTemplate_) {
        Entry& e = entries_[o.poolTemplate_];
        std::erase_if(e.free, [&](const Ref<Object>& r) { return !r || r.get() == &o; });
        std::erase_if(e.spawned, [&](const Ref<Object>& r) { return !r || r.get() == &o; });
    }
    world_.destroy(o);
}

bool Pool::isSpawned(const Object& o) const { return o.poolTemplate_ && !o.inPool_ && !o.isDestroyed(); }

size_t Pool::spawnedCount(const Template& t) const {
    auto it = entries_.find(&t);
    if (it == entries_.end()) return 0;
    // Handles of destroyed objects can linger in the list, so only those that resolve count.
    return std::count_if(it->second.spawned.begin(), it->second.spawned.end(), [](auto& r) { return bool(r); });
}

size_t Pool::freeCount(const Template& t) const {
    auto it = entries_.find(&t);
    if (it == entries_.end()) return 0;
    return std::count_if(it->second.free.begin(), it->second.free.end(), [](auto& r) { return bool(r); });
}

}  // namespace fb
