#include "platform/analytics/CloudAnalytics.h"

#include "platform/analytics/LocalCloudAnalytics.h"

namespace platform::analytics {
namespace {
std::unique_ptr<CloudAnalytics>& Slot() {
    static std::unique_ptr<CloudAnalytics> slot;
    return slot;
}
}  // namespace

CloudAnalytics& CloudAnalytics::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<LocalCloudAnalytics>();
    return *slot;
}

CloudAnalytics* CloudAnalytics::InstanceIfCreated() {
    return Slot().get();
}

void CloudAnalytics::Install(std::unique_ptr<CloudAnalytics> service) {
    Slot() = std::move(service);
}

}  // namespace platform::analytics
