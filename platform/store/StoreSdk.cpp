/*
 * Forwards access to the one shared store to a service slot set up with LocalStoreSdk, and looks
 * up single products.
 */
#include "platform/store/StoreSdk.h"

#include "platform/sdk/ServiceSlot.h"
#include "platform/store/LocalStoreSdk.h"

namespace platform::store {
namespace {
using Slot = sdk::ServiceSlot<StoreSdk, LocalStoreSdk>;
}  // namespace

// Searches a fresh Products() list, so the result is a snapshot; the match can be moved out
// because that list is temporary.
std::optional<Product> StoreSdk::WithID(const std::string& productId) const {
    for (Product& p : Products())
        if (p.id() == productId) return std::move(p);
    return std::nullopt;
}

StoreSdk& StoreSdk::Instance() {
    return Slot::Get();
}

StoreSdk* StoreSdk::InstanceIfCreated() {
    return Slot::IfCreated();
}

void StoreSdk::Install(std::unique_ptr<StoreSdk> sdk) {
    Slot::Install(std::move(sdk));
}

}  // namespace platform::store
