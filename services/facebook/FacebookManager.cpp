/*
 * Starts the social SDK and sends app events through it. LateStart leads, at once or through the
 * SDK's callback, to OnSdkReady, which marks the manager initialized; CanSend checks that mark and
 * the player's consent for each event. With isEnable off or a failed start the mark is not set
 * here, and events are dropped without a message.
 */
#include "services/facebook/FacebookManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "platform/sdk/CollectionConsent.h"
#include "platform/sdk/ShortId.h"
#include "platform/social/SocialSdk.h"

namespace MyManager::Plugin::Face {
namespace {
using platform::social::SocialSdk;
}  // namespace

const std::vector<std::string> FacebookManager::permissions = {"public_profile", "email"};

void FacebookManager::LateStart() {
    if (!isEnable) return;
    SocialSdk& sdk = SocialSdk::Instance();
    if (sdk.IsInitialized()) {
        OnSdkReady();
        return;
    }
    // The SDK may answer after this manager is gone; the callback then does nothing.
    engine::Ref<FacebookManager> self(this);
    sdk.Init(
        [self] {
            FacebookManager* manager = self.Get();
            if (manager == nullptr) return;
            if (SocialSdk::Instance().IsInitialized())
                manager->OnSdkReady();
            else
                engine::Log::Error(kInitFailed);
        },
        [](bool) {});
}

void FacebookManager::OnSdkReady() {
    // An activation is itself an app event: none once the player declined collection.
    if (!platform::sdk::CollectionConsent::Declined()) SocialSdk::Instance().ActivateApp();
    // Set even when the player declined, as it speaks of the SDK alone; CanSend asks for the
    // consent separately.
    SetInitialized(true);
    UpdateLoginState();
}

void FacebookManager::UpdateLoginState() {
    SocialSdk& sdk = SocialSdk::Instance();
    // Picks up a login the SDK already holds and starts none. Without one, user_Id and isLogin are
    // left as they were.
    if (!sdk.IsLoggedIn()) return;
    user_Id = sdk.AccessTokenUserId();
    for (const std::string& permission : sdk.AccessTokenPermissions())
        engine::Log::Debug(std::string(kPermission) + platform::sdk::ShortId(permission));
    isLogin = true;
}

bool FacebookManager::CanSend(const std::string& eventName) {
    FacebookManager* manager = Instance();
    return !eventName.empty() && manager != nullptr && manager->IsInitialized() &&
           !platform::sdk::CollectionConsent::Declined();
}

void FacebookManager::LogEvent(const std::string& eventName) {
    if (!CanSend(eventName)) return;
    // A missing value is passed as nullopt, which keeps it apart from a real value of 0 in the
    // overload below.
    SocialSdk::Instance().LogAppEvent(eventName, std::nullopt);
}

void FacebookManager::LogEvent(const std::string& eventName, float value) {
    if (!CanSend(eventName)) return;
    SocialSdk::Instance().LogAppEvent(eventName, value);
}

// The name is taken by value, since the caller's string may be gone after the wait. LogEvent
// repeats the checks, so if the SDK needs 3 s to start, the event is dropped after 1 s.
engine::Task<void> FacebookManager::TLogEvent(std::string eventName) {
    FacebookManager* manager = Instance();
    if (manager == nullptr || !manager->IsInitialized()) co_await engine::WaitRealSeconds(1);
    LogEvent(eventName);
}

}  // namespace MyManager::Plugin::Face
