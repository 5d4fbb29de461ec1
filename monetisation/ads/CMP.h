#pragma once

#include <functional>
#include <optional>

#include "framework/core/SingletonComponent.h"
#include "platform/ads/ConsentSdk.h"

namespace Orvane::MonetSystem {

// A second way into the consent SDK, with static operations only: the consent form with a yes/no
// continuation and the privacy-options form.
class CMP : public SingletonComponent<CMP> {
  public:
    using ConsentCallback = std::function<void(bool)>;

    // The continuation gets true when consent is settled (given, or not needed), false on an error.
    static void ShowConsentForm(ConsentCallback onConsentValidated);
    static bool RequirePrivacyOptionsForm();
    static void ShowPrivacyOptionsForm();

    // The caller's continuation while a consent update runs.
    inline static ConsentCallback _onConsentValidated;

    static constexpr const char* kUpdated = "OnConsentInfoUpdated === ";
    static constexpr const char* kUpdateError = "OnConsentInfoUpdated === Error: ";
    static constexpr const char* kFormError = "OnConsentInfoUpdated === ConsentForm load error: ";
    static constexpr const char* kStatus = "OnConsentInfoUpdated === ConsentStatus: ";
    static constexpr const char* kPrivacyError = "ShowPrivacyOptionsForm === Error: ";
    static constexpr const char* kCallbackFailed = "CMP: consent continuation failed";

  private:
    static void OnConsentInfoUpdated(const std::optional<platform::ads::FormError>& error);
    static void OnFormLoaded(std::shared_ptr<platform::ads::ConsentForm> form,
                             const std::optional<platform::ads::FormError>& error);
    static void OnFormDismissed(const std::optional<platform::ads::FormError>& error);
    static void CallBack(bool validated);
};

}  // namespace Orvane::MonetSystem
