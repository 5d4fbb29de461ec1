#include "platform/social/SocialSdk.h"

#include "platform/social/LocalSocialSdk.h"

namespace platform::social {
namespace {
std::unique_ptr<SocialSdk>& Slot() {
    static std::unique_ptr<SocialSdk> slot;
    return slot;
}
}  // namespace

SocialSdk& SocialSdk::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<LocalSocialSdk>();
    return *slot;
}

SocialSdk* SocialSdk::InstanceIfCreated() {
    return Slot().get();
}

void SocialSdk::Install(std::unique_ptr<SocialSdk> sdk) {
    Slot() = std::move(sdk);
}

}  // namespace platform::social
