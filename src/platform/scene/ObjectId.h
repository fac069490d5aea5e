// The identity of one scene object, as weak handles keep it.
#pragma once
#include <cstdint>

namespace fb {

// `generation` changes when the slot's object is destroyed; `life` changes every time
// the object goes back to the pool. A handle that remembers both reads as empty once
// the instance it saw has been recycled, even if the same object is alive again.
struct ObjectId {
    uint32_t index = UINT32_MAX;  // slot in the world's object table
    uint32_t generation = 0;      // slot generation when the handle was taken
    uint32_t life = 0;            // pool life when the handle was taken
    uint32_t world = 0;           // serial of the world that owns the slot

    bool isNull() const { return index == UINT32_MAX; }
    bool operator==(const ObjectId&) const = default;
};

}  // namespace fb
