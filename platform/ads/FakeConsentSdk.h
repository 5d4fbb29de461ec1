/*
 * Answers consent calls on the spot from fields the test sets, and keeps a tally of updates, form
 * loads and form shows. With the defaults the status goes from Unknown to Required on an update
 * and to Obtained once the form is shown, at which point CanRequestAds turns true. A scripted
 * error is passed to the callback and leaves the status as it was.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/ads/ConsentSdk.h"

namespace platform::ads {

// A consent SDK whose answers tests script: the status after an update and after the form, and an
// error for the update, the form load, the form itself or the privacy-options form.
class FakeConsentSdk : public ConsentSdk {
  public:
    class Form : public ConsentForm {
      public:
        // Holds a reference, so a form handed out by LoadConsentForm must not outlive the SDK.
        explicit Form(FakeConsentSdk& sdk) : sdk_(sdk) {}
        void Show(DismissedCallback onDismissed) override {
            ++sdk_.formShows;
            // Changed before the callback, so code run on dismissal reads the new status.
            if (!sdk_.formError) sdk_.status = sdk_.statusAfterForm;
            if (onDismissed) onDismissed(sdk_.formError);
        }

      private:
        FakeConsentSdk& sdk_;
    };

    void Update(const ConsentRequestParameters& parameters, ErrorCallback onComplete) override {
        updates.push_back(parameters);
        if (!updateError) status = statusAfterUpdate;
        if (onComplete) onComplete(updateError);
    }
    void LoadAndShowConsentFormIfRequired(ErrorCallback onDismissed) override {
        ++loadAndShowCalls;
        if (status != ConsentStatus::Required) {
            if (onDismissed) onDismissed(std::nullopt);
            return;
        }
        // A temporary form is enough because Show runs its callback before returning. This path
        // adds to formShows but not to formLoads, and does not look at formLoadError.
        Form(*this).Show(std::move(onDismissed));
    }
    void LoadConsentForm(FormLoadCallback onLoaded) override {
        ++formLoads;
        if (!onLoaded) return;
        if (formLoadError) {
            onLoaded(nullptr, formLoadError);
            return;
        }
        onLoaded(std::make_shared<Form>(*this), std::nullopt);
    }
    void ShowPrivacyOptionsForm(ErrorCallback onDismissed) override {
        ++privacyFormShows;
        if (onDismissed) onDismissed(privacyFormError);
    }
    ConsentStatus GetConsentStatus() const override { return status; }
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override {
        return privacyOptions;
    }
    bool CanRequestAds() const override {
        if (canRequestAds) return *canRequestAds;
        // The qualified name reaches the base rule; without it this method would call itself
        // without end.
        return ConsentSdk::CanRequestAds();
    }

    ConsentStatus status = ConsentStatus::Unknown;
    ConsentStatus statusAfterUpdate = ConsentStatus::Required;
    ConsentStatus statusAfterForm = ConsentStatus::Obtained;
    PrivacyOptionsRequirementStatus privacyOptions = PrivacyOptionsRequirementStatus::NotRequired;
    // Forces the answer of CanRequestAds; empty: from the status.
    std::optional<bool> canRequestAds;
    std::optional<FormError> updateError;
    std::optional<FormError> formError;
    std::optional<FormError> formLoadError;
    std::optional<FormError> privacyFormError;

    std::vector<ConsentRequestParameters> updates;
    int loadAndShowCalls = 0;
    int formLoads = 0;
    int formShows = 0;
    int privacyFormShows = 0;
};

}  // namespace platform::ads
