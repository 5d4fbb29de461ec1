#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::remote {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
// How a fetch task ended, as a task library would say it.
enum class FetchTaskState { RanToCompletion, Faulted, Canceled };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    // Unix milliseconds; 0 when never.
    int64_t throttledEndTime = 0;
    int64_t fetchTime = 0;
};

// The cloud SDK's remote configuration: fetch values, activate them, read the active ones.
// Completion callbacks run on the main thread (from the frame loop).
class RemoteConfig {
  public:
    virtual ~RemoteConfig() = default;

    // cacheSeconds 0: always ask the back-end.
    virtual void FetchAsync(double cacheSeconds, std::function<void(FetchTaskState)> onDone) = 0;
    // Makes the last fetched values the active ones; onDone(true) when something changed.
    virtual void ActivateAsync(std::function<void(bool)> onDone) = 0;
    // The active value as text; empty when the key has none.
    virtual std::string GetValue(const std::string& key) const = 0;
    virtual ConfigInfo Info() const = 0;
    // Per-frame work (transfers, completions); called by the SDK pump.
    virtual void Update() {}

    static RemoteConfig& Instance();
    static RemoteConfig* InstanceIfCreated();
    static void Install(std::unique_ptr<RemoteConfig> config);
};

}  // namespace platform::remote
