/*
 * Runs a world of objects and components: it creates and destroys them, loads scenes and drives
 * each frame through `step`. Objects live in reusable slots, and ids carry a generation and a life
 * so that `resolve` can reject stale ones. Destruction marks objects and moves them to a
 * graveyard, which keeps raw pointers held by callback lists and by callers valid until
 * `flushGraveyard` frees the memory. Callback lists and routine slots follow the same pattern:
 * entries are switched off at once and removed later, because user code can create, stop or
 * destroy things in the middle of a pass. Routines are coroutines owned by a component and resumed
 * once their wait is over.
 */
#include "platform/scene/World.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/scene/Component.h"

namespace fb {

namespace {
World* g_current = nullptr;
// Starts at 1, so a default TweenHandle, whose world is 0, does not match the first worlds
// created.
uint32_t g_nextSerial = 1;
}  // namespace

World::World() : serial_(g_nextSerial++) {
    fixedUpdates_.callback = Component::kFixedUpdate;
    updates_.callback = Component::kUpdate;
    lateUpdates_.callback = Component::kLateUpdate;
    tweens_ = std::make_unique<Tweens>(serial_);
    pool_ = std::make_unique<Pool>(*this);
    // The newest world becomes the current one, which is where tween handles look themselves up.
    g_current = this;
}

World::~World() {
    // Tear down every object with its callbacks, children before parents' siblings.
    auto roots = rootOrder_;
    // Walks a copy because `destroy` edits `rootOrder_`. Roots destroyed by a callback along the
    // way can still be tested, as the graveyard holds them.
    for (Object* o : roots)
        if (!o->destroyed_) destroy(*o);
    // Coroutine frames go before the graveyards, while the objects their locals may point to still
    // exist.
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    graveyard_.clear();
    componentGraveyard_.clear();
    if (g_current == this) g_current = nullptr;
}

World* World::current() { return g_current; }

// ---------------------------------------------------------------- objects

Object& World::allocate(std::string name, Object* parent) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        // Reuses the slot freed last. Its generation was raised on destruction, so an id with
        // generation 4 fails to match the new object at 5.
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& s = slots_[index];
    ObjectId id{index, s.generation, s.life, serial_};
    s.object.reset(new Object(*this, id, std::move(name)));
    Object& o = *s.object;
    o.sceneIndex_ = buildingScene_ >= 0 ? buildingScene_ : sceneIndex_;
    ++liveCount_;
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
        // A child made under a tree that is still being built inherits the flag, which keeps
        // `activateTree` away from it until `birth` clears it.
        o.constructing_ = parent->constructing_;
    } else {
        rootOrder_.push_back(&o);
    }
    return o;
}

Object& World::createObject(std::string name, Object* parent) { return allocate(std::move(name), parent); }

Object& World::instantiate(const Template& t, Vec2 position, Object* parent) {
    Object& root = allocate(t.name, parent);
    root.constructing_ = true;
    // Set before the build function runs, so the builder already sees the final local position.
    root.transform_.setLocalPosition(position);
    if (t.build) t.build(root);
    birth(root);
    return root;
}

void World::birth(Object& root) {
    // Clear the building flag on the whole tree first, then create, then activate.
    std::vector<Object*> tree;
    // Lists the tree parents first; pushing children in reverse makes them pop in their sibling
    // order.
    std::vector<Object*> stack{&root};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->constructing_ = false;
        tree.push_back(o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    // Every onCreated in the tree comes before the activations below, so onActivated can rely on
    // its siblings and children being created. Components are indexed with the size reread, since
    // a callback may add more.
    for (Object* o : tree)
        for (size_t i = 0; i < o->components_.size() && !o->destroyed_; ++i) createComponent(*o->components_[i]);
    for (Object* o : tree) {
        if (o->destroyed_ || !o->activeInHierarchy()) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            // Tested again for each component because an earlier onActivated may have switched
            // this one, or the whole object, off.
            if (!c.activated_ && c.enabled_ && o->activeInHierarchy()) activateComponent(c);
        }
    }
}

