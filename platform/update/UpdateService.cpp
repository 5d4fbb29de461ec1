/*
 * Maps update availability to and from names and hands the shared update service to callers
 * through a slot set up with LocalUpdateService.
 */
#include "platform/update/UpdateService.h"

#include "platform/sdk/ServiceSlot.h"
#include "platform/update/LocalUpdateService.h"

namespace platform::update {

using Slot = sdk::ServiceSlot<UpdateService, LocalUpdateService>;

const char* AvailabilityName(UpdateAvailability value) {
    switch (value) {
        case UpdateAvailability::UpdateNotAvailable:
            return "UpdateNotAvailable";
        case UpdateAvailability::UpdateAvailable:
            return "UpdateAvailable";
        case UpdateAvailability::DeveloperTriggeredUpdateInProgress:
            return "DeveloperTriggeredUpdateInProgress";
        default:
            return "Unknown";
    }
}

// Compares against AvailabilityName, so each spelling lives in one place. "Unknown" gives the
// value Unknown, while unlisted text such as "updateavailable" gives nothing. A new enumerator
// needs a case above and an entry in this list, or it is written as "Unknown" and can't be read
// back.
std::optional<UpdateAvailability> AvailabilityNamed(const std::string& name) {
    for (UpdateAvailability v :
         {UpdateAvailability::Unknown, UpdateAvailability::UpdateNotAvailable,
          UpdateAvailability::UpdateAvailable, UpdateAvailability::DeveloperTriggeredUpdateInProgress})
        if (name == AvailabilityName(v)) return v;
    return std::nullopt;
}

UpdateService& UpdateService::Instance() {
    return Slot::Get();
}

UpdateService* UpdateService::InstanceIfCreated() {
    return Slot::IfCreated();
}

void UpdateService::Install(std::unique_ptr<UpdateService> service) {
    Slot::Install(std::move(service));
}

}  // namespace platform::update
