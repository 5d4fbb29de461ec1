/*
 * Stages of a tracked task; resetting its progress gives Created.
 */
#pragma once

namespace MyManager::Threading {

enum class TaskProgressStatus { None = 0, Created = 1, Running = 2, Completed = 3, Faulted = 4 };

}  // namespace MyManager::Threading
