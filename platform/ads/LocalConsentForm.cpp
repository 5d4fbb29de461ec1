/*
 * Opens the consent dialog and reports its answer as a dismissal without error; the callback holds
 * the status itself, so the form may be gone by then.
 */
#include "platform/ads/LocalConsentForm.h"

#include "platform/ads/LocalConsentDialog.h"

namespace platform::ads {

void LocalConsentForm::Show(DismissedCallback onDismissed) {
    std::shared_ptr<ConsentStatus> status = status_;
    LocalConsentDialog::Open([status, onDismissed](LocalConsentStore::Answer) {
        *status = ConsentStatus::Obtained;
        if (onDismissed) onDismissed(std::nullopt);
    });
}

}  // namespace platform::ads
