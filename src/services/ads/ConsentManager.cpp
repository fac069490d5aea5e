/*
 * Asks the consent service about the player step by step and turns the outcome into a start of the
 * ads. onStart updates the information and loads a form if one is available; OnFormLoaded shows it
 * only while the status is required. While the component lives, each branch ends in StartAds, and
 * every error passes true, which means non-personalised.
 */
#include "services/ads/ConsentManager.h"

#include "platform/base/Log.h"
#include "services/ads/AdManager.h"

namespace fb {

void ConsentManager::onCreated() { settings = loadAdsSettings().consent; }

void ConsentManager::onStart() {
    info_ = std::make_shared<ConsentInformation>(*this, settings);
    // The callbacks hold a Ref and test it before touching members, since an answer may come after
    // this component is gone.
    Ref<ConsentManager> self(this);
    info_->update(ConsentRequestParameters{}, [self](std::optional<FormError> error) {
        if (!self) return;
        if (error) {
            logLine("Consent info update failed: " + error->message);
            StartAds(true);
            return;
        }
        if (!self->info_->isConsentFormAvailable()) {
            // Nothing to ask: personalised only when the answer says no consent is needed or it was given.
            const ConsentStatus status = self->info_->consentStatus();
            // Without a form, "required" and "unknown" give true (non-personalised); "notRequired"
            // and "obtained" give false.
            StartAds(status != ConsentStatus::notRequired && status != ConsentStatus::obtained);
            return;
        }
        self->info_->loadForm([self](std::shared_ptr<ConsentForm> form, std::optional<FormError> loadError) {
            if (self) self->OnFormLoaded(std::move(form), loadError);
        });
    });
}

void ConsentManager::OnFormLoaded(std::shared_ptr<ConsentForm> form, std::optional<FormError> error) {
    if (error) {
        logLine("Consent form load failed: " + error->message);
        StartAds(true);
        return;
    }
    if (!form) {
        // No form and no error: the player was never asked, so no personalised ads.
        StartAds(true);
        return;
    }
    // Kept in a member so that the form stays alive after this call returns, while its answer is
    // pending.
    form_ = std::move(form);
    if (info_->consentStatus() != ConsentStatus::required) {
        // Stricter than the branch without a form: here "notRequired" also gives non-personalised
        // ads.
        StartAds(info_->consentStatus() != ConsentStatus::obtained);
        return;
    }
    Ref<ConsentManager> self(this);
    form_->show([self](std::optional<FormError> showError) {
        if (!self) return;
        if (showError) {
            logLine("Consent form show failed: " + showError->message);
            StartAds(true);
            return;
        }
        // The status is read again because the player's answer may have changed it since the test
        // above.
        StartAds(self->info_->consentStatus() != ConsentStatus::obtained);
    });
}

void ConsentManager::StartAds(bool nonPersonalized) {
    if (AdManager* ads = AdManager::Instance()) ads->InitializeAds(nonPersonalized);
}

}  // namespace fb
