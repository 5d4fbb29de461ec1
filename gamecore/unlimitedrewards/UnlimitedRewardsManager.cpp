/*
 * Runs both reward tracks from two counters and a list of collected flags in the player record.
 * LateStart has to come first, since it loads the tables, takes the record and rolls the short
 * rewards. Reward then advances both counters and SetLongRewardStatus marks milestones; each goes
 * through NormaliseLongRewards, which closes a finished long cycle, and then saves. Nothing here
 * hands out items: callers receive them as RewardedInfo values and grant them.
 */
#include "gamecore/unlimitedrewards/UnlimitedRewardsManager.h"

#include "engine/core/Random.h"
#include "gamecore/GameCoreData.h"
#include "gamecore/GameCoreDataManager.h"

namespace {
bool InRange(int index, int count) {
    return index >= 0 && index < count;
}
// A whole number from min to max, both included.
int Roll(int min, int max) {
    // Range leaves out its upper bound, so Roll(3, 3) asks for 3 up to but not including 4 and
    // gives 3.
    return engine::Random::Range(min, max + 1);
}
}  // namespace

// Falls back to one shared empty table, so thresholds can be asked before LateStart; they then use
// the default step of 10.
const UnlimitedRewardsAsset& UnlimitedRewardsManager::Asset() const {
    static const UnlimitedRewardsAsset empty;
    return unlimitedRewardsAsset ? *unlimitedRewardsAsset : empty;
}

void UnlimitedRewardsManager::LateStart() {
    if (!unlimitedRewardsAsset) unlimitedRewardsAsset = UnlimitedRewardsAsset::Load();
    bool created = false;
    unlimitedRewardsData = GameCoreData::TakeSubRecord(&GameCoreData::unlimitedRewardsData, &created);
    if (created) unlimitedRewardsData->SetTotalAdsCount(0);
    // a damaged record may hold negative counts
    if (unlimitedRewardsData->TotalAdsCount() < 0) unlimitedRewardsData->SetTotalAdsCount(0);
    if (unlimitedRewardsData->LongAdsCount() < 0) unlimitedRewardsData->SetLongAdsCount(0);
    // Comes after the negative counts are cleared, because a total of exactly 0 selects the rule
    // for a player's first round.
    RollSortRewards();
    NormaliseLongRewards();
    isInitialized = true;
}

// Replaces all five short rewards. Before the first claim only entry 0 is free of an ad;
// afterwards each entry draws for itself: with freeChance 0.25, a draw of 0.1 is free and a draw
// of 0.25 needs an ad.
void UnlimitedRewardsManager::RollSortRewards() {
    if (sort_UnlimitRewardedInfos.size() < sortRewardCount) sort_UnlimitRewardedInfos.resize(sortRewardCount);
    const auto& table = Asset().sortRewards;
    const bool firstEver = unlimitedRewardsData->TotalAdsCount() == 0;
    for (int i = 0; i < sortRewardCount; ++i) {
        // Entries beyond the end of the table use a default row, which rolls 0 to 0 and so pays no
        // coins.
        const UnlimitedRewardsAsset::SortReward roll = InRange(i, static_cast<int>(table.size()))
                                                           ? table[static_cast<size_t>(i)]
                                                           : UnlimitedRewardsAsset::SortReward{};
        UnlimitRewardedInfo& info = sort_UnlimitRewardedInfos[static_cast<size_t>(i)];
        info.rewardedInfo = RewardedInfo(ItemType::Coin, Roll(roll.coinsMin, roll.coinsMax));
        if (firstEver)
            info.rewardAds = i != 0;
        else
            info.rewardAds = engine::Random::value() >= roll.freeChance;
    }
}

// Keeps the long counter at or below the last threshold. With a step of 10, a count of 51 is held
// at 50 while a milestone is still uncollected, so further claims do not carry over. Once all five
// are collected, the counter and the flags go back together and a new cycle starts.
void UnlimitedRewardsManager::NormaliseLongRewards() {
    std::vector<bool>& status = unlimitedRewardsData->LongRewardsStatus();
    // grown, never reset: a collected milestone must stay collected
    if (status.size() < longRewardCount) status.resize(longRewardCount, false);
    if (unlimitedRewardsData->LongAdsCount() < LongRewardMax()) return;
    bool allCollected = true;
    for (int i = 0; i < longRewardCount; ++i)
        allCollected = allCollected && status[static_cast<size_t>(i)];
    if (!allCollected) {
        unlimitedRewardsData->SetLongAdsCount(LongRewardMax());
        return;
    }
    unlimitedRewardsData->SetLongAdsCount(0);
    for (int i = 0; i < longRewardCount; ++i)
        status[static_cast<size_t>(i)] = false;
}

