#pragma once

#include <memory>

#include "platform/collector/EventSink.h"
#include "platform/social/SocialSdk.h"

namespace platform::social {

// Desktop stand-in: starts at once, nobody is logged in, app events are JSON lines of
// "analytics.jsonl" marked with the service "social". The app id and client token come from the
// cloud settings (never from the code); the token is never written anywhere.
class LocalSocialSdk : public SocialSdk {
  public:
    explicit LocalSocialSdk(std::shared_ptr<collector::EventSink> sink = {});

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override;
    void ActivateApp() override { activations_++; }
    bool IsLoggedIn() const override { return false; }
    std::string AccessTokenUserId() const override { return {}; }
    std::vector<std::string> AccessTokenPermissions() const override { return {}; }
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum) override;
    void Update() override { sink_->Update(); }

    int Activations() const { return activations_; }
    static constexpr const char* kNoAppId = "Social SDK: no app id set; app events stay local";

  private:
    std::shared_ptr<collector::EventSink> sink_;
    bool initialized_ = false;
    int activations_ = 0;
};

}  // namespace platform::social
