/*
 * Keeps one consent status that is shared with the forms made here, which set it to Obtained once
 * answered. Update has to run before LoadAndShowConsentFormIfRequired: the status starts as
 * Unknown, and with that no form opens.
 */
#include "platform/ads/LocalConsentSdk.h"

#include "platform/ads/LocalConsentForm.h"
#include "platform/ads/LocalConsentStore.h"

namespace platform::ads {

LocalConsentSdk::LocalConsentSdk() : status_(std::make_shared<ConsentStatus>(ConsentStatus::Unknown)) {}

void LocalConsentSdk::Update(const ConsentRequestParameters& /*parameters*/, ErrorCallback onComplete) {
    *status_ = LocalConsentStore::Stored() ? ConsentStatus::Obtained : ConsentStatus::Required;
    if (onComplete) onComplete(std::nullopt);
}

void LocalConsentSdk::LoadAndShowConsentFormIfRequired(ErrorCallback onDismissed) {
    if (*status_ != ConsentStatus::Required) {
        if (onDismissed) onDismissed(std::nullopt);
        return;
    }
    // This form is a temporary that ends with the statement, while its dialog stays open.
    LocalConsentForm(status_).Show(std::move(onDismissed));
}

void LocalConsentSdk::LoadConsentForm(FormLoadCallback onLoaded) {
    if (onLoaded) onLoaded(std::make_shared<LocalConsentForm>(status_), std::nullopt);
}

void LocalConsentSdk::ShowPrivacyOptionsForm(ErrorCallback onDismissed) {
    LocalConsentForm(status_).Show(std::move(onDismissed));
}

// The entry becomes required once consent is Obtained, be it from a stored answer or a form.
PrivacyOptionsRequirementStatus LocalConsentSdk::GetPrivacyOptionsRequirementStatus() const {
    return *status_ == ConsentStatus::Obtained ? PrivacyOptionsRequirementStatus::Required
                                               : PrivacyOptionsRequirementStatus::NotRequired;
}

}  // namespace platform::ads
