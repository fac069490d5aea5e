// The showcase scene of `--demo`: two sword fighters in their two skins running
// through their moves on a parallax stage, beside a panel of widgets.
#pragma once

namespace fb {

class World;

inline constexpr int kSceneDemo = 3;
void buildDemoScene(World& world);

}  // namespace fb
