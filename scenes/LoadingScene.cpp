/*
 * Sets up the objects the run depends on, then hands over to the next scene. Application, audio
 * and service objects come first, then the plug-in tree, the speed manager and the game manager,
 * whose late-start table covers managers from both the service and the plug-in trees. The loading
 * screen and the LoadManager come last, the latter carrying the build index to go on to. Several
 * steps look for an existing object first, so building the scene again reuses those objects.
 */
#include "scenes/LoadingScene.h"

#include <memory>

#include "audio/AudioObjectBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/AppObjectBuilder.h"
#include "framework/app/GameLoader.h"
#include "framework/app/GameManager.h"
#include "framework/speed/GameSpeedManager.h"
#include "framework/time/DateTime.h"
#include "gameplay/main/LoadManager.h"
#include "monetisation/ads/GDPRScript.h"
#include "monetisation/googleplay/GooglePlayReview.h"
#include "monetisation/googleplay/GooglePlayUpdate.h"
#include "monetisation/iap/IAPManager.h"
#include "platform/notification/LocalNotificationService.h"
#include "scenes/LoadingScreenBuilder.h"
#include "services/ServicesObjectBuilder.h"
#include "services/adjust/AdjustManager.h"
#include "services/facebook/FacebookManager.h"
#include "services/firebase/FirebaseAuthenticateController.h"
#include "services/firebase/FirebaseDatabaseController.h"
#include "services/firebase/FirebaseManager.h"
#include "services/notification/NotificationManager.h"

namespace {
constexpr const char* kPluginsRoot = "[Plugins]";

// Makes a named object under the parent and returns its new component. The parent is dereferenced,
// so it must not be null.
template <class T>
T* Child(engine::World& world, engine::GameObject* parent, const char* name) {
    return world.CreateGameObject(name, &parent->transform())->AddComponent<T>();
}

// Looks the manager up when it is called, not when the table is filled, and does nothing if there
// is none.
template <class T>
void LateStartIfPresent() {
    if (T* manager = T::Instance()) manager->LateStart();
}

// The plug-in managers the services builder does not make, kept for the whole run.
void BuildPlugins(engine::World& world) {
    // A persistent root means the plug-ins were built earlier in the run, so the whole function is
    // skipped, the two Google Play objects included. A root of that name that is not persistent
    // does not count.
    if (engine::GameObject* existing = world.Find(kPluginsRoot); existing && world.IsPersistent(existing))
        return;
    engine::GameObject* root = world.CreateGameObject(kPluginsRoot);
    world.DontDestroyOnLoad(root);
    Child<MyManager::Plugin::Firebase::FirebaseManager>(world, root, "FirebaseManager");
    Child<MyManager::Plugin::Firebase::FirebaseAuthenticateController>(world, root,
                                                                       "FirebaseAuthenticateController");
    Child<MyManager::Plugin::Firebase::FirebaseDatabaseController>(world, root, "FirebaseDatabaseController");
    Child<MyManager::Plugin::IAP::IAPManager>(world, root, "IAPManager");
    // Reminders fire by the same device clock the game reads.
    using platform::notification::NotificationService;
    // A service that is already in place is kept. The clock is passed as a function, so the time
    // is read at each call rather than fixed here.
    if (!NotificationService::InstanceIfCreated())
        NotificationService::Install(std::make_unique<platform::notification::LocalNotificationService>(
            [] { return MyManager::DateTime::Now().Ticks(); }));
    auto* notifications =
        Child<MyManager::Plugin::Notification::NotificationManager>(world, root, "NotificationManager");
    notifications->LoadAuthored(MyManager::Plugin::Notification::NotificationManager::kAuthoredAsset);
    // Consent is asked on the first scene, and advertising comes up after it, once per run.
    Child<Orvane::MonetSystem::GDPRScript>(world, root, "GDPRScript");
    // Persistent by itself.
    world.CreateGameObject("GooglePlayUpdate")
        ->AddComponent<MyManager::Platforms::GooglePlays::GooglePlayUpdate>();
    world.CreateGameObject("GooglePlayReview")
        ->AddComponent<MyManager::Platforms::GooglePlays::GooglePlayReview>();
}

void BuildGameManager(engine::World& world) {
    engine::GameObject* go = world.CreateGameObject("GameManager");
    // Kept inactive until the plug-in table, and in test mode the flag, are set, so activation
    // finds them in place.
    go->SetActive(false);
    auto* gm = go->AddComponent<GameManager>();
#ifdef ZORVIK_TEST_MODE
    gm->enableTestMode = GameManager::SafeBool(true);
#endif
    // Each row pairs a name with a late-start function. The order of the rows matters to start-up:
    // Firebase stands before Adjust, and Facebook is last.
    gm->plugins = {
        {"FirebaseManager", LateStartIfPresent<MyManager::Plugin::Firebase::FirebaseManager>},
        {"AdjustManager", LateStartIfPresent<MyManager::Plugin::MAdjust::AdjustManager>},
        {"IAPManager", LateStartIfPresent<MyManager::Plugin::IAP::IAPManager>},
        {"NotificationManager", LateStartIfPresent<MyManager::Plugin::Notification::NotificationManager>},
        {"FacebookManager", LateStartIfPresent<MyManager::Plugin::Face::FacebookManager>},
    };
    go->SetActive(true);
}
}  // namespace

void BuildLoadingScene(engine::World& world) {
    // Without an index the scene goes on to LoadManager's own main scene index.
    BuildLoadingScene(world, GameFlows::Load::LoadManager::kMainSceneIndex);
}

void BuildLoadingScene(engine::World& world, int nextSceneIndex) {
    MyManager::AppObjectBuilder::Build(world);
    MyManager::GameElements::AudioSystem::AudioObjectBuilder::BuildPersistent(world);
    MyManager::ServicesObjectBuilder::Build(world);
    BuildPlugins(world);
    // The speed manager and the loading screen are each made only when no instance exists, which
    // prevents a duplicate on a second build.
    if (!MyManager::GameSpeed::GameSpeedManager::Instance())
        world.CreateGameObject("GameSpeedManager")->AddComponent<MyManager::GameSpeed::GameSpeedManager>();
    BuildGameManager(world);
    if (!GameLoader::Instance()) LoadingScreenBuilder::Build(world);
    world.CreateGameObject("LoadManager")->AddComponent<GameFlows::Load::LoadManager>()->sceneIndex =
        nextSceneIndex;
}
