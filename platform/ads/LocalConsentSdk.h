#pragma once

#include <memory>

#include "platform/ads/ConsentSdk.h"

namespace platform::ads {

// The consent SDK on the desktop: the consent dialog is asked once and its answer remembered
// (LocalConsentStore); the privacy options entry reopens it.
class LocalConsentSdk : public ConsentSdk {
  public:
    LocalConsentSdk();

    void Update(const ConsentRequestParameters& parameters, ErrorCallback onComplete) override;
    void LoadAndShowConsentFormIfRequired(ErrorCallback onDismissed) override;
    void LoadConsentForm(FormLoadCallback onLoaded) override;
    void ShowPrivacyOptionsForm(ErrorCallback onDismissed) override;
    ConsentStatus GetConsentStatus() const override { return *status_; }
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override;

  private:
    std::shared_ptr<ConsentStatus> status_;
};

}  // namespace platform::ads
