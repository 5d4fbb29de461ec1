/*
 * Routes the static access points of the attribution SDK to one slot, so that installing, fetching
 * and peeking at the instance all concern the same object.
 */
#include "platform/attribution/AttributionSdk.h"

#include "platform/attribution/LocalAttributionSdk.h"
#include "platform/sdk/ServiceSlot.h"

namespace platform::attribution {
namespace {
using Slot = sdk::ServiceSlot<AttributionSdk, LocalAttributionSdk>;
}  // namespace

AttributionSdk& AttributionSdk::Instance() {
    return Slot::Get();
}

AttributionSdk* AttributionSdk::InstanceIfCreated() {
    return Slot::IfCreated();
}

void AttributionSdk::Install(std::unique_ptr<AttributionSdk> sdk) {
    Slot::Install(std::move(sdk));
}

}  // namespace platform::attribution
