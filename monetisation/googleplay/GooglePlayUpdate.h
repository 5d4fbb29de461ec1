#pragma once

#include <optional>

#include "engine/core/Task.h"
#include "framework/core/DontDestroySingletonAbstract.h"
#include "platform/update/UpdateService.h"

namespace MyManager::Platforms::GooglePlays {

// The store's in-app update: the main scene asks once at start-up whether a newer version exists,
// and the home screen may start the update flow, immediate or flexible by the update's priority
// and age. Every problem ends in a log line.
class GooglePlayUpdate : public DontDestroySingletonAbstract<GooglePlayUpdate> {
  public:
    enum class Decision { None, Immediate, Flexible };
    static Decision Decide(int priority, std::optional<int> stalenessDays);

    static constexpr const char* kPrefix = "GooglePlayUpdate:\n";
    static constexpr const char* kLogNoClient = "GooglePlayUpdate:\nappUpdateManager == null";
    static constexpr const char* kLogNotAvailable =
        "GooglePlayUpdate:\nappUpdateInfo != null && appUpdateInfo.UpdateAvailability == "
        "UpdateAvailability.UpdateAvailable";

    void LateStart() override {}
    engine::Task<void> TCheckForUpdate();
    bool CanCallStartUpdate() const;
    engine::Task<void> TStartUpdate();
    engine::Task<void> UpdateImmediate();
    engine::Task<void> UpdateFlexible();
    void Clear() { appUpdateInfo.reset(); }
    void SetAppUpdateManager(platform::update::UpdateService* client) { appUpdateManager = client; }

  protected:
    void LateAwake() override;

  private:
    platform::update::UpdateService* appUpdateManager = nullptr;
    std::optional<platform::update::UpdateInfo> appUpdateInfo;
};

}  // namespace MyManager::Platforms::GooglePlays
