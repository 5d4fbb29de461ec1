/*
 * Forwards access to the analytics service to a ServiceSlot typed with the interface and
 * LocalCloudAnalytics; Install hands over ownership of the service it is given.
 */
#include "platform/analytics/CloudAnalytics.h"

#include "platform/analytics/LocalCloudAnalytics.h"
#include "platform/sdk/ServiceSlot.h"

namespace platform::analytics {
namespace {
using Slot = sdk::ServiceSlot<CloudAnalytics, LocalCloudAnalytics>;
}  // namespace

CloudAnalytics& CloudAnalytics::Instance() {
    return Slot::Get();
}

CloudAnalytics* CloudAnalytics::InstanceIfCreated() {
    return Slot::IfCreated();
}

void CloudAnalytics::Install(std::unique_ptr<CloudAnalytics> service) {
    Slot::Install(std::move(service));
}

}  // namespace platform::analytics
