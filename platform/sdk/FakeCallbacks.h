#pragma once

#include <functional>
#include <thread>

namespace platform::sdk {

// How a fake SDK fires its callbacks: on the caller's thread, or on a worker thread as a phone's
// SDK may (the fake waits for it). Remembers the thread of the last one.
struct FakeCallbacks {
    bool onWorkerThread = false;
    std::thread::id lastThread;

    void Call(const std::function<void()>& callback) {
        if (!callback) return;
        if (!onWorkerThread) {
            lastThread = std::this_thread::get_id();
            callback();
            return;
        }
        std::thread worker([this, &callback] {
            lastThread = std::this_thread::get_id();
            callback();
        });
        worker.join();
    }
};

}  // namespace platform::sdk
