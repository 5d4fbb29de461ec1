#include "platform/review/ReviewService.h"

#include "platform/review/LocalReviewService.h"
#include "platform/sdk/ServiceSlot.h"

namespace platform::review {

using Slot = sdk::ServiceSlot<ReviewService, LocalReviewService>;

const char* ReviewErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::ErrorRequestingFlow:
            return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow:
            return "ErrorLaunchingFlow";
        case ReviewErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
        default:
            return "NoError";
    }
}

ReviewService& ReviewService::Instance() {
    return Slot::Get();
}

ReviewService* ReviewService::InstanceIfCreated() {
    return Slot::IfCreated();
}

void ReviewService::Install(std::unique_ptr<ReviewService> service) {
    Slot::Install(std::move(service));
}

}  // namespace platform::review
