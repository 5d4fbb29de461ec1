#pragma once

#include <memory>
#include <string>

namespace platform::review {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound };
const char* ReviewErrorName(ReviewErrorCode code);

// One request to the review service; the caller polls isDone once per frame.
struct ReviewOperation {
    bool isDone = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
    // The ticket a successful request hands back; a launch consumes it.
    int ticket = 0;
};

// The store's in-app review service: a request prepares a ticket, a launch shows the store's
// rating dialog with it. The answer never tells whether the player rated.
class ReviewService {
  public:
    virtual ~ReviewService() = default;
    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(int ticket) = 0;
    // Per-frame work (timers of the stand-in).
    virtual void Update() {}

    static ReviewService& Instance();
    static ReviewService* InstanceIfCreated();
    static void Install(std::unique_ptr<ReviewService> service);
};

}  // namespace platform::review