void World::createComponent(Component& c) {
    if (c.created_) return;
    // Set before the call so that a nested request cannot create the component twice.
    c.created_ = true;
    c.onCreated();
}

void World::activateComponent(Component& c) {
    if (c.activated_ || c.destroyed_ || !c.enabled_) return;
    c.activated_ = true;
    for (CallbackList* list : {&fixedUpdates_, &updates_, &lateUpdates_}) {
        // Only callbacks whose bit is clear in `notOverridden_` are listed; `pruneCallbacks` drops
        // the entry if the bit is set later.
        if (!(c.notOverridden_ & list->callback)) list->entries.push_back(&c);
    }
    if (!c.started_) {
        // Marks the start as queued, not as run: `runStarts` clears the flag again if the
        // component is inactive by then.
        c.started_ = true;
        startQueue_.push_back(Ref<Component>(&c));
    }
    c.onActivated();
}

void World::deactivateComponent(Component& c) {
    if (!c.activated_) return;
    // The callback lists keep their entry; `runCallbacks` skips it by this flag until the next
    // prune.
    c.activated_ = false;
    stopRoutines(c);
    c.onDeactivated();
}

void World::activateTree(Object& o) {
    if (o.destroyed_ || !o.activeSelf_ || o.constructing_) return;
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (!c.activated_ && c.enabled_ && o.activeInHierarchy()) activateComponent(c);
    }
    // Copied because activation handlers may add or remove children during the walk.
    auto children = o.children_;
    for (Object* ch : children) activateTree(*ch);
}

void World::deactivateTree(Object& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) deactivateComponent(*o.components_[i]);
    auto children = o.children_;
    for (Object* ch : children) deactivateTree(*ch);
}

void World::bumpLife(Object& o) {
    Slot& s = slots_[o.id_.index];
    // Makes ids taken earlier fail a `resolve` that checks life, while the object keeps its slot
    // and generation. The object's own id must be updated with the slot or it would go stale too.
    ++s.life;
    o.id_.life = s.life;
}

void World::destroy(Object& o) {
    if (o.destroyed_) return;
    // Deactivation handlers run first, while the object and its subtree are not yet marked
    // destroyed.
    if (o.activeInHierarchy() && !o.constructing_) deactivateTree(o);
    if (o.destroyed_) return;  // a deactivation handler destroyed it already
    // `o` can still be used below, since this moves its storage to the graveyard without freeing
    // it.
    destroyRecursive(o);
    // Unlink from the parent or the roots.
    if (o.parent_) {
        auto& sib = o.parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &o), sib.end());
        o.parent_ = nullptr;
    } else {
        rootOrder_.erase(std::remove(rootOrder_.begin(), rootOrder_.end(), &o), rootOrder_.end());
    }
}

void World::destroyRecursive(Object& o) {
    // Marked first, so a destroy call on this object from a handler returns at once. The
    // generation changes only after onDestroyed, so ids still resolve inside it.
    o.destroyed_ = true;
    for (auto& c : o.components_) {
        stopRoutines(*c);
        if (!c->destroyed_) {
            c->destroyed_ = true;
            c->onDestroyed();
        }
    }
    auto children = o.children_;
    for (Object* ch : children) destroyRecursive(*ch);
    o.children_.clear();
    Slot& s = slots_[o.id_.index];
    // Raised before the slot is offered for reuse, which cuts off every id issued for this object.
    ++s.generation;
    graveyard_.push_back(std::move(s.object));
    freeSlots_.push_back(o.id_.index);
    --liveCount_;
}

