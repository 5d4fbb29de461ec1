/*
 * Drives sign-in through the static GameAuthentication calls, which act on the
 * FirebaseAuthenticateController in the world, which in turn talks to a fake service. A test
 * starts a request, has the fake answer it, then runs frames so that the queued answer is handled
 * on the main thread. The fixture's two handlers record the events raised, and the tests compare
 * those records with the number of requests the fake received. The controller stays locked until
 * Initialized is called, so most tests begin with that call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "framework/threading/ThreadingManager.h"
#include "platform/auth/FakeAuthService.h"
#include "services/authentication/GameAuthentication.h"
#include "services/firebase/FirebaseAuthenticateController.h"
#include "support/TestWorld.h"

using MyManager::GameAuthentication::GameAuthentication;
using MyManager::Plugin::Firebase::FirebaseAuthenticateController;
using platform::auth::AuthResult;
using platform::auth::AuthTaskState;
using platform::auth::AuthUser;
using platform::auth::FakeAuthService;

namespace {
// The sign-in controller over a scripted service whose answers come from other threads.
class AuthenticationTest : public WorldTest {
  protected:
    // The threading manager and the fake service are in place before the controller is created,
    // and the handlers are registered before the first frame, so no event can be missed.
    void SetUp() override {
        WorldTest::SetUp();
        world->CreateGameObject("ThreadingManager")->AddComponent<MyManager::Threading::ThreadingManager>();
        auto fake = std::make_unique<FakeAuthService>();
        // Keeps a plain pointer for scripting, taken before the move because Install takes over
        // ownership.
        service = fake.get();
        platform::auth::AuthService::Install(std::move(fake));
        controller = world->CreateGameObject("Auth")->AddComponent<FirebaseAuthenticateController>();
        // Records the thread and the signed-in state at the moment of the event, since checking
        // after the frame could not tell whether the state was already up to date when listeners
        // ran.
        stateToken = GameAuthentication::RegisterFirebaseAuthenticateController_OnAuth_StateChanged([this] {
            stateThreads.push_back(std::this_thread::get_id());
            signedInAtEvent.push_back(GameAuthentication::IsSignedIn());
        });
        tokenToken = GameAuthentication::RegisterFirebaseAuthenticateController_OnAuth_IdTokenChanged(
            [this] { ++tokenEvents; });
        Frames(1);
    }
    // The handlers capture this fixture, so they are removed before it goes away. The fake stays
    // installed until the world is torn down, so a controller destroyed there can still reach its
    // service.
    void TearDown() override {
        GameAuthentication::DeregisterFirebaseAuthenticateController_OnAuth_StateChanged(stateToken);
        GameAuthentication::DeregisterFirebaseAuthenticateController_OnAuth_IdTokenChanged(tokenToken);
        WorldTest::TearDown();
        platform::auth::AuthService::Install(nullptr);
    }
    // A successful answer for a user with an empty display name, for which GetProfile_Name falls
    // back to "Anonymous".
    static AuthResult Guest(const std::string& id) {
        return AuthResult{AuthTaskState::RanToCompletion, AuthUser{id, "", true}, ""};
    }

    // Owned by the installed service slot, so not valid after TearDown has cleared it.
    FakeAuthService* service = nullptr;
    FirebaseAuthenticateController* controller = nullptr;
    // Registration handles, needed to remove exactly these handlers again.
    int stateToken = 0;
    int tokenToken = 0;
    std::vector<std::thread::id> stateThreads;
    std::vector<bool> signedInAtEvent;
    int tokenEvents = 0;
};
}  // namespace

TEST_F(AuthenticationTest, BeforeTheCloudStartUpEverythingIsLockedAndANoOp) {
    EXPECT_TRUE(GameAuthentication::IsLock());
    EXPECT_FALSE(GameAuthentication::IsSignedIn());
    EXPECT_EQ(GameAuthentication::GetProfile_Name(), "Anonymous");
    // While locked, a sign-in hands back a task that completes without the service being asked, so
    // callers can wait on it without a special case.
    auto task = GameAuthentication::SignInWithFirebaseAnonymously();
    Frames(1);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(GameAuthentication::IsBusy());
    GameAuthentication::SignOut();
    EXPECT_EQ(service->signInRequests, 0);
    EXPECT_EQ(service->signOuts, 0);
}

TEST_F(AuthenticationTest, AGuestSignInIsGuardedAndRaisedOnTheMainThread) {
    controller->Initialized();
    EXPECT_FALSE(GameAuthentication::IsLock());
    engine::LogCapture log;
    auto first = GameAuthentication::SignInWithFirebaseAnonymously();
    EXPECT_TRUE(GameAuthentication::IsBusy());
    // The first request is still unanswered, so the busy guard turns this one away; signInRequests
    // stays at 1.
    auto second = GameAuthentication::SignInWithFirebaseAnonymously();
    EXPECT_TRUE(second.IsCompleted()) << "a second sign-in returns at once";
    GameAuthentication::SignOut();
    EXPECT_EQ(service->signOuts, 0) << "no sign-out during a sign-in";
    EXPECT_EQ(service->signInRequests, 1);

    service->FinishSignIn(Guest("guest0123456789"));
    EXPECT_TRUE(stateThreads.empty()) << "nothing runs on the service's thread";
    // The answer was only queued by FinishSignIn; the frames let the main thread pick it up and
    // finish the waiting task.
    Frames(2);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(GameAuthentication::IsBusy());
    ASSERT_EQ(stateThreads.size(), 1u);
    EXPECT_EQ(stateThreads[0], std::this_thread::get_id());
    // Listeners already see IsSignedIn as true inside the event.
    EXPECT_EQ(signedInAtEvent, std::vector<bool>{true});
    EXPECT_EQ(tokenEvents, 1);
    EXPECT_TRUE(GameAuthentication::IsSignedIn());
    EXPECT_EQ(GameAuthentication::GetProfile_Name(), "Anonymous") << "a guest has no display name";
    // The user id reaches the log at debug level only, cut short.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "Signed in: gues..."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, FirebaseAuthenticateController::kSignInSucceeded));
    // The capture has been open since before the request, so this covers the whole sign-in at any
    // level.
    EXPECT_FALSE(log.Contains("guest0123456789"));
}

TEST_F(AuthenticationTest, TheSameUserRaisesNothingAndASignOutRaisesOnce) {
    controller->Initialized();
    auto task = GameAuthentication::SignInWithFirebaseAnonymously();
    service->FinishSignIn(Guest("guest-a"));
    Frames(2);
    // The service announces the same user again; the controller compares users and raises no
    // second state event.
    service->RepeatState();
    Frames(1);
    EXPECT_EQ(stateThreads.size(), 1u);
    service->RefreshToken();
    Frames(1);
    // One token event came with the sign-in and one with the refresh. The sign-out below adds
    // none, and neither does a refresh without a user.
    EXPECT_EQ(tokenEvents, 2);

    GameAuthentication::SignOut();
    Frames(1);
    EXPECT_EQ(signedInAtEvent, (std::vector<bool>{true, false}));
    EXPECT_FALSE(GameAuthentication::IsSignedIn());
    service->RefreshToken();
    Frames(1);
    EXPECT_EQ(tokenEvents, 2) << "no token event without a user";
}

// A fault does not escape through the task: it completes, the service's message is logged, and no
// state event is raised.
TEST_F(AuthenticationTest, AFailedSignInIsLoggedAndFreesTheGuard) {
    controller->Initialized();
    engine::LogCapture log;
    auto task = GameAuthentication::SignInWithFirebaseAnonymously();
    service->FinishSignIn(AuthResult{AuthTaskState::Faulted, std::nullopt, "no network"});
    Frames(2);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(GameAuthentication::IsBusy());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             std::string(FirebaseAuthenticateController::kSignInFailed) + "no network"));
    EXPECT_TRUE(stateThreads.empty());
    auto again = GameAuthentication::SignInWithFirebaseAnonymously();
    // The count reaching 2 proves that the guard was released, as a blocked call would not have
    // reached the service.
    EXPECT_EQ(service->signInRequests, 2);
    // Answers the second request too, so no sign-in is left pending at tear-down.
    service->FinishSignIn(Guest("guest-b"));
    Frames(2);
}

TEST_F(AuthenticationTest, ADestroyedControllerHearsNothingMore) {
    controller->Initialized();
    // The controller pointer is invalid from here on; the static calls find no controller and
    // report locked again.
    world->DestroyImmediate(&controller->gameObject());
    EXPECT_TRUE(GameAuthentication::IsLock());
    service->RepeatState();
    Frames(1);
    EXPECT_TRUE(stateThreads.empty());
}
