// Creates the ads layer's process-wide objects: "API" (the facade) and "AdManager" (the
// ads manager, its ads service and the consent step). Call it from a scene builder at
// game start; calling it again (a scene built twice) leaves the first objects in charge
// and runs the consent step only once.
#pragma once

namespace fb {

class World;

void createAdsServices(World& world);

}  // namespace fb
