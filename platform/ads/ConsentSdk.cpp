/*
 * Names consent states, decides from the current one whether ads may be requested, and hands the
 * shared ConsentSdk in and out through a single slot.
 */
#include "platform/ads/ConsentSdk.h"

#include "platform/ads/LocalConsentSdk.h"
#include "platform/sdk/ServiceSlot.h"

namespace platform::ads {
namespace {
using Slot = sdk::ServiceSlot<ConsentSdk, LocalConsentSdk>;
}  // namespace

const char* ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
        case ConsentStatus::Unknown:
            break;
    }
    return "Unknown";
}

// Unknown and Required both answer no, so ads stay blocked until the status is Obtained or
// NotRequired.
bool ConsentSdk::CanRequestAds() const {
    const ConsentStatus status = GetConsentStatus();
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

ConsentSdk& ConsentSdk::Instance() {
    return Slot::Get();
}

ConsentSdk* ConsentSdk::InstanceIfCreated() {
    return Slot::IfCreated();
}

void ConsentSdk::Install(std::unique_ptr<ConsentSdk> sdk) {
    Slot::Install(std::move(sdk));
}

}  // namespace platform::ads
