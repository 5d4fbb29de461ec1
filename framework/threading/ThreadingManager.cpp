#include "framework/threading/ThreadingManager.h"

#include <exception>

#include "engine/core/Log.h"

namespace MyManager::Threading {

std::mutex& ThreadingManager::QueueLock() {
    static std::mutex lock;
    return lock;
}

std::deque<ThreadingManager::Action>& ThreadingManager::ActionQueue() {
    static std::deque<Action> queue;
    return queue;
}

// A failing action is logged and never reaches the caller or stops the queue.
void ThreadingManager::Invoke(const Action& action) {
    engine::Log::RunGuarded(action, kActionFailed);
}

bool ThreadingManager::IsOnMainThread() {
    std::thread::id main = mainThreadId.load();
    if (main == std::thread::id()) return false;
    return std::this_thread::get_id() == main;
}

void ThreadingManager::RunOnMainThread(Action action) {
    if (!action) return;
    if (IsOnMainThread()) {
        Invoke(action);
        return;
    }
    std::lock_guard lock(QueueLock());
    ActionQueue().push_back(std::move(action));
}

size_t ThreadingManager::PendingCount() {
    std::lock_guard lock(QueueLock());
    return ActionQueue().size();
}

void ThreadingManager::Awake() {
    try {
        mainThreadId.store(std::this_thread::get_id());
    } catch (const std::exception& e) {
        engine::Log::Exception(e, kNoMainThread);
    }
}

void ThreadingManager::Update() {
    Drain();
}

bool ThreadingManager::TakeOldest(Action& out) {
    // The emptiness test and the removal happen under one lock: a producer may be appending.
    std::lock_guard lock(QueueLock());
    if (ActionQueue().empty()) return false;
    out = std::move(ActionQueue().front());
    ActionQueue().pop_front();
    return true;
}

void ThreadingManager::Drain() {
    // Actions run outside the lock so they may queue more; those run in this same drain.
    Action action;
    while (TakeOldest(action)) {
        Invoke(action);
        action = nullptr;
    }
}

}  // namespace MyManager::Threading
