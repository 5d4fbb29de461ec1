#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gamecore/inventory/RewardedInfo.h"
#include "platform/store/StoreTypes.h"

namespace MyManager::Plugin::IAP {

// The game's side of every purchase step: what a product grants, the pop-ups the player sees and
// the reports. All on the main thread.
class IapAPI {
  public:
    enum class Grant { Saved, NotSaved, UnknownProduct };

    static constexpr const char* thankForPurchaseText = "Rewarded IAP Info";

    // The screens fill these in (the reward pop-up and the notification pop-up); false when the
    // pop-up is not registered.
    inline static std::function<bool(const std::string& info, const std::vector<RewardedInfo>& rewards)>
        showRewardedPopup;
    inline static std::function<bool(const std::string& title, const std::string& message)> showNotification;

    static void OnPurchasing(const std::string& productId);
    static void OnPurchasingComplete();
    static void OnPurchasingFailed(const std::string& productId);
    static void OnPurchaseComplete(const std::string& productId);
    static void OnPurchaseFailed(const std::string& productId, const std::string& reason);
    static void OnRestoring();
    static void OnRestoreComplete();
    static void OnRestoreFailed();
    // Grants a verified transaction once: its rewards and the transaction id go into the player
    // record together, then everything is saved.
    static Grant ProcessPurchase(const platform::store::Product& product);
    // What a restore gives back of a product: its entitlements (ad removal) and nothing else.
    static bool RestoreEntitlements(const std::string& productId);

    // The transaction was granted before (kept in the player record).
    static bool IsGranted(const std::string& transactionId);

    static constexpr const char* kFailedTitle = "Failed";
    static constexpr const char* kPurchaseFailed = "Purchase Failed!";
    static constexpr const char* kRestoreFailed = "Restore failed!";
    static constexpr const char* kSuccessTitle = "Success";
    static constexpr const char* kRestoreSuccess = "Restore success!";
    static constexpr const char* kNotAvailable = "The product is not available for purchase:";
    static constexpr const char* kInitializationFail = "Initialization Fail";
    static constexpr const char* kRestoreName = "restore";
    static constexpr const char* kLogNotInitialized = "IAP: the store listener is not initialised";
    static constexpr const char* kLogUnknownProduct = "IAP: unknown product ";
};

}  // namespace MyManager::Plugin::IAP
