#include "services/ads/AdsSettings.h"

#include "platform/base/Log.h"
#include "platform/store/RecordJson.h"
#include "platform/store/Resources.h"

namespace fb {

AdsSettings loadAdsSettings() {
    AdsSettings settings;
    std::string error;
    auto text = Resources::global().loadText("AdsSettings", &error);
    if (!text) {
        logLine("ads settings: " + error);
        return settings;
    }
    if (!fromJson(*text, settings, &error)) logLine("ads settings: " + error);
    return settings;
}

}  // namespace fb
