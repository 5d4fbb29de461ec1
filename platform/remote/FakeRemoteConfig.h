#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/remote/RemoteConfig.h"

namespace platform::remote {

// A scriptable remote configuration for tests. Fetch and activation complete on the next
// Update, as the SDK's continuations would.
class FakeRemoteConfig : public RemoteConfig {
  public:
    void FetchAsync(double, std::function<void(FetchTaskState)> onDone) override {
        ++fetches;
        if (throwOnFetch) throw std::runtime_error("fetch could not start");
        pending.push_back([this, onDone] {
            info = answer;
            if (onDone) onDone(taskState);
        });
    }
    void ActivateAsync(std::function<void(bool)> onDone) override {
        activating = [this, onDone] {
            active = fetched;
            if (onDone) onDone(true);
        };
        activationLeft = activationUpdates;
    }
    std::string GetValue(const std::string& key) const override {
        auto it = active.find(key);
        return it == active.end() ? std::string() : it->second;
    }
    ConfigInfo Info() const override { return info; }
    void Update() override {
        if (activating && activationLeft-- <= 0) std::exchange(activating, nullptr)();
        auto ready = std::move(pending);
        pending.clear();
        for (auto& step : ready)
            step();
    }

    std::map<std::string, std::string> fetched;
    std::map<std::string, std::string> active;
    ConfigInfo answer{LastFetchStatus::Success, FetchFailureReason::Invalid, 0, 0};
    ConfigInfo info;
    FetchTaskState taskState = FetchTaskState::RanToCompletion;
    bool throwOnFetch = false;
    int fetches = 0;
    // Updates an activation takes to end.
    int activationUpdates = 0;
    int activationLeft = 0;
    std::function<void()> activating;
    std::vector<std::function<void()>> pending;
};

}  // namespace platform::remote
