/*
 * Stands between the game and a sign-in controller that may not exist, and has a fallback answer
 * for that case: locked, not signed in, anonymous name. Sign-in and sign-out check the busy flags
 * first and return without an error when one is set. A finished sign-in task is thus no proof of
 * success; ask IsSignedIn afterwards.
 */
#include "services/authentication/GameAuthentication.h"

#include "services/firebase/FirebaseAuthenticateController.h"

namespace MyManager::GameAuthentication {
namespace {
using Plugin::Firebase::FirebaseAuthenticateController;
}

bool GameAuthentication::IsLock() {
    FirebaseAuthenticateController* controller = FirebaseAuthenticateController::Instance();
    return controller == nullptr || !controller->IsInitialized();
}

bool GameAuthentication::IsSignedIn() {
    FirebaseAuthenticateController* controller = FirebaseAuthenticateController::Instance();
    return controller != nullptr && controller->IsSignedIn();
}

std::string GameAuthentication::GetProfile_Name() {
    FirebaseAuthenticateController* controller = FirebaseAuthenticateController::Instance();
    return controller ? controller->GetProfile_Name() : FirebaseAuthenticateController::kAnonymous;
}

// Calls a static of the controller, so no instance is looked up here. Keep the token, since the
// matching Deregister identifies the action by nothing else.
int GameAuthentication::RegisterFirebaseAuthenticateController_OnAuth_StateChanged(Action action) {
    return FirebaseAuthenticateController::AddOnAuth_StateChanged(std::move(action));
}

void GameAuthentication::DeregisterFirebaseAuthenticateController_OnAuth_StateChanged(int token) {
    FirebaseAuthenticateController::RemoveOnAuth_StateChanged(token);
}

int GameAuthentication::RegisterFirebaseAuthenticateController_OnAuth_IdTokenChanged(Action action) {
    return FirebaseAuthenticateController::AddOnAuth_IdTokenChanged(std::move(action));
}

void GameAuthentication::DeregisterFirebaseAuthenticateController_OnAuth_IdTokenChanged(int token) {
    FirebaseAuthenticateController::RemoveOnAuth_IdTokenChanged(token);
}

engine::Task<void> GameAuthentication::SignInWithFirebaseAnonymously() {
    if (IsBusy()) co_return;
    // Set before the await, so a call made while this one is suspended returns at once.
    isSigning = true;
    try {
        if (FirebaseAuthenticateController* controller = FirebaseAuthenticateController::Instance())
            co_await controller->SignInWithFirebaseAnonymously();
    } catch (...) {
        // Without this reset a failed sign-in would leave IsBusy true, and later sign-ins and
        // sign-outs would be ignored.
        isSigning = false;
        throw;
    }
    isSigning = false;
}

void GameAuthentication::SignOut() {
    // Dropped, not queued: the caller has to repeat it once the sign-in is done.
    if (IsBusy()) return;
    if (FirebaseAuthenticateController* controller = FirebaseAuthenticateController::Instance())
        controller->SignOut();
}

}  // namespace MyManager::GameAuthentication
