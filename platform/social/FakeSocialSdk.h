#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/social/SocialSdk.h"

namespace platform::social {

// A scriptable social SDK for tests: start-up outcome, login state, captured calls.
class FakeSocialSdk : public SocialSdk {
  public:
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override {
        initCalls++;
        initialized = initSucceeds;
        hideGame = std::move(onHideGame);
        if (completeInitAtOnce && onInitComplete)
            onInitComplete();
        else
            pendingInit = std::move(onInitComplete);
    }
    void ActivateApp() override { activations++; }
    bool IsLoggedIn() const override { return loggedIn; }
    std::string AccessTokenUserId() const override { return userId; }
    std::vector<std::string> AccessTokenPermissions() const override { return permissions; }
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum) override {
        appEvents.emplace_back(name, valueToSum);
    }

    bool initialized = false;
    bool initSucceeds = true;
    bool completeInitAtOnce = true;
    bool loggedIn = false;
    std::string userId;
    std::vector<std::string> permissions;
    int initCalls = 0;
    int activations = 0;
    std::function<void()> pendingInit;
    std::function<void(bool)> hideGame;
    std::vector<std::pair<std::string, std::optional<float>>> appEvents;
};

}  // namespace platform::social
