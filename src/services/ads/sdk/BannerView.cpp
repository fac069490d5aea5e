/*
 * Builds the banner's strip once, when the view is made, and from then on only switches it on or
 * off. Visibility follows from two flags, loaded and shown, and refresh() carries them over to the
 * strip, so a change to either has to be followed by it. A load goes through the network's delayed
 * queue, which holds the view weakly: a view released meanwhile gets no answer.
 */
#include "services/ads/sdk/BannerView.h"

#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "services/ads/sdk/AdNetwork.h"
#include "services/ads/sdk/OverlayUi.h"

namespace fb {

// loadAd() relies on weak_from_this(), so the view must be owned by a shared_ptr; without one its
// answers would be dropped.
std::shared_ptr<BannerView> BannerView::create(AdNetwork& network, std::string unitId) {
    return std::make_shared<BannerView>(network, std::move(unitId));
}

BannerView::BannerView(AdNetwork& network, std::string unitId) : network_(&network), unitId_(std::move(unitId)) {
    Object& strip = createUiObject(network.world(), "Banner", &network.layer());
    auto* rt = strip.getComponent<RectTransform>();
    rt->setAnchor({0.5f, 1.0f});
    rt->pivot = {0.5f, 1.0f};
    rt->sizeDelta = {kWidth, kHeight};
    strip.addComponent<UiImage>().sprite = "panel_parchment";
    Object& badge = overlayBox(strip, "Badge", {6, 12, 40, 26});
    badge.addComponent<UiImage>().color = {1.0f, 0.8f, 0.2f, 1.0f};
    overlayLabel(badge, "AD", 18, {0, 0, 40, 26}).color = {0.1f, 0.1f, 0.1f, 1.0f};
    Text& line = overlayLabel(strip, "Five Blades: new heroes wait!", 20, {52, 8, 260, 34});
    line.color = {0.25f, 0.15f, 0.05f, 1.0f};
    strip_ = strip.ref();
    // Nothing is loaded yet, so this hides the new strip.
    refresh();
}

BannerView::~BannerView() { destroy(); }

void BannerView::loadAd(const AdRequest& request) {
    AdNetwork* net = network_.get();
    if (!net) return;
    net->recordRequest(unitId_, request);
    std::weak_ptr<BannerView> weak = weak_from_this();
    net->post(net->settings.loadSeconds, [weak] {
        auto view = weak.lock();
        AdNetwork* n = view ? view->network_.get() : nullptr;
        // After destroy() the strip is gone, and a load still under way ends here without a
        // callback.
        if (!n || !view->strip_) return;
        // The outcome is read when the answer is due, so a change made during the delay still
        // counts.
        const AdsOutcome outcome = AdNetwork::outcome();
        if (outcome == AdsOutcome::nofill || outcome == AdsOutcome::fail) {
            if (view->onBannerAdLoadFailed)
                view->onBannerAdLoadFailed(outcome == AdsOutcome::nofill ? noFillError() : internalError());
            return;
        }
        view->loaded_ = true;
        view->response_ = n->nextResponse(view->unitId_);
        view->refresh();
        if (view->onBannerAdLoaded) view->onBannerAdLoaded();
    });
}

void BannerView::show() {
    shown_ = true;
    refresh();
}

void BannerView::hide() {
    shown_ = false;
    refresh();
}

void BannerView::destroy() {
    if (Object* s = strip_.get()) s->world().destroy(*s);
    // With the reference cleared, a second destroy(), such as the destructor's, finds nothing to
    // do.
    strip_.reset();
    loaded_ = false;
}

bool BannerView::isVisible() const { return strip_ && loaded_ && shown_; }

void BannerView::refresh() {
    if (Object* s = strip_.get()) s->setActive(loaded_ && shown_);
}

}  // namespace fb
