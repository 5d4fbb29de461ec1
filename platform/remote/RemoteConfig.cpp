#include "platform/remote/RemoteConfig.h"

#include "platform/remote/LocalRemoteConfig.h"
#include "platform/sdk/ServiceSlot.h"

namespace platform::remote {
namespace {
using Slot = sdk::ServiceSlot<RemoteConfig, LocalRemoteConfig>;
}

RemoteConfig& RemoteConfig::Instance() {
    return Slot::Get();
}

RemoteConfig* RemoteConfig::InstanceIfCreated() {
    return Slot::IfCreated();
}

void RemoteConfig::Install(std::unique_ptr<RemoteConfig> config) {
    Slot::Install(std::move(config));
}

}  // namespace platform::remote
