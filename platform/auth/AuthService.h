#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::auth {

struct AuthUser {
    std::string userId;
    std::string displayName;
    bool isAnonymous = true;
    bool operator==(const AuthUser&) const = default;
};

enum class AuthTaskState { RanToCompletion, Faulted, Canceled };

struct AuthResult {
    AuthTaskState state = AuthTaskState::Faulted;
    std::optional<AuthUser> user;
    std::string error;
};

// The cloud SDK's authentication service. Its notifications and completions may arrive on any
// thread; listeners must hand their work to the main thread themselves.
class AuthService {
  public:
    using Listener = std::function<void()>;
    virtual ~AuthService() = default;

    virtual std::optional<AuthUser> CurrentUser() const = 0;
    virtual int AddStateChangedListener(Listener listener) = 0;
    virtual int AddIdTokenChangedListener(Listener listener) = 0;
    virtual void RemoveListener(int id) = 0;
    virtual void SignInAnonymously(std::function<void(AuthResult)> onDone) = 0;
    virtual void SignOut() = 0;

    static AuthService& Instance();
    static AuthService* InstanceIfCreated();
    static void Install(std::unique_ptr<AuthService> service);
};

}  // namespace platform::auth
