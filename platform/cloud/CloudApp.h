#pragma once

#include <functional>
#include <memory>

namespace platform::cloud {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailableOther
};

const char* DependencyStatusName(DependencyStatus status);

// The cloud SDK's application object: its dependency check answers before any cloud service
// may be used. The answer may come on another thread.
class CloudApp {
  public:
    virtual ~CloudApp() = default;
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onAnswer) = 0;

    static CloudApp& Instance();
    static void Install(std::unique_ptr<CloudApp> app);
};

// Desktop stand-in: nothing to fix; answers Available from a short-lived worker thread.
class LocalCloudApp : public CloudApp {
  public:
    ~LocalCloudApp() override;
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onAnswer) override;

  private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace platform::cloud
