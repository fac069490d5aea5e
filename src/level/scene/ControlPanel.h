// The level's on-screen controls, which a finger or the mouse presses: the move pad at the
// bottom left; attack, jump, dash and the four skills in an arc at the bottom right, each
// skill and the dash with its cooldown overlay; the armed boosters' pictures between. They
// live on a canvas of their own under the HUD's popups, and `InputControl` dresses them for
// the hero; `ControlsFade` hides them while a keyboard or pad plays.
#pragma once

namespace fb {

class InputControl;
class World;

// Builds the controls' canvas with the input panel on it.
InputControl& buildControlPanel(World& world);

}  // namespace fb
