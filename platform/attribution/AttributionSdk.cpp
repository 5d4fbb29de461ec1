#include "platform/attribution/AttributionSdk.h"

#include "platform/attribution/LocalAttributionSdk.h"

namespace platform::attribution {
namespace {
std::unique_ptr<AttributionSdk>& Slot() {
    static std::unique_ptr<AttributionSdk> slot;
    return slot;
}
}  // namespace

AttributionSdk& AttributionSdk::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<LocalAttributionSdk>();
    return *slot;
}

AttributionSdk* AttributionSdk::InstanceIfCreated() {
    return Slot().get();
}

void AttributionSdk::Install(std::unique_ptr<AttributionSdk> sdk) {
    Slot() = std::move(sdk);
}

}  // namespace platform::attribution
