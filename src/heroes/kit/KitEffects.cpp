#include "heroes/kit/KitEffects.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace fb {

Object& particleChild(Object& root, const char* name, const ParticleSettings& settings, Vec2 at, bool active) {
    Object& o = root.world().createObject(name, &root);
    o.addComponent<ParticleSystem>(settings);
    o.transform().setLocalPosition(at);
    o.setActive(active);
    return o;
}

}  // namespace fb
