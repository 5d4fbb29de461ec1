/*
 * Puts a progress object in its starting state: no task, 0 percent, not done.
 */
#include "framework/threading/AsyncOperationProgress.h"

namespace MyManager::Threading {

AsyncOperationProgress AsyncOperationProgress::CreateTaskProgress() {
    AsyncOperationProgress progress;
    progress.ResetProgress();
    return progress;
}

void AsyncOperationProgress::ResetProgress() {
    // Gives up only this object's share; other holders keep the task.
    task.reset();
    percentCompleted = 0;
    isDone = false;
    taskProgressStatus = Threading::TaskProgressStatus::Created;
}

}  // namespace MyManager::Threading
