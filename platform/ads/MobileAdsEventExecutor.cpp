/*
 * Collects callbacks from any thread under a lock and runs them in the Update of one component.
 * After the callbacks, the same Update gives the advertising, consent and store SDKs their turn if
 * they have been created.
 */
#include "platform/ads/MobileAdsEventExecutor.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/ConsentSdk.h"
#include "platform/store/StoreSdk.h"

namespace platform::ads {

std::mutex& MobileAdsEventExecutor::Lock() {
    static std::mutex lock;
    return lock;
}

std::deque<MobileAdsEventExecutor::Action>& MobileAdsEventExecutor::Queue() {
    static std::deque<Action> queue;
    return queue;
}

void MobileAdsEventExecutor::ExecuteInUpdate(Action action) {
    if (!action) return;
    std::lock_guard<std::mutex> guard(Lock());
    Queue().push_back(std::move(action));
}

MobileAdsEventExecutor* MobileAdsEventExecutor::Initialize() {
    // A repeated call returns the existing executor; instance_ itself is set in Awake.
    if (instance_) return instance_;
    engine::World& world = engine::World::Current();
    engine::GameObject* go = world.CreateGameObject(kObjectName);
    world.DontDestroyOnLoad(go);
    return go->AddComponent<MobileAdsEventExecutor>();
}

size_t MobileAdsEventExecutor::PendingCount() {
    std::lock_guard<std::mutex> guard(Lock());
    return Queue().size();
}

void MobileAdsEventExecutor::Awake() {
    // A second executor removes its own object and leaves the first in charge.
    if (instance_ && instance_ != this) {
        gameObject().world().Destroy(&gameObject());
        return;
    }
    instance_ = this;
}

std::deque<MobileAdsEventExecutor::Action> MobileAdsEventExecutor::TakeAll() {
    std::lock_guard<std::mutex> guard(Lock());
    std::deque<Action> taken;
    // The swap empties the queue while the lock is held, and the actions run after it is released.
    // An action can therefore call ExecuteInUpdate without blocking on the mutex, which is not
    // recursive.
    taken.swap(Queue());
    return taken;
}

void MobileAdsEventExecutor::Update() {
    if (instance_ != this) return;
    for (Action& action : TakeAll())
        engine::Log::RunGuarded(action, kActionFailed);
    if (AdsSdk* sdk = AdsSdk::InstanceIfCreated()) sdk->Update();
    if (ConsentSdk* sdk = ConsentSdk::InstanceIfCreated()) sdk->Update();
    if (store::StoreSdk* sdk = store::StoreSdk::InstanceIfCreated()) sdk->Update();
}

void MobileAdsEventExecutor::OnDestroy() {
    // A duplicate being destroyed must not clear the instance or drop the callbacks of the
    // executor in charge.
    if (instance_ != this) return;
    instance_ = nullptr;
    // What is still queued belongs to objects of the world going away with it.
    TakeAll();
}

}  // namespace platform::ads
