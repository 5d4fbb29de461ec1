#pragma once

#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "framework/core/SingletonAbstract.h"

namespace MyManager::Plugin::Face {

// The social SDK as the game uses it: started during application start-up, then used for the
// milestone app events. IsInitialized says the SDK is usable; until then app events are dropped.
class FacebookManager : public SingletonAbstract<FacebookManager> {
  public:
    // Set in the scene: whether the social SDK is used at all.
    bool isEnable = true;

    void LateStart() override;

    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, float value);
    // Waits 1 s of real time once when the SDK is not up yet, then sends if it now is.
    static engine::Task<void> TLogEvent(std::string eventName);

    bool IsGettingInfo() const { return isGettingInfo; }
    bool Isloging() const { return isloging; }
    bool IsLogin() const { return isLogin; }
    const std::string& User_Id() const { return user_Id; }
    const std::string& Info_Id() const { return info_Id; }
    const std::string& Info_Name() const { return info_Name; }
    const std::string& Info_Email() const { return info_Email; }

    static const std::vector<std::string> permissions;
    static constexpr const char* kInitFailed = "Failed to Initialize the Facebook SDK";
    static constexpr const char* kPermission = "Facebook permission: ";

  protected:
    void LateAwake() override {}

  private:
    void OnSdkReady();
    void UpdateLoginState();
    static bool CanSend(const std::string& eventName);

    bool isGettingInfo = false;
    bool isloging = false;
    bool isLogin = false;
    std::string user_Id;
    std::string info_Id;
    std::string info_Name;
    std::string info_Email;
};

}  // namespace MyManager::Plugin::Face
