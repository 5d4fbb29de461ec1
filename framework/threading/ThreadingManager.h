#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/core/Component.h"

namespace MyManager::Threading {

// The one bridge from other threads to game state. An action handed over on the main thread
// runs at once; one from any other thread waits in a locked queue for the next frame's drain.
class ThreadingManager : public engine::Component {
  public:
    using Action = std::function<void()>;

    static bool IsOnMainThread();
    static void RunOnMainThread(Action action);
    // Queued actions not yet run (takes the lock).
    static size_t PendingCount();

    void Awake() override;
    void Update() override;

    static constexpr const char* kActionFailed = "ThreadingManager: action failed";
    static constexpr const char* kNoMainThread = "ThreadingManager: cannot read the main thread id";

  private:
    static void Drain();
    static void Invoke(const Action& action);
    static bool TakeOldest(Action& out);

    static std::mutex& QueueLock();
    static std::deque<Action>& ActionQueue();
    // Empty (no thread) until the component is created, so earlier calls are always queued.
    inline static std::atomic<std::thread::id> mainThreadId{};
};

}  // namespace MyManager::Threading
