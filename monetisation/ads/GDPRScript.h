#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "platform/ads/ConsentSdk.h"

namespace Orvane::MonetSystem {

// Runs the consent step when the first scene starts and brings advertising up after it: with
// consent (or none needed) as usual; after a consent error with non-personalised ads only; not at
// all when the consent SDK says ads may not be requested.
class GDPRScript : public engine::Component {
  public:
    void Start() override;

    static constexpr const char* kUpdateError = "GDPRScript: consent information update failed: ";
    static constexpr const char* kFormError = "GDPRScript: consent form failed: ";
    static constexpr const char* kAdsNotAllowed =
        "GDPRScript: ads may not be requested, advertising stays off";

  private:
    static void OnConsentInfoUpdated(const std::optional<platform::ads::FormError>& error);
    static void OnConsentFormDismissed(const std::optional<platform::ads::FormError>& error);
};

}  // namespace Orvane::MonetSystem