Object* World::resolve(ObjectId id, bool checkLife) const {
    if (id.world != serial_ || id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    if (s.generation != id.generation || !s.object) return nullptr;
    if (checkLife && s.life != id.life) return nullptr;
    return s.object.get();
}

Object* World::find(std::string_view name) const {
    std::vector<Object*> stack(rootOrder_.rbegin(), rootOrder_.rend());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        // Skips the whole subtree of an inactive object. The rest is searched depth first, and the
        // first match in sibling order wins.
        if (!o->activeSelf_) continue;
        if (o->name_ == name) return o;
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    return nullptr;
}

std::vector<Object*> World::roots() const { return rootOrder_; }

// ---------------------------------------------------------------- scenes

void World::registerScene(int index, SceneBuilder builder) {
    if (index < 0) return;
    // Gaps are filled with empty builders, which `loadSceneAsync` refuses as unregistered.
    if (static_cast<size_t>(index) >= scenes_.size()) scenes_.resize(index + 1);
    scenes_[index] = std::move(builder);
}

void World::loadSceneAsync(int index) {
    if (index < 0 || static_cast<size_t>(index) >= scenes_.size() || !scenes_[index]) {
        logLine("scene " + std::to_string(index) + " is not registered");
        return;
    }
    // Only recorded here and applied at the start of the next step; a second request before then
    // replaces the first.
    pendingScene_ = index;
}

void World::applySceneLoad() {
    if (pendingScene_ < 0) return;
    int index = pendingScene_;
    // Cleared before the builder runs, so a load requested during the build survives until the
    // next step.
    pendingScene_ = -1;
    auto roots = rootOrder_;
    for (Object* o : roots)
        if (!o->keepAcrossLoads_ && !o->destroyed_) destroy(*o);
    // Frees the old scene before the new one is built.
    flushGraveyard();
    sceneIndex_ = index;
    // Objects allocated while this is set are tagged with the new scene.
    buildingScene_ = index;
    scenes_[index](*this);
    buildingScene_ = -1;
    for (auto& fn : sceneLoaded_) fn(index);
}

// ---------------------------------------------------------------- frame loop

void World::step(float realDt) {
    if (realDt < 0.0f) realDt = 0.0f;
    ++time_.frameCount;
    // Scenes change before any callback of the frame, so no pass has its objects replaced midway.
    applySceneLoad();

    time_.unscaledDeltaTime = realDt;
    // The cap applies before the scale: a frame twice the cap at time scale 0.5 advances game time
    // by half the cap. The unscaled delta is not capped.
    time_.deltaTime = std::min(realDt, Time::kMaxFrameDelta) * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.realTime += realDt;

    // Starts come first so that components queued before this frame get onStart ahead of their
    // updates. Late updates follow routines and tweens and so see the positions those have
    // written.
    runStarts();
    runFixedSteps();
    runCallbacks(updates_, &Component::onUpdate);
    runRoutines();
    tweens_->update(time_.deltaTime, time_.unscaledDeltaTime);
    runCallbacks(lateUpdates_, &Component::onLateUpdate);
    pruneCallbacks(false);
    for (auto& fn : endHooks_) fn();
    flushGraveyard();
}

void World::runStarts() {
    // Starts queued by other starts run in the same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        // Null when the component was destroyed while queued.
        Component* c = startQueue_[i].get();
        if (!c) continue;
        if (c->activated_) {
            c->onStart();
        } else {
            // Deactivated before its first frame (a pool prewarm): it starts on the
            // next activation instead.
            c->started_ = false;
        }
    }
    startQueue_.clear();
}

void World::runFixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    const float dt = time_.fixedDeltaTime();
    int steps = 0;
    // With a fixed delta of 0.02, an accumulated 0.05 runs two steps and keeps 0.01 for the next
    // frame. A frame that reaches 16 steps drops whatever remains.
    while (fixedAccumulator_ >= dt && steps < 16) {
        fixedAccumulator_ -= dt;
        ++steps;
        runCallbacks(fixedUpdates_, &Component::onFixedUpdate);
        for (auto& fn : fixedHooks_) fn(dt);
    }
    if (steps == 16) fixedAccumulator_ = 0.0f;  // never spiral
}

void World::runCallbacks(CallbackList& list, void (Component::*callback)()) {
    // Components activated during the pass wait for the next one; the list may grow
    // meanwhile, so it is indexed afresh each time.
    const size_t n = list.entries.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list.entries[i];
        // An entry deactivated earlier in the pass is still listed, so the flag decides. No
        // pruning happens during a pass, which keeps the saved count valid.
        if (c->activated_) (c->*callback)();
    }
}

