// What every popup of the menu's popup stack offers: its own close path, which the back
// key takes so that closing by key does exactly what the popup's close button does
// (a reward popup pays, a dialog clears what it was holding) and pops exactly one entry.
#pragma once

namespace fb {

class MenuPopup {
public:
    virtual ~MenuPopup() = default;
    virtual void Close() = 0;
};

}  // namespace fb
