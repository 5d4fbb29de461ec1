/*
 * Hands out rewards by switching on each entry's kind and passing the amount to the matching
 * GameCoreAPI call. Two entries of the same kind are granted separately, not summed first.
 */
#include "gamecore/inventory/RewardedManager.h"

#include "framework/settings/GameSettingData.h"
#include "gamecore/GameCoreAPI.h"

void RewardedManager::Rewarded(std::span<const RewardedInfo> rewardedInfos) {
    for (const RewardedInfo& reward : rewardedInfos) {
        switch (reward.itemType) {
            case ItemType::Coin:
                GameCoreAPI::IncreaseFinance(FinanceType::Coin, reward.Amount(), "");
                break;
            case ItemType::Undo:
            case ItemType::Hint:
            case ItemType::Shuffle:
                GameCoreAPI::IncreaseItem(reward.itemType, reward.Amount());
                break;
            case ItemType::RemoveAds:
                // The amount plays no part for this kind. The setting is written before the event
                // goes out, so listeners run after the change.
                MyManager::GameSetting::GameSettingData::SetAds_Enable(false);
                OnRemoveAdsRewarded.Invoke();
                break;
            case ItemType::AddSlot:
                break;
        }
    }
}

std::string RewardedManager::GetRewardedInfoText(const RewardedInfo& rewardedInfo) {
    // The member buffer is cleared and reused, and the caller gets a copy; an amount of 5 gives
    // "x5".
    stringBuilder.clear();
    stringBuilder += 'x';
    stringBuilder += std::to_string(rewardedInfo.Amount());
    return stringBuilder;
}