int UnlimitedRewardsManager::GetCurrentSortRewardedIndex() const {
    if (!unlimitedRewardsData) return 0;
    // Wraps through the five entries: after 7 claims in total the current index is 2.
    return unlimitedRewardsData->TotalAdsCount() % sortRewardCount;
}

std::optional<RewardedInfo> UnlimitedRewardsManager::GetSortRewardedInfo(int index) const {
    auto info = GetSortUnlimitRewardedInfo(index);
    if (!info) return std::nullopt;
    return info->rewardedInfo;
}

std::optional<UnlimitRewardedInfo> UnlimitedRewardsManager::GetSortUnlimitRewardedInfo(int index) const {
    if (!InRange(index, sortRewardCount) ||
        !InRange(index, static_cast<int>(sort_UnlimitRewardedInfos.size())))
        return std::nullopt;
    return sort_UnlimitRewardedInfos[static_cast<size_t>(index)];
}

// Moves the current index on and may reroll the list, so the caller must read the current reward
// before calling this.
void UnlimitedRewardsManager::Reward() {
    if (!unlimitedRewardsData) return;
    unlimitedRewardsData->SetTotalAdsCount(unlimitedRewardsData->TotalAdsCount() + 1);
    // A multiple of five ends the round. The roll follows the increment, so at 5 claims the total
    // is no longer 0 and the first-round rule does not apply again.
    if (unlimitedRewardsData->TotalAdsCount() % sortRewardCount == 0) RollSortRewards();
    unlimitedRewardsData->SetLongAdsCount(unlimitedRewardsData->LongAdsCount() + 1);
    NormaliseLongRewards();
    Save();
}

int UnlimitedRewardsManager::LongRewardThreshold(int index) const {
    return Asset().longRewardStep * (index + 1);
}

bool UnlimitedRewardsManager::GetLongRewardStatus(int index) const {
    if (!unlimitedRewardsData || !InRange(index, longRewardCount)) return false;
    const std::vector<bool>& status = unlimitedRewardsData->longRewardsStatus;
    // A list shorter than the index counts as not collected.
    return InRange(index, static_cast<int>(status.size())) && status[static_cast<size_t>(index)];
}

bool UnlimitedRewardsManager::IsLongRewardable(int index) const {
    if (!unlimitedRewardsData || !InRange(index, longRewardCount)) return false;
    return unlimitedRewardsData->LongAdsCount() >= LongRewardThreshold(index) && !GetLongRewardStatus(index);
}

bool UnlimitedRewardsManager::IsCurrentLongRewardable(int index) const {
    // Only the highest milestone reached is current: at 25 claims with a step of 10, index 1 fits
    // (20 to 29), while index 0 is still rewardable but not current. For the last index the upper
    // limit is 60, above the cap of 50, so it stays current until collected.
    return IsLongRewardable(index) && unlimitedRewardsData->LongAdsCount() < LongRewardThreshold(index + 1);
}

// Draws the boosters anew on each call, so the package shown and the package granted must come
// from the same result. Coins come first, then one entry per booster draw; the same kind can
// appear twice.
std::vector<RewardedInfo> UnlimitedRewardsManager::GetLongRewardedInfos(int index) const {
    const auto& table = Asset().longRewards;
    UnlimitedRewardsAsset::LongReward package{};
    if (InRange(index, static_cast<int>(table.size())))
        package = table[static_cast<size_t>(index)];
    else if (!table.empty())
        package = table.front();
    static constexpr ItemType boosters[] = {ItemType::Undo, ItemType::Hint, ItemType::Shuffle};
    std::vector<RewardedInfo> out = {{ItemType::Coin, package.coins}};
    for (int i = 0; i < package.boosters; ++i) {
        const ItemType kind = boosters[engine::Random::Range(0, 3)];
        out.emplace_back(kind, Roll(package.boosterMin, package.boosterMax));
    }
    return out;
}

void UnlimitedRewardsManager::SetLongRewardStatus(int index, bool value) {
    if (!unlimitedRewardsData) return;
    std::vector<bool>& status = unlimitedRewardsData->LongRewardsStatus();
    if (InRange(index, longRewardCount)) {
        if (status.size() < longRewardCount) status.resize(longRewardCount, false);
        status[static_cast<size_t>(index)] = value;
    }
    // Collecting the last open milestone at the full count ends the cycle here, so the flag just
    // set reads false afterwards.
    NormaliseLongRewards();
    Save();
}

void UnlimitedRewardsManager::Save() {
    if (GameCoreDataManager* data = GameCoreDataManager::Instance()) data->SaveData();
}
