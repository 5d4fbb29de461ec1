#pragma once

#include <string>

#include "platform/sdk/RealTimeTimers.h"
#include "platform/update/UpdateService.h"

namespace platform::update {

// How the desktop update service answers: "data/update_local.json" in the assets, with the keys of
// the same file in the data folder taking precedence. By default no update is waiting.
struct LocalUpdateConfig {
    double answerSeconds = 0.2;
    UpdateInfo info;
    // The check fails with this error name when set.
    std::string checkError;
    std::string startResult = "NoError";
    std::string completeResult = "NoError";

    bool Apply(const std::string& jsonText);
    static LocalUpdateConfig Load();

    static constexpr const char* kAssetFile = "data/update_local.json";
    static constexpr const char* kDataFile = "update_local.json";
    static constexpr const char* kUnreadable = "Local update config ignored (not a JSON object): ";
    static constexpr const char* kBadAvailability = "Local update config: unknown availability ignored: ";
};

// The desktop stand-in of the store's update service. It answers from its configuration and only
// logs what an update would do: it never downloads, installs or runs anything.
class LocalUpdateService : public UpdateService {
  public:
    LocalUpdateService();
    explicit LocalUpdateService(LocalUpdateConfig config);

    std::shared_ptr<UpdateOperation> GetAppUpdateInfo() override;
    std::shared_ptr<UpdateOperation> StartUpdate(bool immediate) override;
    std::shared_ptr<UpdateOperation> CompleteUpdate() override;
    void Update() override;

    static constexpr const char* kLogImmediate =
        "Local update: an immediate update would start here (nothing is downloaded)";
    static constexpr const char* kLogFlexible =
        "Local update: a flexible update would download here (nothing is downloaded)";
    static constexpr const char* kLogComplete =
        "Local update: the downloaded update would install here (nothing is run)";

  private:
    std::shared_ptr<UpdateOperation> Answer(std::string resultCode);

    LocalUpdateConfig config_;
    sdk::RealTimeTimers timers_;
};

}  // namespace platform::update
