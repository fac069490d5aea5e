/*
 * Requests the menu scene at start, and ties the keep-awake flag and the energy time stamp to one
 * surviving object.
 */
#include "core/flow/Splash.h"

#include "core/flow/GameManager.h"
#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"

namespace fb {

void Splash::onStart() { world().loadSceneAsync(kSceneMenu); }

void DontDestroy::onCreated() {
    if (Slot::claim(*this)) Device::global().setKeepAwake(true);
}

void DontDestroy::onDeactivated() {
    // A duplicate that lost the slot must not write the time.
    if (Slot::get() == this) MyUtils::SetTimeNow(PrefsKeys::DateEnergy);
}

}  // namespace fb
