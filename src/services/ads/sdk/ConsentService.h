// The stand-in for the consent service: it answers from the consent settings (status,
// form, errors) after a frame, and shows its consent form as an overlay with two buttons
// ("Consent" and "Do not consent"). Nobody is there to answer in a headless run, so the
// form gives its configured answer by itself after `answerSeconds` (real time) unless the
// player answered first. Its answers run on its host component and die with it.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "services/ads/AdsSettings.h"

namespace fb {

enum class ConsentStatus { unknown, required, notRequired, obtained };
// "unknown", "required", "notRequired", "obtained"; anything else reads as unknown.
ConsentStatus parseConsentStatus(const std::string& text);

struct FormError {
    int code = 0;
    std::string message;
};

// Request parameters of a consent update (the defaults are what the game sends).
struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

class ConsentForm;

class ConsentInformation : public std::enable_shared_from_this<ConsentInformation> {
public:
    ConsentInformation(Component& host, ConsentSettings settings);

    // Updates the consent information; `done` gets an error, or nothing on success.
    void update(const ConsentRequestParameters& request, std::function<void(std::optional<FormError>)> done);
    ConsentStatus consentStatus() const { return status_; }
    bool isConsentFormAvailable() const { return updated_ && settings_.formAvailable; }
    // Loads the form; `done` gets the form, or an error, or (with `formMissing`) neither.
    void loadForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done);

    // How many times the form was put on screen.
    int formsShown() const { return formsShown_; }

private:
    friend class ConsentForm;
    void post(std::function<void()> fn);

    Ref<Component> host_;
    ConsentSettings settings_;
    ConsentStatus status_ = ConsentStatus::unknown;
    bool updated_ = false;
    int formsShown_ = 0;
};

class ConsentForm : public std::enable_shared_from_this<ConsentForm> {
public:
    explicit ConsentForm(std::shared_ptr<ConsentInformation> info) : info_(std::move(info)) {}

    // Puts the form on screen; `dismissed` runs when it was answered (the status is then
    // "obtained" after a consent and stays as it was after a refusal), or gets an error
    // when it cannot be shown.
    void show(std::function<void(std::optional<FormError>)> dismissed);
    // The form's overlay while it is on screen.
    Object* overlay() const { return overlay_.get(); }
    // The player's answer while it is on screen.
    void answer(bool consents);

private:
    std::shared_ptr<ConsentInformation> info_;
    std::function<void(std::optional<FormError>)> dismissed_;
    Ref<Object> overlay_;
};

}  // namespace fb
