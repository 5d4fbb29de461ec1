/*
 * Gives static access to the one settings record that the data manager owns. Each static call
 * looks the record up afresh through Held, so nothing here caches a pointer that a later load
 * could replace. Without a record, reads fall back to an empty value and writes are dropped
 * silently. Setters change memory only; the manager's SaveData or TSaveData has to run for a
 * change to reach storage.
 */
#include "framework/settings/GameSettingData.h"

#include "framework/settings/GameSettingDataManager.h"

namespace MyManager::GameSetting {
namespace {
// Null both when no manager instance exists and when the manager has not yet loaded or created its
// record, so callers must test the result.
GameSettingData* Held() {
    return GameSettingDataManager::GameSettingData();
}
}  // namespace

// The pointer is borrowed: the manager keeps ownership, and the pointer dangles once a load puts
// another record in place.
GameSettingData* GameSettingData::Instance() {
    return Held();
}

// Hands out a copy, so the text stays valid after the record is changed or replaced.
std::string GameSettingData::Game_Version() {
    GameSettingData* d = Held();
    return d ? d->game_Version : std::string{};
}
void GameSettingData::SetGame_Version(const std::string& value) {
    if (GameSettingData* d = Held()) d->game_Version = value;
}
int64_t GameSettingData::Game_FirstOpenTime_Ticks() {
    GameSettingData* d = Held();
    return d ? d->game_FirstOpenTime_Ticks : int64_t{};
}
// 0 counts as unset: TLoadData replaces it with the current time, so storing 0 here and saving
// makes the next load stamp a new first-open time.
void GameSettingData::SetGame_FirstOpenTime_Ticks(int64_t value) {
    if (GameSettingData* d = Held()) d->game_FirstOpenTime_Ticks = value;
}
int64_t GameSettingData::Game_LastOpenTime_Ticks() {
    GameSettingData* d = Held();
    return d ? d->game_LastOpenTime_Ticks : int64_t{};
}
void GameSettingData::SetGame_LastOpenTime_Ticks(int64_t value) {
    if (GameSettingData* d = Held()) d->game_LastOpenTime_Ticks = value;
}
int32_t GameSettingData::Game_ActiveTime_Count() {
    GameSettingData* d = Held();
    return d ? d->game_ActiveTime_Count : int32_t{};
}
// Stores the total as given rather than adding to it; a caller that counts up must read, add and
// write back, and without a record that sequence ends with nothing stored.
void GameSettingData::SetGame_ActiveTime_Count(int32_t value) {
    if (GameSettingData* d = Held()) d->game_ActiveTime_Count = value;
}
double GameSettingData::Game_ActiveTime_Seconds() {
    GameSettingData* d = Held();
    return d ? d->game_ActiveTime_Seconds : double{};
}
void GameSettingData::SetGame_ActiveTime_Seconds(double value) {
    if (GameSettingData* d = Held()) d->game_ActiveTime_Seconds = value;
}
int32_t GameSettingData::Game_PlayLevel() {
    GameSettingData* d = Held();
    return d ? d->game_PlayLevel : int32_t{};
}
void GameSettingData::SetGame_PlayLevel(int32_t value) {
    if (GameSettingData* d = Held()) d->game_PlayLevel = value;
}
// False can also mean that no record is held yet, although a freshly reset record has vibration
// on.
bool GameSettingData::IsEnable_Vibration() {
    GameSettingData* d = Held();
    return d ? d->isEnable_Vibration : bool{};
}
void GameSettingData::SetIsEnable_Vibration(bool value) {
    if (GameSettingData* d = Held()) d->isEnable_Vibration = value;
}
int32_t GameSettingData::Ads_PlayTime_Count() {
    GameSettingData* d = Held();
    return d ? d->ads_PlayTime_Count : int32_t{};
}
void GameSettingData::SetAds_PlayTime_Count(int32_t value) {
    if (GameSettingData* d = Held()) d->ads_PlayTime_Count = value;
}
int32_t GameSettingData::Ads_InterShowCount() {
    GameSettingData* d = Held();
    return d ? d->ads_InterShowCount : int32_t{};
}
void GameSettingData::SetAds_InterShowCount(int32_t value) {
    if (GameSettingData* d = Held()) d->ads_InterShowCount = value;
}
int32_t GameSettingData::Ads_RewardedShowCount() {
    GameSettingData* d = Held();
    return d ? d->ads_RewardedShowCount : int32_t{};
}
void GameSettingData::SetAds_RewardedShowCount(int32_t value) {
    if (GameSettingData* d = Held()) d->ads_RewardedShowCount = value;
}
// Value() decodes the masked flag and, on a flag never set, first gives it a key and the value
// false, so this read can modify the record.
bool GameSettingData::Ads_Enable() {
    GameSettingData* d = Held();
    return d ? d->ads_Enable.Value() : false;
}
// Assigns a whole new SafeBool, which draws its own key and arrives already initialised, so the
// old masked state plays no part.
void GameSettingData::SetAds_Enable(bool value) {
    if (GameSettingData* d = Held()) d->ads_Enable = Security::SafeValue::SafeBool(value);
}
int32_t GameSettingData::Ads_RWEndLessCount() {
    GameSettingData* d = Held();
    return d ? d->ads_RWEndLessCount : int32_t{};
}
void GameSettingData::SetAds_RWEndLessCount(int32_t value) {
    if (GameSettingData* d = Held()) d->ads_RWEndLessCount = value;
}
int32_t GameSettingData::Ads_RWAddSlotCount() {
    GameSettingData* d = Held();
    return d ? d->ads_RWAddSlotCount : int32_t{};
}
void GameSettingData::SetAds_RWAddSlotCount(int32_t value) {
    if (GameSettingData* d = Held()) d->ads_RWAddSlotCount = value;
}
int32_t GameSettingData::Ads_RWPetItemCount() {
    GameSettingData* d = Held();
    return d ? d->ads_RWPetItemCount : int32_t{};
}
void GameSettingData::SetAds_RWPetItemCount(int32_t value) {
    if (GameSettingData* d = Held()) d->ads_RWPetItemCount = value;
}
int32_t GameSettingData::Ads_RWFreeCoinCount() {
    GameSettingData* d = Held();
    return d ? d->ads_RWFreeCoinCount : int32_t{};
}
void GameSettingData::SetAds_RWFreeCoinCount(int32_t value) {
    if (GameSettingData* d = Held()) d->ads_RWFreeCoinCount = value;
}
int32_t GameSettingData::Ads_RWGetItemCount() {
    GameSettingData* d = Held();
    return d ? d->ads_RWGetItemCount : int32_t{};
}
void GameSettingData::SetAds_RWGetItemCount(int32_t value) {
    if (GameSettingData* d = Held()) d->ads_RWGetItemCount = value;
}
int32_t GameSettingData::Ads_RWDailyChallengeCount() {
    GameSettingData* d = Held();
    return d ? d->ads_RWDailyChallengeCount : int32_t{};
}
void GameSettingData::SetAds_RWDailyChallengeCount(int32_t value) {
    if (GameSettingData* d = Held()) d->ads_RWDailyChallengeCount = value;
}
int32_t GameSettingData::Ads_RWThemeCount() {
    GameSettingData* d = Held();
    return d ? d->ads_RWThemeCount : int32_t{};
}
void GameSettingData::SetAds_RWThemeCount(int32_t value) {
    if (GameSettingData* d = Held()) d->ads_RWThemeCount = value;
}
int32_t GameSettingData::Ads_RWChestItemCount() {
    GameSettingData* d = Held();
    return d ? d->ads_RWChestItemCount : int32_t{};
}
void GameSettingData::SetAds_RWChestItemCount(int32_t value) {
    if (GameSettingData* d = Held()) d->ads_RWChestItemCount = value;
}
int32_t GameSettingData::Ads_RWReviveCount() {
    GameSettingData* d = Held();
    return d ? d->ads_RWReviveCount : int32_t{};
}
void GameSettingData::SetAds_RWReviveCount(int32_t value) {
    if (GameSettingData* d = Held()) d->ads_RWReviveCount = value;
}
int32_t GameSettingData::Ads_RWWinBonusCount() {
    GameSettingData* d = Held();
    return d ? d->ads_RWWinBonusCount : int32_t{};
}
void GameSettingData::SetAds_RWWinBonusCount(int32_t value) {
    if (GameSettingData* d = Held()) d->ads_RWWinBonusCount = value;
}
// Falls back to false without a record, whereas ResetData starts this flag as true.
bool GameSettingData::User_Free() {
    GameSettingData* d = Held();
    return d ? d->user_Free.Value() : false;
}
void GameSettingData::SetUser_Free(bool value) {
    if (GameSettingData* d = Held()) d->user_Free = Security::SafeValue::SafeBool(value);
}
bool GameSettingData::User_AdsRewarded() {
    GameSettingData* d = Held();
    return d ? d->user_AdsRewarded.Value() : false;
}
void GameSettingData::SetUser_AdsRewarded(bool value) {
    if (GameSettingData* d = Held()) d->user_AdsRewarded = Security::SafeValue::SafeBool(value);
}
bool GameSettingData::User_AdsBlock() {
    GameSettingData* d = Held();
    return d ? d->user_AdsBlock.Value() : false;
}
void GameSettingData::SetUser_AdsBlock(bool value) {
    if (GameSettingData* d = Held()) d->user_AdsBlock = Security::SafeValue::SafeBool(value);
}
bool GameSettingData::User_IAP() {
    GameSettingData* d = Held();
    return d ? d->user_IAP.Value() : false;
}
void GameSettingData::SetUser_IAP(bool value) {
    if (GameSettingData* d = Held()) d->user_IAP = Security::SafeValue::SafeBool(value);
}
// ResetData stores 1 here, so a 0 may simply mean that no record is held.
int32_t GameSettingData::Type_User() {
    GameSettingData* d = Held();
    return d ? d->type_user : int32_t{};
}
void GameSettingData::SetType_User(int32_t value) {
    if (GameSettingData* d = Held()) d->type_user = value;
}
// A reset record holds -1 here, while a missing one reads as 0.
float GameSettingData::Rate_Value() {
    GameSettingData* d = Held();
    return d ? d->rate_Value : float{};
}
void GameSettingData::SetRate_Value(float value) {
    if (GameSettingData* d = Held()) d->rate_Value = value;
}
// Null has two causes: no settings record, or a record whose audio part was never filled, which is
// how a record built by TLoadData starts. The pointer stays owned by the record and must not be
// deleted by the caller.
GameSettingData::AudioRecord* GameSettingData::AudioSettingData() {
    GameSettingData* d = Held();
    return d ? d->audioSettingData.get() : nullptr;
}
// Takes ownership and destroys the audio part held before, so pointers obtained earlier from
// AudioSettingData() become invalid. Without a record the passed object is destroyed along with
// the parameter.
void GameSettingData::SetAudioSettingData(std::unique_ptr<AudioRecord> value) {
    if (GameSettingData* d = Held()) d->audioSettingData = std::move(value);
}
GameSettingData::GraphicRecord* GameSettingData::GraphicSettingData() {
    GameSettingData* d = Held();
    return d ? d->graphicSettingData.get() : nullptr;
}
// Ownership moves as in the audio setter; passing null clears the graphic part, after which
// GraphicSettingData() returns null.
void GameSettingData::SetGraphicSettingData(std::unique_ptr<GraphicRecord> value) {
    if (GameSettingData* d = Held()) d->graphicSettingData = std::move(value);
}

}  // namespace MyManager::GameSetting
