/*
 * Turns the steps of a purchase or restore into rewards, saved state, pop-ups and analytics
 * events. ProcessPurchase is the centre: it looks the product up in the catalogue, hands out the
 * rewards, notes the transaction in the player record, saves, and only then reports success.
 * IsGranted later reads those noted transactions. The class keeps no purchase state of its own;
 * apart from the two pop-up hooks, everything lives in the game's singletons, most of which are
 * checked for null before use.
 */
#include "monetisation/iap/IapAPI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/app/GameManager.h"
#include "framework/networking/CheckNetworking.h"
#include "framework/remote/GameRemoteDataManager.h"
#include "framework/settings/GameSettingData.h"
#include "gamecore/GameCoreAPI.h"
#include "gamecore/GameCoreData.h"
#include "gamecore/GameCoreDataManager.h"
#include "gamecore/inventory/RewardedManager.h"
#include "monetisation/iap/IapCatalog.h"
#include "services/analytics/AnalyticsText.h"
#include "services/analytics/Feature_IAP_STATUS.h"
#include "services/analytics/Tracker.h"
#include "services/analytics/USER_PROPERTIES.h"
#include "services/gameanalytics/GameAnalyticsManager.h"
#include "uiframework/UiManager.h"

namespace MyManager::Plugin::IAP {
namespace {
using Analytics::Feature_IAP_STATUS;
using GameSetting::GameSettingData;
using Status = Feature_IAP_STATUS::STATUS_RESULT;

// Gives an empty name when there is no UI manager or no current panel, so a report can still be
// sent without a screen.
std::string TopPanelName() {
    auto* ui = MyManager::GameUI::UiManager::Instance();
    auto* panel = ui ? ui->GetCurrentActivityPanel() : nullptr;
    return panel ? panel->gameObject().name() : std::string();
}

// The panel and both connection flags are read at the moment of the call, so they describe the
// time of the report and not the time the purchase began.
void Report(const std::string& name, Status result, const std::string& reason = {}) {
    Feature_IAP_STATUS e;
    e.status_iap_position = TopPanelName();
    e.status_iap_name = name;
    e.status_result = result;
    e.status_internet = MyManager::Networking::CheckNetworking::Internetable()
                            ? Feature_IAP_STATUS::STATUS_INTERNET::_yes
                            : Feature_IAP_STATUS::STATUS_INTERNET::_no;
    e.status_network = MyManager::Networking::CheckNetworking::Networkable()
                           ? Feature_IAP_STATUS::STATUS_NETWORK::_yes
                           : Feature_IAP_STATUS::STATUS_NETWORK::_no;
    e.status_fail_reason = reason;
    Analytics::Tracker::LogEvent(e);
}

// Without a registered hook the message is dropped silently, and the hook's own result is ignored.
void Notify(const char* title, const std::string& message) {
    if (IapAPI::showNotification) IapAPI::showNotification(title, message);
}
}  // namespace

// Logs one event per product and one shared total; "coin.pack1" gives
// "iappurchase_start_coin.pack1" and "iappurchase_start".
void IapAPI::OnPurchasing(const std::string& productId) {
    Report(productId, Status::_start);
    using MyManager::GameAnalytics::GameAnalyticsManager;
    GameAnalyticsManager::LogEvent("iappurchase_start_" + productId);
    GameAnalyticsManager::LogEvent("iappurchase_start");
}

// Moves the user to type 4 through the remote data manager; a user already of that type is left
// alone.
void IapAPI::OnPurchasingComplete() {
    if (GameSettingData::Type_User() == 4) return;
    if (auto* remote = GameRemote::GameRemoteDataManager::Instance()) remote->SwapGameRemoteTypeUser(4);
}

void IapAPI::OnPurchasingFailed(const std::string& productId) {
    Notify(kFailedTitle, kPurchaseFailed);
    Report(productId, Status::_fail, kInitializationFail);
    engine::Log::Error(kLogNotInitialized);
}

// Sends no status event, because ProcessPurchase already reports the success; reporting here as
// well would count it twice.
void IapAPI::OnPurchaseComplete(const std::string& productId) {
    using MyManager::GameAnalytics::GameAnalyticsManager;
    GameAnalyticsManager::LogEvent("iappurchase_complete_" + productId);
    GameAnalyticsManager::LogEvent("iappurchase_complete");
}

void IapAPI::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    Notify(kFailedTitle, kPurchaseFailed);
    Report(productId, Status::_fail, reason);
}

void IapAPI::OnRestoring() {
    Report(kRestoreName, Status::_start);
}

