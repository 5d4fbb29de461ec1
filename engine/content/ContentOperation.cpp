/*
 * Ends an operation once and lets tasks wait for that end.
 */
#include "engine/content/ContentOperation.h"

namespace engine {
namespace {
// Holds the flag rather than the operation, so the wait stays valid if the operation is destroyed
// first.
Task<void> WaitFlag(std::shared_ptr<bool> done) {
    std::function<bool()> ready = [done] { return *done; };
    co_await WaitUntil(ready);
}
}  // namespace

std::string ContentOperation::ResultText() const {
    if (!done_) return {};
    if (status_ == ContentStatus::Succeeded) return "Succeeded";
    return error_.empty() ? std::string("Failed") : "Failed: " + error_;
}

Task<void> ContentOperation::Wait() const {
    return WaitFlag(doneFlag_);
}

void ContentOperation::Finish(ContentStatus status, std::string error) {
    // The first result stands; a later Finish changes nothing.
    if (done_) return;
    status_ = status;
    error_ = std::move(error);
    percent_ = 1;
    done_ = true;
    *doneFlag_ = true;
    // Invoked last, so listeners see the final state.
    completed.Invoke();
}

}  // namespace engine
