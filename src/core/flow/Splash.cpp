#include "core/flow/Splash.h"

#include "core/flow/GameManager.h"
#include "core/flow/Singleton.h"
#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"

namespace fb {

void Splash::onStart() { world().loadSceneAsync(kSceneMenu); }

Ref<DontDestroy>& DontDestroy::ins() {
    static Ref<DontDestroy> slot;
    return slot;
}

void DontDestroy::onCreated() {
    if (claimProcessSingleton(ins(), *this)) Device::global().setKeepAwake(true);
}

void DontDestroy::onDeactivated() {
    if (ins().get() == this) MyUtils::SetTimeNow(PrefsKeys::DateEnergy);
}

}  // namespace fb
