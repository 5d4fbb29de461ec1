#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace engine {

enum class ContentStatus { None, Succeeded, Failed };

// A content or localisation operation in progress: done or not, how far (0..1), how it ended,
// and an error text when it failed. Await Wait() from a task, or listen to completed.
class ContentOperation {
  public:
    bool IsDone() const { return done_; }
    float PercentComplete() const { return percent_; }
    ContentStatus Status() const { return status_; }
    const std::string& OperationException() const { return error_; }
    // What the operation ended with, as text ("Succeeded", "Failed: <why>"); empty until done.
    std::string ResultText() const;
    // False once released.
    bool IsValid() const { return valid_; }
    Task<void> Wait() const;

    Event<> completed;

    // The operation's side; the content and localisation code call these.
    void SetProgress(float p) { percent_ = p; }
    void Finish(ContentStatus status, std::string error = {});
    void Invalidate() { valid_ = false; }

  private:
    bool done_ = false;
    bool valid_ = true;
    float percent_ = 0;
    ContentStatus status_ = ContentStatus::None;
    std::string error_;
    std::shared_ptr<bool> doneFlag_ = std::make_shared<bool>(false);
};

}  // namespace engine