void World::pruneCallbacks(bool destroyedOnly) {
    for (CallbackList* list : {&fixedUpdates_, &updates_, &lateUpdates_}) {
        // With `destroyedOnly`, removes just the pointers whose memory is about to be freed;
        // otherwise also clears out inactive entries.
        std::erase_if(list->entries, [&](Component* c) {
            if (destroyedOnly) return c->destroyed_;
            return !c->activated_ || (c->notOverridden_ & list->callback) != 0;
        });
    }
}

// ---------------------------------------------------------------- routines

uint64_t World::startRoutine(Component& owner, std::string_view kind, Routine r) {
    if (!r.valid()) return 0;
    // A named routine replaces the owner's running one of the same kind, even if the owner turns
    // out to be inactive. Unnamed routines can run side by side.
    if (!kind.empty()) stopRoutine(owner, kind);
    if (!owner.isActiveAndEnabled()) return 0;  // an inactive object runs no routines
    RoutineSlot slot{nextRoutineId_++, Ref<Component>(&owner), std::string(kind), r.release()};
    uint64_t id = slot.id;
    // Run synchronously up to the first wait.
    if (advanceRoutine(slot)) {
        // Stored only after its first run; until then a stop reaches it through `running_`.
        routines_.push_back(std::move(slot));
    } else {
        slot.handle.destroy();
    }
    return id;
}

void World::armWait(Routine::Handle h) {
    auto& w = h.promise().wait;
    // A wait of 0.5 armed at time 10 ends at 10.5. The frame number also holds the routine back
    // until a later frame, even for a wait of zero seconds.
    if (w.kind == Routine::Wait::Kind::GameTime) w.until = time_.time + w.seconds;
    if (w.kind == Routine::Wait::Kind::RealTime) w.until = time_.realTime + w.seconds;
    w.armedFrame = time_.frameCount;
}

// Resumes the innermost routine if its wait is over; returns false once the whole
// routine has finished.
bool World::advanceRoutine(RoutineSlot& r) {
    // Remember which routine runs, so that stopping it from inside takes effect when
    // it next suspends (a frame is never destroyed while it executes).
    RoutineSlot* outer = running_;
    // Saved and restored because a routine may start another, which runs nested inside this call.
    bool outerStopped = runningStopped_;
    running_ = &r;
    runningStopped_ = false;
    bool alive = resumeChain(r.handle);
    if (runningStopped_) alive = false;
    running_ = outer;
    runningStopped_ = outerStopped;
    return alive;
}

// Resumes the innermost routine of a chain of nested routines if its wait is over;
// returns false once the top routine has finished.
bool World::resumeChain(Routine::Handle top) {
    // Ordered from the top routine to the innermost one, which has to finish before its parent can
    // go on.
    std::vector<Routine::Handle> chain{top};
    while (chain.back().promise().child) chain.push_back(chain.back().promise().child);

    while (!chain.empty()) {
        Routine::Handle h = chain.back();
        if (!h.done()) {
            auto& w = h.promise().wait;
            bool ready = w.kind == Routine::Wait::Kind::None || time_.frameCount > w.armedFrame;
            if (ready) {
                switch (w.kind) {
                    // The small tolerance keeps rounding in the summed time from costing an extra
                    // frame.
                    case Routine::Wait::Kind::GameTime: ready = time_.time >= w.until - 1e-6; break;
                    case Routine::Wait::Kind::RealTime: ready = time_.realTime >= w.until - 1e-6; break;
                    case Routine::Wait::Kind::Until: ready = !w.pred || w.pred(); break;
                    default: break;
                }
            }
            if (!ready) return true;
            // Cleared before resuming, so that afterwards the promise holds only what the
            // coroutine asked for in this run.
            w = {};
            h.resume();
            if (runningStopped_) return false;
            // An error in a nested routine ends the whole chain: it is logged, and the parents are
            // not resumed.
            if (auto err = h.promise().error) {
                h.promise().error = nullptr;
                try {
                    std::rethrow_exception(err);
                } catch (const std::exception& e) {
                    logLine(std::string("routine failed: ") + e.what());
                } catch (...) {
                    logLine("routine failed");
                }
                return false;
            }
            if (Routine::Handle child = h.promise().child; child && !h.done()) {
                chain.push_back(child);  // it started a nested routine: run it now
                continue;
            }
            if (!h.done()) {
                armWait(h);
                return true;
            }
        }
        // h finished: drop it from its parent and resume the parent.
        chain.pop_back();
        if (chain.empty()) return false;
        Routine::Handle parent = chain.back();
        // The finished child's frame is destroyed here, and clearing the parent's wait lets the
        // parent resume in the same frame.
        parent.promise().child.destroy();
        parent.promise().child = {};
        parent.promise().wait = {};
    }
    return false;
}

