/*
 * Runs the review in two coroutines that share one ticket: TRequestReviewFlow stores it and
 * TLaunchReviewFlow uses it up. A request must therefore have ended without an error before a
 * launch can do anything.
 */
#include "monetisation/googleplay/GooglePlayReview.h"

#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "platform/review/ReviewService.h"

namespace MyManager::Platforms::GooglePlays {

using platform::review::ReviewErrorCode;
using platform::review::ReviewOperation;
using platform::review::ReviewService;

namespace {
// Polls the service each frame until it answers (named first: a temporary lambda in a co_await
// does not survive the suspension).
std::function<bool()> Answered(ReviewService* client, std::shared_ptr<ReviewOperation> op) {
    // The shared pointer keeps the operation alive during the wait, while the client is a plain
    // pointer and must outlive it. Update runs before the flag is read, so an answer it produces
    // is seen in the same poll.
    return [client, op] {
        client->Update();
        return op->isDone;
    };
}
}  // namespace

void GooglePlayReview::LateAwake() {
    // The desktop stand-in plays the store's part.
    reviewManager = &ReviewService::Instance();
    isInitialized = true;
}

engine::Task<void> GooglePlayReview::TRequestReviewFlow() {
    ReviewService* client = reviewManager;
    if (!client) co_return;
    // Dropping the old ticket first means a failed request leaves none behind.
    Clear();
    std::shared_ptr<ReviewOperation> op = client->RequestReviewFlow();
    std::function<bool()> answered = Answered(client, op);
    co_await engine::WaitUntil(answered);
    if (op->error != ReviewErrorCode::NoError) {
        engine::Log::Error(platform::review::ReviewErrorName(op->error));
        co_return;
    }
    playReviewInfo = op->ticket;
}

engine::Task<bool> GooglePlayReview::TLaunchReviewFlow() {
    ReviewService* client = reviewManager;
    if (!client || playReviewInfo == 0) co_return false;
    std::shared_ptr<ReviewOperation> op = client->LaunchReviewFlow(playReviewInfo);
    std::function<bool()> answered = Answered(client, op);
    co_await engine::WaitUntil(answered);
    // The ticket is cleared before the error check, so it serves one launch, successful or not.
    Clear();
    if (op->error != ReviewErrorCode::NoError) {
        engine::Log::Error(platform::review::ReviewErrorName(op->error));
        co_return false;
    }
    co_return true;
}

}  // namespace MyManager::Platforms::GooglePlays
