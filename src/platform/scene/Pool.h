// The object pool: spawned instances are deactivated on recycle and reused.
#pragma once
#include <unordered_map>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Ref.h"

namespace fb {

class World;
class Object;
struct Template;

class Pool {
public:
    explicit Pool(World& world) : world_(world) {}

    // A root instance at a world position. Spawning runs the activation callbacks.
    Object& spawn(const Template& t, Vec2 position, bool flipped = false, float angle = 0.0f);
    // An instance under `parent`, at the parent's origin.
    Object& spawn(const Template& t, Object& parent);
    // Back to the pool (deactivation callbacks run). An object that was never spawned
    // from the pool is destroyed instead. Recycling a recycled object does nothing.
    void recycle(Object& o);
    void recycleAll(const Template& t);
    void recycleEverything();
    // Spawns and recycles `count` instances so that later spawns are cheap.
    void prewarm(const Template& t, int count);
    // Removes a pooled instance for good.
    void destroyPooled(Object& o);

    bool isSpawned(const Object& o) const;
    size_t spawnedCount(const Template& t) const;
    size_t freeCount(const Template& t) const;

private:
    struct Entry {
        std::vector<Ref<Object>> free;
        std::vector<Ref<Object>> spawned;
    };
    Object& take(const Template& t, Object* parent, Vec2 localPosition, bool flipped, float angle);
    static void prune(std::vector<Ref<Object>>& v);

    World& world_;
    std::unordered_map<const Template*, Entry> entries_;
};

}  // namespace fb
