#include "services/ads/AdsServices.h"

#include "platform/scene/World.h"
#include "services/ads/API.h"
#include "services/ads/AdManager.h"
#include "services/ads/ConsentManager.h"

namespace fb {

void createAdsServices(World& world) {
    world.createObject("API").addComponent<API>();
    Object& ads = world.createObject("AdManager");
    ads.addComponent<AdManager>();
    // A later copy has destroyed itself: the first manager's consent step already ran.
    if (!ads.isDestroyed()) ads.addComponent<ConsentManager>();
}

}  // namespace fb
