/*
 * Passes LateStart on to the feature managers that are registered and turns each application save
 * event into a SaveData call on the data manager. The event subscription is taken in Start and
 * held in saveSubscription until OnDestroy releases it.
 */
#include "gamecore/GameCoreManager.h"

#include "framework/app/GameManager.h"
#include "gamecore/GameCoreDataManager.h"
#include "gamecore/chests/ChestManager.h"
#include "gamecore/dailychallenge/DailyChallengeManager.h"
#include "gamecore/finance/FinanceManager.h"
#include "gamecore/inventory/InventoryManager.h"
#include "gamecore/jigsaw/JigsawManager.h"
#include "gamecore/themes/ThemeManager.h"
#include "gamecore/unlimitedrewards/UnlimitedRewardsManager.h"

namespace {
template <class Manager>
void LateStartIfPresent() {
    if (Manager* manager = Manager::Instance()) manager->LateStart();
}
}  // namespace

void GameCoreManager::Start() {
    // Only the registered instance saves; a later copy is on its way out.
    if (Instance() != this || saveSubscription.Active()) return;
    saveSubscription = GameManager::OnSaveGameDatas.Subscribe([this] { OnSaveGameDatas(); });
}

void GameCoreManager::LateStart() {
    LateStartIfPresent<InventoryManager>();
    LateStartIfPresent<FinanceManager>();
    LateStartIfPresent<JigsawManager>();
    LateStartIfPresent<UnlimitedRewardsManager>();
    LateStartIfPresent<DailyChallengeManager>();
    LateStartIfPresent<ThemeManager>();
    LateStartIfPresent<ChestManager>();
    // Set even when some managers were absent, since LateStartIfPresent skips a missing one
    // silently.
    isInitialized = true;
}

void GameCoreManager::OnDestroy() {
    // The subscribed lambda captures this, so the subscription has to end before the object does.
    saveSubscription.Release();
    DontDestroySingletonAbstract::OnDestroy();
}

void GameCoreManager::OnSaveGameDatas() {
    if (GameCoreDataManager* data = GameCoreDataManager::Instance()) data->SaveData();
}
