/*
 * Carries a shared task together with its percentage, done flag and status. The values are
 * independent: setting one does not update the others, so the code running the task has to keep
 * them in step.
 */
#pragma once

#include <memory>

#include "engine/core/Task.h"
#include "framework/threading/TaskProgressStatus.h"

namespace MyManager::Threading {

// Progress of one running task, for code that wants to show it.
class AsyncOperationProgress {
  public:
    static AsyncOperationProgress CreateTaskProgress();
    void ResetProgress();

    const std::shared_ptr<engine::Task<void>>& Task() const { return task; }
    // Shared ownership keeps the task object alive for as long as this progress holds it.
    void SetTask(std::shared_ptr<engine::Task<void>> value) { task = std::move(value); }
    float PercentCompleted() const { return percentCompleted; }
    void SetPercentCompleted(float value) { percentCompleted = value; }
    bool IsDone() const { return isDone; }
    void SetIsDone(bool value) { isDone = value; }
    Threading::TaskProgressStatus TaskProgressStatus() const { return taskProgressStatus; }
    void SetTaskProgressStatus(Threading::TaskProgressStatus value) { taskProgressStatus = value; }

  private:
    std::shared_ptr<engine::Task<void>> task;
    float percentCompleted = 0;
    bool isDone = false;
    // A plainly constructed object has None; CreateTaskProgress and ResetProgress give Created.
    Threading::TaskProgressStatus taskProgressStatus = Threading::TaskProgressStatus::None;
};

}  // namespace MyManager::Threading
