/*
 * Plays the authentication service under a test's control. A sign-in only stores its completion;
 * FinishSignIn later sets the user, notifies the listeners and runs the completion. Callbacks run
 * on a fresh thread that is joined at once, so they have all finished when the triggering call
 * returns.
 */
#pragma once

#include <map>
#include <mutex>
#include <thread>

#include "platform/auth/AuthService.h"

namespace platform::auth {

// A scriptable authentication service for tests: sign-ins wait until the test finishes them,
// and every notification and completion comes from another thread.
class FakeAuthService : public AuthService {
  public:
    std::optional<AuthUser> CurrentUser() const override {
        std::lock_guard l(lock);
        return current;
    }
    int AddStateChangedListener(Listener listener) override {
        std::lock_guard l(lock);
        state[next] = std::move(listener);
        // Both listener maps draw ids from one counter, so an id is in at most one of them and
        // RemoveListener can erase it from both.
        return next++;
    }
    int AddIdTokenChangedListener(Listener listener) override {
        std::lock_guard l(lock);
        token[next] = std::move(listener);
        return next++;
    }
    void RemoveListener(int id) override {
        std::lock_guard l(lock);
        state.erase(id);
        token.erase(id);
    }
    void SignInAnonymously(std::function<void(AuthResult)> onDone) override {
        ++signInRequests;
        // Only one completion is held; a second request before FinishSignIn replaces the first,
        // which is then never called.
        pending = std::move(onDone);
    }
    void SignOut() override {
        ++signOuts;
        OnWorker([this] {
            SetUser(std::nullopt);
            // Token listeners are not told of a sign-out here.
            Notify(state);
        });
    }

    // Ends the running sign-in with this result, from a worker thread.
    void FinishSignIn(AuthResult result) {
        // Taken out and cleared before the worker runs, so a completion that starts another
        // sign-in does not have its new request wiped.
        auto done = std::move(pending);
        pending = nullptr;
        OnWorker([this, result, done] {
            // A result without a user leaves the current user alone and notifies nobody; only the
            // completion runs.
            if (result.user) {
                SetUser(result.user);
                Notify(state);
                Notify(token);
            }
            if (done) done(result);
        });
    }
    // The service reports its current state again (same user).
    void RepeatState() {
        OnWorker([this] { Notify(state); });
    }
    void RefreshToken() {
        OnWorker([this] { Notify(token); });
    }

    int signInRequests = 0;
    int signOuts = 0;
    std::function<void(AuthResult)> pending;

  private:
    template <class F>
    static void OnWorker(F f) {
        // Callers must not hold the lock here, since the work takes it and the join would wait
        // forever.
        std::thread(f).join();
    }
    void SetUser(std::optional<AuthUser> user) {
        std::lock_guard l(lock);
        current = std::move(user);
    }
    void Notify(const std::map<int, Listener>& listeners) {
        // Listeners run from a copy with the lock released, so they may call CurrentUser or add
        // and remove listeners, which take the same lock.
        std::map<int, Listener> copy;
        {
            std::lock_guard l(lock);
            copy = listeners;
        }
        for (auto& [id, listener] : copy)
            listener();
    }

    mutable std::mutex lock;
    std::optional<AuthUser> current;
    int next = 1;
    std::map<int, Listener> state;
    std::map<int, Listener> token;
};

}  // namespace platform::auth
