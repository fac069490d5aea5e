// The small pieces every kit template builds its effects from.
#pragma once
#include "platform/base/Math.h"
#include "platform/particles/ParticleSettings.h"

namespace fb {

class Object;

// A child of `root` carrying a particle system, at `at` in the hero's space, hidden unless
// `active`.
Object& particleChild(Object& root, const char* name, const ParticleSettings& settings, Vec2 at = {},
                      bool active = false);

}  // namespace fb
