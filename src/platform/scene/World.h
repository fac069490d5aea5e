// The world: every scene object, the frame and fixed-step loop, routines, scenes,
// tweens and the object pool. One world runs at a time (World::current()).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"
#include "platform/scene/Tween.h"

namespace fb {

// How a template or scene builds its objects.
struct Template {
    std::string name;
    std::function<void(Object& root)> build;  // adds components, children and values
};

using SceneBuilder = std::function<void(World&)>;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The running world (the newest one constructed and not yet destroyed).
    static World* current();

    // ---- Objects
    // A new, empty, active root object (or child of `parent`).
    Object& createObject(std::string name, Object* parent = nullptr);
    // Builds a template into a new object; creation and activation callbacks run
    // after the whole template is built.
    Object& instantiate(const Template& t, Vec2 position, Object* parent = nullptr);
    // Destroys the object and its children: deactivation and destroyed callbacks run
    // now, handles read empty now, memory goes at the end of the frame.
    void destroy(Object& o);
    Object* find(std::string_view name) const;  // first live root-level or nested object
    std::vector<Object*> roots() const;
    size_t objectCount() const { return liveCount_; }
    // Changes whenever a component is added or removed or an object changes parent, so that
    // what is worked out from an object's ancestors can be kept until it does.
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }

    // ---- Scenes
    void registerScene(int index, SceneBuilder builder);
    // Applied between frames: every object not kept across loads is destroyed, then
    // the scene is built.
    void loadSceneAsync(int index);
    int sceneIndex() const { return sceneIndex_; }
    bool sceneLoadPending() const { return pendingScene_ >= 0; }
    // Called after every scene load is applied (systems reset per-scene state).
    void onSceneLoaded(std::function<void(int)> fn) { sceneLoaded_.push_back(std::move(fn)); }

    // ---- Frame loop
    // One frame of `realDt` real seconds: scene load, starts, fixed steps, update,
    // routines, tweens, late update, end-of-frame clean-up.
    void step(float realDt);
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    // Called for every fixed step after the components' onFixedUpdate (physics).
    void addFixedStepHook(std::function<void(float)> fn) { fixedHooks_.push_back(std::move(fn)); }
    // Called at the end of every frame (preferences flush and the like).
    void addEndOfFrameHook(std::function<void()> fn) { endHooks_.push_back(std::move(fn)); }

    Tweens& tweens() { return *tweens_; }
    Pool& pool() { return *pool_; }

    // ---- Used by objects and components
    uint64_t startRoutine(Component& owner, std::string_view kind, Routine r);
    void stopRoutine(Component& owner, std::string_view kind);
    void stopRoutine(Component& owner, uint64_t id);
    void stopRoutines(Component& owner);
    bool isRoutineRunning(const Component& owner, std::string_view kind) const;
    bool isRoutineRunning(uint64_t id) const;
    size_t routineCount() const;

    Object* resolve(ObjectId id, bool checkLife) const;
    uint32_t serial() const { return serial_; }

private:
    friend class Object;
    friend class Component;
    friend class Pool;

    struct Slot {
        std::unique_ptr<Object> object;
        uint32_t generation = 1;
        uint32_t life = 0;
    };
    // The components a per-frame callback goes to, in activation order. Plain pointers,
    // read only inside the frame loop: an entry whose component was deactivated (or
    // destroyed) stays, skipped, until the late update prunes it, and entries of destroyed
    // components are dropped before their memory is freed (`flushGraveyard`).
    struct CallbackList {
        uint8_t callback = 0;  // Component::kFixedUpdate, kUpdate or kLateUpdate
        std::vector<Component*> entries;
    };
    struct RoutineSlot {
        uint64_t id = 0;
        Ref<Component> owner;
        std::string kind;
        Routine::Handle handle;
    };

    Object& allocate(std::string name, Object* parent);
    void birth(Object& root);
    void destroyRecursive(Object& o);
    void applySceneLoad();
    void runStarts();
    void runFixedSteps();
    void runCallbacks(CallbackList& list, void (Component::*callback)());
    void pruneCallbacks(bool destroyedOnly);
    void runRoutines();
    bool advanceRoutine(RoutineSlot& r);  // false when finished
    bool resumeChain(Routine::Handle top);
    void armWait(Routine::Handle h);
    void flushGraveyard();

    // Lifecycle dispatch on a subtree whose active-in-hierarchy state changed.
    void activateTree(Object& o);
    void deactivateTree(Object& o);
    void activateComponent(Component& c);
    void deactivateComponent(Component& c);
    void createComponent(Component& c);
    void bumpLife(Object& o);

    uint32_t serial_;
    Time time_;
    float fixedAccumulator_ = 0.0f;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    size_t liveCount_ = 0;
    std::vector<Object*> rootOrder_;  // root objects in creation order
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<Ref<Component>> startQueue_;
    // The components each per-frame callback goes to (see CallbackList).
    CallbackList fixedUpdates_, updates_, lateUpdates_;
    std::vector<RoutineSlot> routines_;
    uint64_t nextRoutineId_ = 1;
    RoutineSlot* running_ = nullptr;  // the routine being resumed right now
    bool runningStopped_ = false;     // it was stopped from inside
    uint64_t nextComponentSerial_ = 1;
    uint64_t hierarchyVersion_ = 1;

    std::vector<SceneBuilder> scenes_;
    int sceneIndex_ = -1;
    int pendingScene_ = -1;
    int buildingScene_ = -1;
    std::vector<std::function<void(int)>> sceneLoaded_;
    std::vector<std::function<void(float)>> fixedHooks_;
    std::vector<std::function<void()>> endHooks_;

    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Pool> pool_;
};

}  // namespace fb
