// A character an enemy's grab can hold still (a web, a hook): the hero implements it, so
// the enemy side grabs through this without knowing the hero. Find it on a touched
// object with getComponent<Catchable>().
#pragma once

namespace fb {

class Catchable {
public:
    virtual ~Catchable() = default;

    // Held right now by some grab.
    virtual bool IsCaught() const = 0;
    // Held for `seconds`: no moves, no attacks, the figure frozen. Nothing while already
    // held or dead.
    virtual void Catch(float seconds) = 0;
};

}  // namespace fb
