#pragma once

#include <memory>

#include "platform/ads/ConsentSdk.h"

namespace platform::ads {

// The desktop consent form: shows the dialog and, once answered, marks consent as obtained.
class LocalConsentForm : public ConsentForm {
  public:
    explicit LocalConsentForm(std::shared_ptr<ConsentStatus> status) : status_(std::move(status)) {}
    void Show(DismissedCallback onDismissed) override;

  private:
    std::shared_ptr<ConsentStatus> status_;
};

}  // namespace platform::ads
