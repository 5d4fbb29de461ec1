#pragma once

#include <atomic>
#include <functional>

#include "engine/core/Task.h"

namespace MyManager::GameAuthentication {

// What the title flow calls for sign-in: it refuses a second sign-in while one runs and says
// whether sign-in is possible at all. Events are raised on the main thread.
class GameAuthentication {
  public:
    using Action = std::function<void()>;

    // A sign-in (or account creation) started here is running.
    static bool IsBusy() { return isCreating || isSigning; }
    // No sign-in controller, or the cloud start-up has not made it usable.
    static bool IsLock();
    static bool IsSignedIn();
    static std::string GetProfile_Name();

    // Return a token for the matching Deregister call.
    static int RegisterFirebaseAuthenticateController_OnAuth_StateChanged(Action action);
    static void DeregisterFirebaseAuthenticateController_OnAuth_StateChanged(int token);
    static int RegisterFirebaseAuthenticateController_OnAuth_IdTokenChanged(Action action);
    static void DeregisterFirebaseAuthenticateController_OnAuth_IdTokenChanged(int token);

    static engine::Task<void> SignInWithFirebaseAnonymously();
    static void SignOut();

  private:
    inline static std::atomic<bool> isCreating{false};
    inline static std::atomic<bool> isSigning{false};
};

}  // namespace MyManager::GameAuthentication
