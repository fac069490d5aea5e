// One slot per class for the components the rest of the game reaches by their class
// (`GameManager::Ins()`, `CanvasMenu::Ins()`, ...).
//
// The slot is a weak handle: it reads empty once its holder is destroyed, so a scene
// load that takes the holder with it empties the slot by itself. How a new instance
// claims the slot is the rule, a parameter of the slot:
//
//   class GameManager : public Component {
//   public:
//       static GameManager* Ins() { return Slot::get(); }
//       void onCreated() override { Slot::claim(*this); }
//   private:
//       using Slot = SceneSlot<GameManager, SlotRule::firstLive>;
//   };
#pragma once
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/World.h"

namespace fb {

enum class SlotRule {
    // A process-wide manager: the first instance takes the slot and survives scene
    // loads; a later duplicate destroys its own object.
    process,
    // One live instance: the first takes the slot; a later duplicate destroys its own
    // object while the first lives. Nothing is kept across loads.
    unique,
    // A scene manager: takes the slot when it is empty (or its holder's scene is gone);
    // a second live instance leaves it alone.
    firstLive,
    // The newest instance takes the slot (a rebuilt HUD or level points it at the new one).
    newest,
};

// `Tag` tells apart two slots of the same class and rule (slots of plain objects).
template <class T, SlotRule Rule, class Tag = T>
class SceneSlot {
public:
    SceneSlot() = delete;

    // The holder, or null when the slot is empty.
    static T* get() { return ref().get(); }

    // Claims the slot for `self` by the rule (call it from `onCreated`). Returns true
    // when `self` holds the slot afterwards; a duplicate of a `process` or `unique`
    // slot has destroyed its own object when this returns false.
    static bool claim(T& self) {
        T* current = get();
        if constexpr (Rule == SlotRule::newest) {
            current = nullptr;
        }
        if (current && current != &self) {
            if constexpr (Rule == SlotRule::process || Rule == SlotRule::unique) {
                self.world().destroy(self.object());
            }
            return false;
        }
        ref() = Ref<T>(&self);
        if constexpr (Rule == SlotRule::process) {
            self.object().keepAcrossLoads();
        }
        return true;
    }

    // Points the slot at `holder` (or empties it) whatever the rule: for holders that
    // are handed over rather than created (an overlay, the hero a level loads).
    static void set(T* holder) { ref() = Ref<T>(holder); }

private:
    static Ref<T>& ref() {
        static Ref<T> slot;
        return slot;
    }
};

}  // namespace fb
