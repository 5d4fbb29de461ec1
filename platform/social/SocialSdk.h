#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::social {

// The social SDK as the game uses it: start-up, app activation, login state and app events.
class SocialSdk {
  public:
    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    // onInitComplete runs once the SDK has tried to start (look at IsInitialized then);
    // onHideGame is told when the SDK covers the game.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string AccessTokenUserId() const = 0;
    virtual std::vector<std::string> AccessTokenPermissions() const = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum) = 0;
    virtual void Update() {}

    static SocialSdk& Instance();
    static SocialSdk* InstanceIfCreated();
    static void Install(std::unique_ptr<SocialSdk> sdk);
};

}  // namespace platform::social
