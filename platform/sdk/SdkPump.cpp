#include "platform/sdk/SdkPump.h"

#include "platform/analytics/CloudAnalytics.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/notification/NotificationService.h"
#include "platform/remote/RemoteConfig.h"
#include "platform/social/SocialSdk.h"

namespace platform::sdk {

void SdkPump::Update() {
    UpdateAll();
}

void SdkPump::UpdateAll() {
    if (auto* s = analytics::CloudAnalytics::InstanceIfCreated()) s->Update();
    if (auto* s = social::SocialSdk::InstanceIfCreated()) s->Update();
    if (auto* s = attribution::AttributionSdk::InstanceIfCreated()) s->Update();
    if (auto* s = remote::RemoteConfig::InstanceIfCreated()) s->Update();
    if (auto* s = notification::NotificationService::InstanceIfCreated()) s->Update();
}

}  // namespace platform::sdk
