#include "platform/sdk/CollectionConsent.h"

#include "platform/ads/LocalConsentStore.h"

namespace platform::sdk {

bool CollectionConsent::Declined() {
    using ads::LocalConsentStore;
    return LocalConsentStore::Stored() == LocalConsentStore::Answer::NonPersonalised;
}

}  // namespace platform::sdk