void World::runRoutines() {
    // Routines started during this pass wait for the next frame.
    size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        RoutineSlot& r = routines_[i];
        if (!r.handle) continue;
        Component* owner = r.owner.get();
        // Routines do not outlive their owner's activation; what is left of them is destroyed
        // here.
        if (!owner || !owner->activated_) {
            r.handle.destroy();
            r.handle = {};
            continue;
        }
        // Moved to a local so that `running_` points at a stable address even if the vector grows.
        // The emptied entry also stops `stopRoutine` from destroying a frame that is executing.
        RoutineSlot local = std::move(r);
        r.handle = {};
        bool alive = advanceRoutine(local);
        // The vector may have grown while the routine ran.
        RoutineSlot& slot = routines_[i];
        if (alive && local.handle) {
            slot = std::move(local);
        } else if (local.handle) {
            local.handle.destroy();
        }
    }
    std::erase_if(routines_, [](const RoutineSlot& r) { return !r.handle; });
}

void World::stopRoutine(Component& owner, std::string_view kind) {
    // The routine now executing is only flagged, and `advanceRoutine` ends it once it suspends.
    // Others are destroyed at once, but their entries stay so that indexes in `runRoutines` hold.
    if (running_ && running_->kind == kind && running_->owner.get() == &owner) runningStopped_ = true;
    for (auto& r : routines_) {
        if (r.handle && r.kind == kind && r.owner.get() == &owner) {
            r.handle.destroy();
            r.handle = {};
        }
    }
}

void World::stopRoutine(Component& owner, uint64_t id) {
    if (running_ && running_->id == id && running_->owner.get() == &owner) runningStopped_ = true;
    for (auto& r : routines_) {
        if (r.handle && r.id == id && r.owner.get() == &owner) {
            r.handle.destroy();
            r.handle = {};
        }
    }
}

void World::stopRoutines(Component& owner) {
    if (running_ && running_->owner.get() == &owner) runningStopped_ = true;
    for (auto& r : routines_) {
        if (!r.handle) continue;
        Component* c = r.owner.get();
        // Also sweeps up routines whose owner no longer exists.
        if (c == &owner || !c) {
            r.handle.destroy();
            r.handle = {};
        }
    }
}

bool World::isRoutineRunning(const Component& owner, std::string_view kind) const {
    for (auto& r : routines_)
        if (r.handle && r.kind == kind && r.owner.get() == &owner) return true;
    return false;
}

bool World::isRoutineRunning(uint64_t id) const {
    for (auto& r : routines_)
        if (r.handle && r.id == id) return true;
    return false;
}

size_t World::routineCount() const {
    size_t n = 0;
    // Stopped entries stay in the list until `runRoutines` erases them, so handles are counted and
    // not entries.
    for (auto& r : routines_) n += r.handle ? 1 : 0;
    return n;
}

void World::flushGraveyard() {
    // Must come before the clears: the callback lists hold raw pointers and the prune reads each
    // component's flag.
    if (!graveyard_.empty() || !componentGraveyard_.empty()) pruneCallbacks(true);
    graveyard_.clear();
    componentGraveyard_.clear();
}

}  // namespace fb
