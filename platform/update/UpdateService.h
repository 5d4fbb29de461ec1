#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform::update {

enum class UpdateAvailability {
    Unknown,
    UpdateNotAvailable,
    UpdateAvailable,
    DeveloperTriggeredUpdateInProgress
};
const char* AvailabilityName(UpdateAvailability value);
std::optional<UpdateAvailability> AvailabilityNamed(const std::string& name);

struct UpdateInfo {
    UpdateAvailability availability = UpdateAvailability::UpdateNotAvailable;
    // 0 to 5, set by the publisher for each release.
    int priority = 0;
    // Days since the store learned of the update; empty when it does not know.
    std::optional<int> stalenessDays;
};

// One request to the update service; the caller polls isDone once per frame. A failed check
// carries its error name; an update request carries its result code ("NoError" and the others).
struct UpdateOperation {
    bool isDone = false;
    std::string error;
    UpdateInfo info;
    std::string resultCode = "NoError";
};

// The store's in-app update service: whether a newer version exists, and the immediate or
// flexible update flows.
class UpdateService {
  public:
    virtual ~UpdateService() = default;
    virtual std::shared_ptr<UpdateOperation> GetAppUpdateInfo() = 0;
    virtual std::shared_ptr<UpdateOperation> StartUpdate(bool immediate) = 0;
    // Installs a downloaded flexible update.
    virtual std::shared_ptr<UpdateOperation> CompleteUpdate() = 0;
    virtual void Update() {}

    static UpdateService& Instance();
    static UpdateService* InstanceIfCreated();
    static void Install(std::unique_ptr<UpdateService> service);
};

}  // namespace platform::update
