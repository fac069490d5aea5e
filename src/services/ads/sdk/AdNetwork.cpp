/*
 * Plays the ads service's part: it keeps the requests it is given, numbers its responses and
 * delivers answers through timers on this component.
 */
#include "services/ads/sdk/AdNetwork.h"

#include "platform/device/Device.h"
#include "services/ads/sdk/OverlayUi.h"

namespace fb {

namespace {
constexpr int kAdsLayerOrder = 30000;  // above every canvas of the game
}

void AdNetwork::onCreated() { settings = loadAdsSettings().network; }

void AdNetwork::initialize(std::string appId, std::function<void()> onInitialized) {
    appId_ = std::move(appId);
    ++initializeCount_;
    // Goes through post even with no delay, so the callback does not run inside this call and the
    // caller can finish its own setup first.
    post(0.0f, std::move(onInitialized));
}

void AdNetwork::recordRequest(const std::string& unitId, const AdRequest& request) {
    requests_.push_back({unitId, request});
}

std::string AdNetwork::nextResponse(const std::string& unitId) {
    // The counter rises before use, so the first response is house-1.
    return "{ResponseId: house-" + std::to_string(++responses_) + ", Adapter: HouseAds, Unit: " + unitId + "}";
}

void AdNetwork::post(float seconds, std::function<void()> fn) {
    // An empty function is dropped here, since calling it later would throw.
    if (fn) invoke(seconds, std::move(fn), true);
}

Object& AdNetwork::layer() { return overlayLayer(object(), "AdsLayer", kAdsLayerOrder); }

bool AdNetwork::closesFinishedAds() const { return !Device::global().windowed(); }

}  // namespace fb
