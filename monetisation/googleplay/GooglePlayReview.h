#pragma once

#include "engine/core/Task.h"
#include "framework/core/DontDestroySingletonAbstract.h"

namespace platform::review {
class ReviewService;
}

namespace MyManager::Platforms::GooglePlays {

// The store's in-app review: the rate pop-up prepares the flow when it opens and launches it on a
// five-star rating. Every problem ends in a log line.
class GooglePlayReview : public DontDestroySingletonAbstract<GooglePlayReview> {
  public:
    void LateStart() override {}
    engine::Task<void> TRequestReviewFlow();
    // True when the review dialog flow ran without error (not whether the player rated).
    engine::Task<bool> TLaunchReviewFlow();
    void Clear() { playReviewInfo = 0; }
    bool HasTicket() const { return playReviewInfo != 0; }
    // The client; none means the review service is not there (requests end at once).
    void SetReviewManager(platform::review::ReviewService* client) { reviewManager = client; }

  protected:
    void LateAwake() override;

  private:
    platform::review::ReviewService* reviewManager = nullptr;
    int playReviewInfo = 0;
};

}  // namespace MyManager::Platforms::GooglePlays
