// The animated title ribbon of the win and defeat panels: a skeleton with three
// animations, the hidden pose, the entrance (played once) and a loop that follows it.
#pragma once
#include <array>
#include <string>

namespace fb {

class UiSkeleton;

using RibbonAnimations = std::array<std::string, 3>;  // [0] hidden pose, [1] entrance, [2] loop

// Clears the ribbon's tracks, poses it hidden and hides its object.
void prepareRibbon(UiSkeleton& ribbon, const RibbonAnimations& names);
// Shows the ribbon's object and plays the entrance once, then the loop for good; the
// title inside it grows in with it.
void playRibbon(UiSkeleton& ribbon, const RibbonAnimations& names);

}  // namespace fb
