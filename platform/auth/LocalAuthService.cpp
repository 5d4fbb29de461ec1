/*
 * Keeps one guest account in a JSON file and mirrors the signed-in user in memory. The constructor
 * restores a stored sign-in, the worker thread of SignInAnonymously makes or reuses the id, and
 * SignOut marks the file as signed out but keeps the id. Both operations first join the previous
 * worker, so file writes never overlap. The mutex guards the user, token and listeners, and is
 * released before any listener is called.
 */
#include "platform/auth/LocalAuthService.h"
#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include <random>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/sdk/ServiceSlot.h"

namespace platform::auth {
namespace {
using Slot = sdk::ServiceSlot<AuthService, LocalAuthService>;
using Json = nlohmann::json;

std::string Path() {
    return engine::Files::DataDir() + "/" + LocalAuthService::kFile;
}

std::string RandomText(size_t length) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    // The bounds are inclusive and the array counts its terminator: 62 characters make a size of
    // 63, so the last index is 61.
    std::uniform_int_distribution<size_t> pick(0, sizeof kAlphabet - 2);
    std::string text(length, ' ');
    for (char& c : text)
        c = kAlphabet[pick(device)];
    return text;
}

bool ValidUserId(const std::string& id) {
    if (id.empty() || id.size() > 128) return false;
    // Read as unsigned char because std::isalnum is undefined for negative values other than EOF.
    for (unsigned char c : id)
        if (!std::isalnum(c)) return false;
    return true;
}
}  // namespace

AuthService& AuthService::Instance() {
    return Slot::Get();
}
AuthService* AuthService::InstanceIfCreated() {
    return Slot::IfCreated();
}
void AuthService::Install(std::unique_ptr<AuthService> service) {
    Slot::Install(std::move(service));
}

LocalAuthService::LocalAuthService() {
    // Restoring notifies nobody, as no listener can be registered yet. The token is not in the
    // file, so a new one is made.
    if (auto stored = Load(true); stored && stored->signedIn) {
        user_ = AuthUser{stored->userId, "", true};
        token_ = RandomText(32);
    }
}

LocalAuthService::~LocalAuthService() {
    Join();
}

void LocalAuthService::Join() {
    // A thread cannot join itself, so Join, and with it SignInAnonymously and SignOut, must not be
    // called from a callback running on the worker.
    if (worker_.joinable()) worker_.join();
}

std::optional<LocalAuthService::Stored> LocalAuthService::Load(bool report) {
    const std::string path = Path();
    // A missing file is the normal first run and gives no warning.
    if (!engine::Files::Exists(path)) return std::nullopt;
    auto text = engine::Files::ReadAll(path);
    // A failed read becomes a null document, which fails the object check and ends in the same
    // warning as bad content.
    Json doc = text ? engine::JsonReader::Parse<Json>(*text) : Json();
    if (doc.is_object() && doc.contains("user_id") && doc["user_id"].is_string()) {
        Stored stored{doc["user_id"].get<std::string>(), doc.value("signed_in", false)};
        if (ValidUserId(stored.userId)) return stored;
    }
    if (report) engine::Log::Warning(std::string(kUnreadable) + path);
    return std::nullopt;
}

bool LocalAuthService::Save(const Stored& stored, std::string* error) {
    // "anonymous" is written for the record only; Load does not read it.
    Json doc = {{"user_id", stored.userId}, {"anonymous", true}, {"signed_in", stored.signedIn}};
    return engine::Files::WriteAtomic(Path(), doc.dump(2), error);
}

std::string LocalAuthService::NewUserId() {
    return RandomText(28);
}

std::optional<AuthUser> LocalAuthService::CurrentUser() const {
    std::lock_guard lock(mutex_);
    return user_;
}

int LocalAuthService::AddStateChangedListener(Listener listener) {
    std::lock_guard lock(mutex_);
    // The counter is shared by both maps, so an id names one listener and RemoveListener needs no
    // hint about its kind.
    stateListeners_[nextListener_] = std::move(listener);
    return nextListener_++;
}

int LocalAuthService::AddIdTokenChangedListener(Listener listener) {
    std::lock_guard lock(mutex_);
    tokenListeners_[nextListener_] = std::move(listener);
    return nextListener_++;
}

void LocalAuthService::RemoveListener(int id) {
    std::lock_guard lock(mutex_);
    stateListeners_.erase(id);
    tokenListeners_.erase(id);
}

void LocalAuthService::Notify(bool state, bool token) {
    // The mutex is not recursive, so the listeners are copied under it and called after it is
    // released; otherwise one that calls CurrentUser would deadlock. A listener removed after the
    // copy can still be called once.
    std::vector<Listener> calls;
    {
        std::lock_guard lock(mutex_);
        if (state)
            for (auto& [id, l] : stateListeners_)
                calls.push_back(l);
        if (token)
            for (auto& [id, l] : tokenListeners_)
                calls.push_back(l);
    }
    for (auto& call : calls)
        if (call) call();
}

void LocalAuthService::SignInAnonymously(std::function<void(AuthResult)> onDone) {
    // Needed before the assignment below: assigning to a thread that is still joinable ends the
    // program.
    Join();
    worker_ = std::thread([this, done = std::move(onDone)] {
        AuthResult result;
        auto stored = Load(false);
        // The stored id is reused even after a sign-out; a new one is made only when the file
        // yields none.
        Stored next{stored ? stored->userId : NewUserId(), true};
        std::string error;
        // Saved before memory changes, so on failure the current user stays, no listener is called
        // and the result keeps its default Faulted state.
        if (!Save(next, &error)) {
            result.error = std::string(kNotSaved) + error;
            if (done) done(result);
            return;
        }
        bool changed = false;
        {
            std::lock_guard lock(mutex_);
            AuthUser user{next.userId, "", true};
            // Signing in again as the same user leaves this false: state listeners stay quiet,
            // while token listeners still hear of the new token.
            changed = user_ != user;
            user_ = user;
            token_ = RandomText(32);
            result.user = user;
        }
        result.state = AuthTaskState::RanToCompletion;
        // Listeners run before the completion, so they have seen the new user when it is called.
        Notify(changed, true);
        if (done) done(result);
    });
}

void LocalAuthService::SignOut() {
    Join();
    bool changed = false;
    {
        std::lock_guard lock(mutex_);
        // A second sign-out finds no user, so it neither writes the file nor notifies.
        changed = user_.has_value();
        if (changed) {
            std::string error;
            // A failed save is only logged; the user is still signed out in memory, but the file
            // may restore the sign-in at the next start.
            if (!Save(Stored{user_->userId, false}, &error))
                engine::Log::Warning(std::string(kNotSaved) + error);
        }
        user_.reset();
        token_.clear();
    }
    if (changed) Notify(true, true);
}

}  // namespace platform::auth
