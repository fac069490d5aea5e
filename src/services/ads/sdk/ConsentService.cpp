/*
 * Plays the consent flow from its settings: an update sets the status, a load hands out a form,
 * and showing that form puts up an overlay that waits for one answer. Results are posted to the
 * host component, so a callback runs after the call that asked for it has returned. The form
 * shares ownership of the consent information and writes a consent straight into its status. A
 * successful update has to come before the load, as no form counts as available until then.
 */
#include "services/ads/sdk/ConsentService.h"

#include "platform/scene/World.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "services/ads/sdk/OverlayUi.h"

namespace fb {

namespace {
constexpr int kConsentLayerOrder = 30010;  // above the ads
}

ConsentStatus parseConsentStatus(const std::string& text) {
    if (text == "required") return ConsentStatus::required;
    if (text == "notRequired") return ConsentStatus::notRequired;
    if (text == "obtained") return ConsentStatus::obtained;
    return ConsentStatus::unknown;
}

ConsentInformation::ConsentInformation(Component& host, ConsentSettings settings)
    : host_(&host), settings_(std::move(settings)) {}

void ConsentInformation::post(std::function<void()> fn) {
    if (Component* h = host_.get()) h->invoke(0.0f, std::move(fn), true);
}

// The request parameters are ignored. On an error the status and the updated flag stay as they
// were, so an earlier successful update remains in force.
void ConsentInformation::update(const ConsentRequestParameters&, std::function<void(std::optional<FormError>)> done) {
    std::weak_ptr<ConsentInformation> weak = weak_from_this();
    post([weak, done] {
        auto self = weak.lock();
        if (!self || !done) return;
        if (!self->settings_.updateError.empty()) {
            done(FormError{1, self->settings_.updateError});
            return;
        }
        self->updated_ = true;
        self->status_ = parseConsentStatus(self->settings_.status);
        done(std::nullopt);
    });
}

void ConsentInformation::loadForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done) {
    std::weak_ptr<ConsentInformation> weak = weak_from_this();
    post([weak, done] {
        auto self = weak.lock();
        if (!self || !done) return;
        // A configured load error wins over a missing form. Without an error, a form that is
        // missing or not available gives null for both values, so the callback must check the form
        // as well as the error.
        if (!self->settings_.formLoadError.empty()) {
            done(nullptr, FormError{2, self->settings_.formLoadError});
        } else if (self->settings_.formMissing || !self->isConsentFormAvailable()) {
            done(nullptr, std::nullopt);
        } else {
            done(std::make_shared<ConsentForm>(self), std::nullopt);
        }
    });
}

// With the host gone or the form already on screen, the call returns without ever running the
// callback it was given. A configured show error is reported through the callback and is not
// counted as a showing.
void ConsentForm::show(std::function<void(std::optional<FormError>)> dismissed) {
    Component* host = info_->host_.get();
    if (!host || overlay_) return;
    if (!info_->settings_.formShowError.empty()) {
        const std::string message = info_->settings_.formShowError;
        info_->post([dismissed, message] {
            if (dismissed) dismissed(FormError{3, message});
        });
        return;
    }
    dismissed_ = std::move(dismissed);
    ++info_->formsShown_;

    Object& root = overlayFill(overlayLayer(host->object(), "ConsentLayer", kConsentLayerOrder), "ConsentForm");
    root.addComponent<UiImage>().color = {0.0f, 0.0f, 0.0f, 0.7f};
    Object& panel = overlayBox(root, "Panel", {340, 150, 600, 420});
    panel.addComponent<UiImage>().sprite = "panel_parchment";
    Text& title = overlayLabel(panel, "Your privacy", 40, {40, 30, 520, 60});
    title.bold = true;
    title.color = {0.25f, 0.15f, 0.05f, 1.0f};
    overlayLabel(panel,
                 "Five Blades shows ads. May our ads partner use data from this device to show "
                 "ads that suit you? You can still play either way.",
                 26, {40, 100, 520, 170})
        .color = {0.25f, 0.15f, 0.05f, 1.0f};
    // Buttons and timer hold the form weakly, so the caller has to keep it alive until it is
    // answered.
    std::weak_ptr<ConsentForm> weak = weak_from_this();
    overlayButton(panel, "Consent", "Consent", "button_green", {40, 300, 250, 80}).onClick.add([weak] {
        if (auto f = weak.lock()) f->answer(true);
    });
    overlayButton(panel, "DoNotConsent", "Do not consent", "button_grey", {310, 300, 250, 80}).onClick.add([weak] {
        if (auto f = weak.lock()) f->answer(false);
    });
    overlay_ = root.ref();

    // The configured answer is read now, when the form opens, and not when the timer runs out.
    const bool consents = info_->settings_.answerConsents;
    host->invoke(info_->settings_.answerSeconds, [weak, consents] {
        if (auto f = weak.lock()) f->answer(consents);
    }, true);
}

// The first answer wins: it clears the overlay reference, so a button press or timed answer that
// comes after it returns at the check below.
void ConsentForm::answer(bool consents) {
    Object* o = overlay_.get();
    if (!o) return;
    o->world().destroy(*o);
    overlay_.reset();
    if (consents) info_->status_ = ConsentStatus::obtained;
    // The callback is taken out of the form before it is posted, so it can run only once. It gets
    // no error after a refusal either; the caller tells the two answers apart by the consent
    // status.
    if (auto done = std::exchange(dismissed_, nullptr)) info_->post([done] { done(std::nullopt); });
}

}  // namespace fb
