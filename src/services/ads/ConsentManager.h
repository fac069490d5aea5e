// The consent step: when it starts it asks the consent service for the player's choice
// and then starts the ads (AdManager::InitializeAds), personalised or not:
//
//   update failed              → log "Consent info update failed: " + message; personalised
//   no form available          → personalised
//   form failed to load        → log "Consent form load failed: " + message; personalised
//   no form and no error       → the ads are not started
//   status not "required"      → non-personalised unless the status is "obtained"
//   "required": form shown     → when dismissed, non-personalised unless now "obtained";
//                                a show error logs "Consent form show failed: " + message
//                                and starts personalised ads
//
// The ads start at most once however many times this runs (InitializeAds has effect once).
#pragma once
#include <memory>
#include <optional>

#include "platform/scene/Component.h"
#include "services/ads/AdsSettings.h"
#include "services/ads/sdk/ConsentService.h"

namespace fb {

class ConsentManager : public Component {
public:
    ConsentSettings settings;  // the consent service's answers (from the settings file)

    void onCreated() override;
    void onStart() override;

    // The consent service and its form, once asked.
    ConsentInformation* information() const { return info_.get(); }
    ConsentForm* form() const { return form_.get(); }

private:
    void OnFormLoaded(std::shared_ptr<ConsentForm> form, std::optional<FormError> error);
    static void StartAds(bool nonPersonalized);

    std::shared_ptr<ConsentInformation> info_;
    std::shared_ptr<ConsentForm> form_;
};

}  // namespace fb
