#pragma once

#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/auth/AuthService.h"

namespace platform::auth {

// Desktop stand-in: guest accounts only. The guest's user id is made once and kept in
// "auth.json" in the data folder, so every sign-in of this install is the same user; the
// signed-in state survives a restart. Sign-in runs on a worker thread and notifies from there.
// Identity tokens live in memory only.
class LocalAuthService : public AuthService {
  public:
    LocalAuthService();
    ~LocalAuthService() override;

    std::optional<AuthUser> CurrentUser() const override;
    int AddStateChangedListener(Listener listener) override;
    int AddIdTokenChangedListener(Listener listener) override;
    void RemoveListener(int id) override;
    void SignInAnonymously(std::function<void(AuthResult)> onDone) override;
    void SignOut() override;

    // Waits for a running sign-in (tests, shutdown).
    void Join();

    static constexpr const char* kFile = "auth.json";
    static constexpr const char* kUnreadable = "Auth file unreadable, a new guest id will be made: ";
    static constexpr const char* kNotSaved = "Auth file not saved: ";

  private:
    struct Stored {
        std::string userId;
        bool signedIn = false;
    };
    // Only the main thread reports a damaged file; the worker reads quietly.
    static std::optional<Stored> Load(bool report);
    static bool Save(const Stored& stored, std::string* error);
    static std::string NewUserId();
    void Notify(bool state, bool token);

    mutable std::mutex mutex_;
    std::optional<AuthUser> user_;
    std::string token_;
    int nextListener_ = 1;
    std::map<int, Listener> stateListeners_;
    std::map<int, Listener> tokenListeners_;
    std::thread worker_;
};

}  // namespace platform::auth
