#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/Component.h"

namespace platform::ads {

// The advertising SDK's own way back to the main thread: callbacks handed over from any thread
// wait in a locked queue and run during the next frame, in the order they came. One persistent
// object carries it; it also gives the advertising and consent SDKs their per-frame turn.
class MobileAdsEventExecutor : public engine::Component {
  public:
    using Action = std::function<void()>;

    // Safe from any thread.
    static void ExecuteInUpdate(Action action);
    // Makes the executor's object in the current world if there is none (main thread only).
    static MobileAdsEventExecutor* Initialize();
    static size_t PendingCount();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static constexpr const char* kObjectName = "MobileAdsMainThreadExecuter";
    static constexpr const char* kActionFailed = "MobileAdsEventExecutor: callback failed";

  private:
    // What was queued before this frame's turn; callbacks queued while it runs wait a frame.
    static std::deque<Action> TakeAll();

    static std::mutex& Lock();
    static std::deque<Action>& Queue();
    inline static MobileAdsEventExecutor* instance_ = nullptr;
};

}  // namespace platform::ads
