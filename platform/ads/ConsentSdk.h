#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::ads {

struct FormError {
    int code = 0;
    std::string message;
};

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
enum class PrivacyOptionsRequirementStatus { Unknown = 0, NotRequired = 1, Required = 2 };

const char* ConsentStatusName(ConsentStatus status);

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
};

// A loaded consent form; shown once.
class ConsentForm {
  public:
    using DismissedCallback = std::function<void(const std::optional<FormError>&)>;
    virtual ~ConsentForm() = default;
    virtual void Show(DismissedCallback onDismissed) = 0;
};

// The consent-messaging SDK: whether a consent form must be shown, showing it, and whether ads
// may be requested afterwards.
class ConsentSdk {
  public:
    using ErrorCallback = std::function<void(const std::optional<FormError>&)>;
    using FormLoadCallback =
        std::function<void(std::shared_ptr<ConsentForm>, const std::optional<FormError>&)>;

    virtual ~ConsentSdk() = default;

    virtual void Update(const ConsentRequestParameters& parameters, ErrorCallback onComplete) = 0;
    // Shows the form only when the last update said one is required.
    virtual void LoadAndShowConsentFormIfRequired(ErrorCallback onDismissed) = 0;
    virtual void LoadConsentForm(FormLoadCallback onLoaded) = 0;
    virtual void ShowPrivacyOptionsForm(ErrorCallback onDismissed) = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const = 0;
    // Consent was given or is not needed.
    virtual bool CanRequestAds() const;
    virtual void Update() {}

    static ConsentSdk& Instance();
    static ConsentSdk* InstanceIfCreated();
    static void Install(std::unique_ptr<ConsentSdk> sdk);
};

}  // namespace platform::ads
