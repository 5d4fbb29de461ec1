#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "framework/core/SingletonAbstract.h"

namespace platform::auth {
class AuthService;
}

namespace MyManager::Plugin::Firebase {

// Follows the authentication service's sign-in state and re-raises its state and token
// notifications on the main thread. Usable (IsInitialized) once the cloud start-up called
// Initialized; before that every operation is a no-op.
class FirebaseAuthenticateController : public SingletonAbstract<FirebaseAuthenticateController> {
  public:
    using Action = std::function<void()>;

    void LateStart() override {}
    void OnDestroy() override;

    void Initialized();
    engine::Task<void> SignInWithFirebaseAnonymously();
    void SignOut();
    // The signed-in user's display name, or "Anonymous".
    std::string GetProfile_Name() const;
    bool IsSignedIn() const;

    // Subscribers run on the main thread. Safe to call from any thread; returns a token.
    static int AddOnAuth_StateChanged(Action action);
    static void RemoveOnAuth_StateChanged(int token);
    static int AddOnAuth_IdTokenChanged(Action action);
    static void RemoveOnAuth_IdTokenChanged(int token);

    static constexpr const char* kAnonymous = "Anonymous";
    static constexpr const char* kSignedIn = "Signed in: ";
    static constexpr const char* kSignedOut = "Signed out: ";
    static constexpr const char* kSignInSucceeded = "User signed in successfully: ";
    static constexpr const char* kSignInCanceled = "SignInAnonymouslyAsync was canceled.";
    static constexpr const char* kSignInFailed = "SignInAnonymouslyAsync encountered an error: ";
    static constexpr const char* kHandlerFailed = "FirebaseAuthenticateController: handler failed";

  protected:
    void LateAwake() override { isInitialized = false; }

  private:
    // What the service's threads may touch; outlives the component while a notification runs.
    struct State;
    static void Auth_StateChanged(const std::shared_ptr<State>& state);
    static void Auth_IdTokenChanged(const std::shared_ptr<State>& state);
    static void Raise(bool stateEvent);
    void Unsubscribe();

    std::shared_ptr<State> state_;
    platform::auth::AuthService* auth = nullptr;
    int stateListener_ = 0;
    int tokenListener_ = 0;
};

}  // namespace MyManager::Plugin::Firebase
