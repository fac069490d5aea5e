// The bag room a level's win may fill with dropped items (MapControl.countSlot). The
// briefing counts it before a level; the level counts it again when it starts and when
// it restarts in place, so a level entered straight from the command line, or replayed
// after a win that filled slots, never works from a missing or stale count.
#pragma once

namespace fb {

// Sets MapControl.countSlot to the free slots of the saved bag (no map: nothing).
void countBagRoom();

}  // namespace fb
