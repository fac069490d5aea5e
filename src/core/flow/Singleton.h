// The two singleton rules of the game's managers.
#pragma once
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/World.h"

namespace fb {

// A process-wide manager keeps the first instance: the first one takes the slot and
// survives scene loads; a later duplicate destroys its own object. Returns true when
// `self` took the slot.
template <class T>
bool claimProcessSingleton(Ref<T>& slot, T& self) {
    if (T* current = slot.get(); current && current != &self) {
        self.world().destroy(self.object());
        return false;
    }
    slot = Ref<T>(&self);
    self.object().keepAcrossLoads();
    return true;
}

// A scene manager takes the slot when it is empty or holds an instance of a scene
// that is gone (a destroyed object reads as empty).
template <class T>
bool claimSceneSingleton(Ref<T>& slot, T& self) {
    if (slot.get() && slot.get() != &self) return false;
    slot = Ref<T>(&self);
    return true;
}

}  // namespace fb
