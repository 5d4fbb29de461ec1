#include "platform/social/SocialSdk.h"

#include "platform/sdk/ServiceSlot.h"
#include "platform/social/LocalSocialSdk.h"

namespace platform::social {
namespace {
using Slot = sdk::ServiceSlot<SocialSdk, LocalSocialSdk>;
}  // namespace

SocialSdk& SocialSdk::Instance() {
    return Slot::Get();
}

SocialSdk* SocialSdk::InstanceIfCreated() {
    return Slot::IfCreated();
}

void SocialSdk::Install(std::unique_ptr<SocialSdk> sdk) {
    Slot::Install(std::move(sdk));
}

}  // namespace platform::social
