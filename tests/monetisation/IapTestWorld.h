/*
 * Puts the purchase manager on top of the core game fixture, with a fake store behind it that
 * shares its key with the receipt validator. SetUp replaces the purchase layer's two static pop-up
 * hooks with recorders and installs the store; StartAll then starts the core before the purchase
 * manager. A test buys through Buy and reads the outcome from the recorded pop-ups, the posted
 * events and the two counters. TearDown clears the hooks and the store before the base fixture is
 * taken down.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "framework/remote/GameRemoteDataManager.h"
#include "framework/settings/GameSettingData.h"
#include "gamecore/GameCoreTestScene.h"
#include "monetisation/iap/IAPManager.h"
#include "monetisation/iap/IapAPI.h"
#include "platform/ads/MobileAdsEventExecutor.h"
#include "platform/store/FakeStoreSdk.h"
#include "platform/store/LocalStoreConfig.h"
#include "platform/store/StoreSdk.h"

// The economy of the main scene, the remote record and the purchase manager over a fake store
// selling the shipped catalogue; the pop-ups the purchase layer opens are written down.
class IapTest : public GameCoreTest {
  protected:
    using IAPManager = MyManager::Plugin::IAP::IAPManager;
    using IapAPI = MyManager::Plugin::IAP::IapAPI;
    using Reason = platform::store::PurchaseFailureReason;
    using Store = platform::store::FakeStoreSdk;
    using Settings = MyManager::GameSetting::GameSettingData;
    // Given to both the fake store and the receipt validator, so the two agree unless a test
    // changes store->signingKey.
    static constexpr const char* kKey = "fake-store-key";

    void SetUp() override {
        GameCoreTest::SetUp();
        remote = Add<MyManager::GameRemote::GameRemoteDataManager>("GameRemoteDataManager");
        remote->TStart().Detach();
        platform::ads::MobileAdsEventExecutor::Initialize();
        // Both hooks are static and capture this fixture, so TearDown has to clear them; a call
        // made later would otherwise write into a destroyed object.
        IapAPI::showNotification = [this](const std::string& title, const std::string& message) {
            notices.push_back(title + " / " + message);
            return true;
        };
        IapAPI::showRewardedPopup = [this](const std::string& info,
                                           const std::vector<RewardedInfo>& rewards) {
            // With info "Pack" and rewards of 100 coins and 2 hints the line reads "Pack: 100 Coin
            // 2 Hint"; with no rewards it stays "Pack:".
            std::string line = info + ":";
            for (const RewardedInfo& r : rewards)
                line += " " + std::to_string(r.Amount()) + " " + ItemTypeName(r.itemType);
            rewardPopups.push_back(line);
            return true;
        };
        InstallStore();
    }
    void TearDown() override {
        IapAPI::showNotification = nullptr;
        IapAPI::showRewardedPopup = nullptr;
        platform::store::StoreSdk::Install(nullptr);
        GameCoreTest::TearDown();
    }

    // There is no default case: AddSlot breaks out to the final return, which also gives a name to
    // a value outside the enum.
    static std::string ItemTypeName(ItemType t) {
        switch (t) {
            case ItemType::Coin:
                return "Coin";
            case ItemType::Undo:
                return "Undo";
            case ItemType::Hint:
                return "Hint";
            case ItemType::Shuffle:
                return "Shuffle";
            case ItemType::RemoveAds:
                return "RemoveAds";
            case ItemType::AddSlot:
                break;
        }
        return "AddSlot";
    }

    void InstallStore() {
        auto fake = std::make_unique<Store>();
        // The raw pointer is taken before the move hands ownership to StoreSdk, and it is only
        // borrowed from then on.
        store = fake.get();
        store->catalog = platform::store::LocalStoreCatalog::Load().products;
        store->signingKey = kKey;
        platform::store::StoreSdk::Install(std::move(fake));
    }
    // The purchase manager as the start-up makes it, its store answered within a frame.
    IAPManager* StartIap() {
        iap = Add<IAPManager>("IAPManager");
        // Set before LateStart, so the start-up already has the validator.
        iap->SetReceiptValidator(MyManager::Plugin::IAP::IapReceiptValidator(kKey));
        iap->LateStart();
        Frames(2);
        return iap;
    }
    // The player record and the economy, then the purchase manager.
    void StartAll() {
        StartCore();
        StartIap();
        ClearPosted();
    }
    // Needs StartIap first, because iap is null until then.
    void Buy(const std::string& productId, IAPManager::Action action = {}) {
        iap->PurchaseProduct(productId, std::move(action));
        Frames(2);
    }

    // "iap_status" as "name result reason" lines.
    std::vector<std::string> IapStatus() const {
        std::vector<std::string> out;
        for (const auto& e : EventsNamed("iap_status")) {
            std::string line = e["status_iap_name"] + " " + e["status_result"];
            // A missing reason leaves the line at two words, name and result.
            if (e["status_fail_reason"] != "<absent>") line += " " + e["status_fail_reason"];
            out.push_back(line);
        }
        return out;
    }
    int Purchases() const { return Settings::Instance()->Iap_PurchaseCount(); }
    // The cast to int lets tests compare with plain integer literals without mixing signed and
    // unsigned.
    int Granted() { return static_cast<int>(Core().iapTransactions.size()); }

    MyManager::GameRemote::GameRemoteDataManager* remote = nullptr;
    Store* store = nullptr;
    IAPManager* iap = nullptr;
    std::vector<std::string> notices;
    std::vector<std::string> rewardPopups;
};