void IapAPI::OnRestoreComplete() {
    Notify(kSuccessTitle, kRestoreSuccess);
    Report(kRestoreName, Status::_succeed);
}

void IapAPI::OnRestoreFailed() {
    Notify(kFailedTitle, kRestoreFailed);
    Report(kRestoreName, Status::_fail, kInitializationFail);
}

// False also covers an empty id and a player record that is not there, so it means "no grant on
// record" and not "certainly new".
bool IapAPI::IsGranted(const std::string& transactionId) {
    const GameCoreData* core = GameCoreData::Instance();
    if (!core || transactionId.empty()) return false;
    return std::any_of(core->iapTransactions.begin(), core->iapTransactions.end(),
                       [&](const IapTransactionData& t) { return t.transactionId == transactionId; });
}

// Checks neither the receipt nor IsGranted, so both checks belong before the call: a second call
// with the same transaction would grant and count it again.
IapAPI::Grant IapAPI::ProcessPurchase(const platform::store::Product& product) {
    const std::string& id = product.id();
    const IapCatalog::Entry* entry = IapCatalog::Default().Find(id);
    if (!entry) {
        // Nothing can be granted for it: the failure path, and the store keeps it unconfirmed.
        engine::Log::Error(std::string(kLogUnknownProduct) + id);
        Notify(kFailedTitle, std::string(kNotAvailable) + "\n" + id);
        Report(id, Status::_fail,
               platform::store::ReasonName(platform::store::PurchaseFailureReason::ProductUnavailable));
        return Grant::UnknownProduct;
    }
    // Coins fly to the counter; the balance itself rises at once either way.
    std::vector<RewardedInfo> others;
    // Splits the rewards by how they are paid out: a bundle of coins and ad removal sends the
    // coins through the finance effect and leaves only ad removal in others.
    for (const RewardedInfo& r : entry->rewards) {
        if (r.itemType == ItemType::Coin)
            GameCoreAPI::IncreaseFinanceWithEffect(FinanceType::Coin, r.Amount());
        else
            others.push_back(r);
    }
    RewardedManager::Rewarded(others);
    // Noted after the rewards but before the save below, so that one write carries both.
    if (GameCoreData* core = GameCoreData::Instance())
        core->iapTransactions.push_back({product.transactionID, id});
    // Shows the full list, coins included. A product without rewards, such as one that only grants
    // a theme, opens no pop-up.
    if (!entry->rewards.empty() && showRewardedPopup) showRewardedPopup(thankForPurchaseText, entry->rewards);

    GameSettingData::SetUser_IAP(true);
    if (GameSettingData* settings = GameSettingData::Instance())
        settings->SetIap_PurchaseCount(settings->Iap_PurchaseCount() + 1);
    ::GameManager::SaveGameDatas();
    // The record holding the grant and its transaction id must be on disk before the store hears of it.
    auto* records = GameCoreDataManager::Instance();
    // A missing data manager counts as a failed save.
    const bool saved = records && records->SaveDataNow();

    Report(id, Status::_succeed);
    using Analytics::USER_PROPERTIES;
    using P = Analytics::USER_PROPERTIES_TYPE;
    // Sent after the flag and the count were raised, so the properties already include this
    // purchase.
    Analytics::Tracker::SetUserProperties(
        USER_PROPERTIES(P::user_iap, Analytics::AnalyticsText::Of(GameSettingData::User_IAP())));
    const GameSettingData* settings = GameSettingData::Instance();
    Analytics::Tracker::SetUserProperties(USER_PROPERTIES(
        P::user_iap_count, Analytics::AnalyticsText::Of(settings ? settings->Iap_PurchaseCount() : 0)));
    // NotSaved does not undo anything: the rewards are already given in memory and success has
    // been reported; only the write to disk failed.
    return saved ? Grant::Saved : Grant::NotSaved;
}

// Returns true only if the product holds a RemoveAds reward. For a bundle of coins and ad removal
// just the latter is given again; no transaction is noted, the purchase count stays, and nothing
// is saved here.
bool IapAPI::RestoreEntitlements(const std::string& productId) {
    const IapCatalog::Entry* entry = IapCatalog::Default().Find(productId);
    if (!entry) return false;
    std::vector<RewardedInfo> entitlements;
    for (const RewardedInfo& r : entry->rewards)
        if (r.itemType == ItemType::RemoveAds) entitlements.push_back(r);
    if (entitlements.empty()) return false;
    RewardedManager::Rewarded(entitlements);
    return true;
}

}  // namespace MyManager::Plugin::IAP
