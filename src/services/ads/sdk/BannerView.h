// The stand-in network's banner: a strip of the standard banner size (320×50) at the
// bottom centre of the screen. A view shows a loaded ad at once unless hidden; show()
// and hide() only say whether it may be seen.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Ref.h"
#include "services/ads/sdk/AdTypes.h"

namespace fb {

class AdNetwork;
class Object;

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    static constexpr float kWidth = 320.0f;
    static constexpr float kHeight = 50.0f;

    static std::shared_ptr<BannerView> create(AdNetwork& network, std::string unitId);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    // Asks for an ad: after the network's delay it is loaded (and shown unless hidden),
    // or it fails with nofill ("No fill.") and fail ("Internal error.").
    void loadAd(const AdRequest& request);
    void show();
    void hide();
    // Takes the strip off the screen for good.
    void destroy();

    bool isLoaded() const { return loaded_; }
    // On screen: an ad is loaded and the view is not hidden.
    bool isVisible() const;
    const std::string& unitId() const { return unitId_; }
    const std::string& responseInfo() const { return response_; }
    Object* strip() const { return strip_.get(); }

    std::function<void()> onBannerAdLoaded;
    std::function<void(AdError)> onBannerAdLoadFailed;

    BannerView(AdNetwork& network, std::string unitId);

private:
    void refresh();

    Ref<AdNetwork> network_;
    std::string unitId_;
    std::string response_;
    Ref<Object> strip_;
    bool loaded_ = false;
    bool shown_ = true;  // a new view shows what it loads
};

}  // namespace fb
