// What the reward screens share: their panel (a dimmed screen, a parchment panel with a
// title ribbon and a close button) and the reward popup that shows what a claim paid.
#pragma once
#include <string>
#include <vector>

#include "data/rewards/RewardSlots.h"
#include "platform/base/Math.h"

namespace fb {

class Button;
class Object;
class World;

struct RewardPanel {
    Object* root = nullptr;     // the screen (hidden when made)
    Object* content = nullptr;  // the panel that pops in
    Button* close = nullptr;    // the corner close button
};

// A panel of `size` centred on the screen under `parent`.
RewardPanel makeRewardPanel(Object& parent, std::string name, std::string title, Vec2 size);
// Shows what was paid in the shared reward popup (already paid: closing it, by its button
// or the back key, pays nothing more).
void showPaid(World& world, const std::string& title, const std::vector<ItemClameInfo>& slots);
// Makes a button pressable or not; a disabled one reads at half opacity.
void setPressable(Button& button, bool on);

}  // namespace fb
