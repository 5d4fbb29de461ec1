/*
 * Follows the authentication service through two listeners and passes its changes on to
 * subscribers on the main thread. Initialized registers the listeners, which hold a weak reference
 * to a shared State, so a late notification finds either a live State or nothing. A state change
 * is compared with the stored user, recorded under the State's lock, and then queued as a Raise,
 * which runs copies of the subscribed handlers. The subscriber lists are static and have their own
 * lock, so they outlast a call to Unsubscribe. Sign-in and sign-out need Initialized first.
 */
#include "services/firebase/FirebaseAuthenticateController.h"

#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "framework/threading/ThreadingManager.h"
#include "platform/auth/AuthService.h"
#include "platform/sdk/ShortId.h"

namespace MyManager::Plugin::Firebase {
namespace {
using platform::auth::AuthResult;
using platform::auth::AuthService;
using platform::auth::AuthTaskState;
using platform::auth::AuthUser;
using platform::sdk::ShortId;
using Threading::ThreadingManager;
using Action = FirebaseAuthenticateController::Action;

// One counter numbers both lists, so a token belongs to a single event: if a state handler gets 1,
// the next token handler gets 2, and removing 2 from the state list does nothing.
struct Subscribers {
    std::mutex lock;
    int next = 1;
    std::map<int, Action> state;
    std::map<int, Action> token;
};

Subscribers& Events() {
    static Subscribers events;
    return events;
}

// Identifiers reach the log at debug level only, and cut short.
void LogOnMainThread(engine::LogLevel level, std::string text) {
    ThreadingManager::RunOnMainThread([level, text = std::move(text)] { engine::Log::Write(level, text); });
}
}  // namespace

// The lock guards the user; isSignedIn is atomic so that IsSignedIn can read it without the lock.
struct FirebaseAuthenticateController::State {
    std::mutex lock;
    std::optional<AuthUser> user;
    std::atomic<bool> isSignedIn{false};
    AuthService* auth = nullptr;
};

int FirebaseAuthenticateController::AddOnAuth_StateChanged(Action action) {
    std::lock_guard lock(Events().lock);
    Events().state[Events().next] = std::move(action);
    return Events().next++;
}

void FirebaseAuthenticateController::RemoveOnAuth_StateChanged(int token) {
    std::lock_guard lock(Events().lock);
    Events().state.erase(token);
}

int FirebaseAuthenticateController::AddOnAuth_IdTokenChanged(Action action) {
    std::lock_guard lock(Events().lock);
    Events().token[Events().next] = std::move(action);
    return Events().next++;
}

void FirebaseAuthenticateController::RemoveOnAuth_IdTokenChanged(int token) {
    std::lock_guard lock(Events().lock);
    Events().token.erase(token);
}

// Handlers run from a copy and outside the lock, so they may add or remove subscribers without a
// deadlock. A handler removed during the round still runs in it. Order follows the tokens, lowest
// first, and a handler's standard exception is logged so that the next ones still run.
void FirebaseAuthenticateController::Raise(bool stateEvent) {
    std::vector<Action> actions;
    {
        std::lock_guard lock(Events().lock);
        for (auto& [token, action] : stateEvent ? Events().state : Events().token)
            actions.push_back(action);
    }
    for (auto& action : actions) {
        try {
            if (action) action();
        } catch (const std::exception& e) {
            engine::Log::Exception(e, kHandlerFailed);
        }
    }
}

void FirebaseAuthenticateController::Initialized() {
    // Drops the listeners of an earlier call, so that calling this twice does not deliver each
    // change twice.
    Unsubscribe();
    auth = &AuthService::Instance();
    state_ = std::make_shared<State>();
    state_->auth = auth;
    std::weak_ptr<State> weak = state_;
    stateListener_ = auth->AddStateChangedListener([weak] {
        if (auto state = weak.lock()) Auth_StateChanged(state);
    });
    tokenListener_ = auth->AddIdTokenChangedListener([weak] {
        if (auto state = weak.lock()) Auth_IdTokenChanged(state);
    });
    isInitialized = true;
    // A session kept from an earlier run counts as a change from "nobody".
    Auth_StateChanged(state_);
}

// Clearing auth makes a second call harmless and turns later sign-in and sign-out calls into
// no-ops, even though isInitialized stays true.
void FirebaseAuthenticateController::Unsubscribe() {
    if (auth == nullptr) return;
    auth->RemoveListener(stateListener_);
    auth->RemoveListener(tokenListener_);
    auth = nullptr;
    state_.reset();
}

void FirebaseAuthenticateController::OnDestroy() {
    SingletonAbstract::OnDestroy();
    Unsubscribe();
}

void FirebaseAuthenticateController::Auth_StateChanged(const std::shared_ptr<State>& state) {
    std::optional<AuthUser> current = state->auth->CurrentUser();
    {
        std::lock_guard lock(state->lock);
        // An unchanged user raises nothing, so a first start with nobody signed in stays silent. A
        // direct switch from one user to another logs only the sign-in and raises one event.
        if (current == state->user) return;
        const bool signedIn = current.has_value();
        state->isSignedIn = signedIn;
        if (!signedIn && state->user)
            LogOnMainThread(engine::LogLevel::Debug, kSignedOut + ShortId(state->user->userId));
        state->user = current;
        if (signedIn) LogOnMainThread(engine::LogLevel::Debug, kSignedIn + ShortId(current->userId));
    }
    ThreadingManager::RunOnMainThread([] { Raise(true); });
}

void FirebaseAuthenticateController::Auth_IdTokenChanged(const std::shared_ptr<State>& state) {
    {
        std::lock_guard lock(state->lock);
        // A token notification is dropped while no user has been recorded by Auth_StateChanged.
        if (!state->user) return;
    }
    ThreadingManager::RunOnMainThread([] { Raise(false); });
}

engine::Task<void> FirebaseAuthenticateController::SignInWithFirebaseAnonymously() {
    if (!isInitialized || auth == nullptr) co_return;
    // Shared with the callback, which can then still write to it if the waiting task has already
    // gone.
    auto done = std::make_shared<std::atomic<bool>>(false);
    auth->SignInAnonymously([done](AuthResult result) {
        switch (result.state) {
            case AuthTaskState::Canceled:
                LogOnMainThread(engine::LogLevel::Error, kSignInCanceled);
                break;
            case AuthTaskState::Faulted:
                LogOnMainThread(engine::LogLevel::Error, kSignInFailed + result.error);
                break;
            case AuthTaskState::RanToCompletion: {
                const AuthUser user = result.user.value_or(AuthUser{});
                LogOnMainThread(engine::LogLevel::Debug,
                                kSignInSucceeded + user.displayName + " (" + ShortId(user.userId) + ")");
                break;
            }
        }
        // Set for success, failure and cancellation alike, so the wait ends in each case; the
        // outcome itself shows only in the log.
        ThreadingManager::RunOnMainThread([done] { *done = true; });
    });
    // Named: GCC 12 may destroy a capturing temporary in a co_await operand twice.
    std::function<bool()> finished = [done] { return done->load(); };
    co_await engine::WaitUntil(finished);
}

void FirebaseAuthenticateController::SignOut() {
    if (!isInitialized || auth == nullptr) return;
    auth->SignOut();
}

bool FirebaseAuthenticateController::IsSignedIn() const {
    return state_ && state_->isSignedIn;
}

std::string FirebaseAuthenticateController::GetProfile_Name() const {
    if (!IsSignedIn() || auth == nullptr) return kAnonymous;
    std::lock_guard lock(state_->lock);
    // Checked again under the lock, because a sign-out on another thread can fall between
    // IsSignedIn and this point.
    if (!state_->user || state_->user->displayName.empty()) return kAnonymous;
    return state_->user->displayName;
}

}  // namespace MyManager::Plugin::Firebase
