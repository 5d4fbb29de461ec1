#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/review/ReviewService.h"
#include "platform/sdk/RealTimeTimers.h"

namespace platform::review {

class LocalReviewDialog;

// How the desktop review service behaves: "data/review_local.json" in the assets, with the keys of
// the same file in the data folder taking precedence.
struct LocalReviewConfig {
    double answerSeconds = 0.2;
    // Seconds the dialog stays up when nobody sits at a window (it then answers by itself).
    double headlessSeconds = 1.0;
    // Error names ("ErrorRequestingFlow", "ErrorLaunchingFlow", "PlayStoreNotFound") the request
    // or the launch fails with; empty succeeds.
    std::string requestError;
    std::string launchError;

    bool Apply(const std::string& jsonText);
    static LocalReviewConfig Load();
    static std::optional<ReviewErrorCode> ErrorNamed(const std::string& name);

    static constexpr const char* kAssetFile = "data/review_local.json";
    static constexpr const char* kDataFile = "review_local.json";
    static constexpr const char* kUnreadable = "Local review config ignored (not a JSON object): ";
    static constexpr const char* kBadError = "Local review config: unknown error name ignored: ";
};

// The desktop stand-in of the store's review service: a request hands out a ticket, a launch shows
// a small "Rate" dialog over the game (or, with no window, a card that answers by itself) and
// answers once it is closed. Nothing leaves the machine.
class LocalReviewService : public ReviewService {
  public:
    LocalReviewService();
    explicit LocalReviewService(LocalReviewConfig config);
    ~LocalReviewService() override;

    std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(int ticket) override;
    void Update() override;

    LocalReviewDialog* openDialog() const;
    const LocalReviewConfig& config() const { return config_; }

    static constexpr const char* kLogShown = "Local review: rating dialog shown";
    static constexpr const char* kLogBadTicket = "Local review: launch without a valid ticket";

  private:
    LocalReviewConfig config_;
    sdk::RealTimeTimers timers_;
    engine::Ref<engine::Component> dialog_;
    int nextTicket_ = 1;
    int liveTicket_ = 0;
};

}  // namespace platform::review
