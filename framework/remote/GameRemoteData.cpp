/*
 * Gives static access to one shared set of remote settings, which GameRemoteDataManager holds.
 * Each static getter and setter looks the object up again through Held, so none of them keeps a
 * pointer that could go stale. With no object, getters return false, 0 or an empty constant and
 * setters drop the value without a message. ResetData and KeepInRange work on the instance they
 * are called on: the first writes the built-in values, the second takes back out-of-range ones
 * from an earlier copy.
 */
#include "framework/remote/GameRemoteData.h"

#include "engine/core/Log.h"
#include "framework/remote/GameRemoteDataManager.h"

namespace MyManager::GameRemote {
namespace {
// May return null, so callers in this namespace test the result before using it.
GameRemoteData* Held() {
    return GameRemoteDataManager::GameRemoteData();
}
// The getters return const references, so the fallback has to outlive the call; these two
// constants last as long as the program.
const GameRemoteData::Table kNoTable;
const std::string kNoText;
}  // namespace

GameRemoteData* GameRemoteData::Instance() {
    return Held();
}

// Both branches of the conditional are string lvalues, so the reference binds to the member or to
// kNoText and no temporary is made. A literal in place of kNoText would create one and leave the
// reference dangling.
const std::string& GameRemoteData::Version() {
    GameRemoteData* d = Held();
    return d ? d->version : kNoText;
}
// Only assigns the member in memory: this method neither saves the data nor notifies anyone.
void GameRemoteData::SetVersion(const std::string& value) {
    if (GameRemoteData* d = Held()) d->version = value;
}
// Without data the answer is false, so a missing manager reads as not allowed, although ResetData
// sets this flag to true.
bool GameRemoteData::Ads_inter_allow_home() {
    GameRemoteData* d = Held();
    return d ? d->ads_inter_allow_home : bool{};
}
void GameRemoteData::SetAds_inter_allow_home(bool value) {
    if (GameRemoteData* d = Held()) d->ads_inter_allow_home = value;
}
bool GameRemoteData::Ads_inter_allow_shop() {
    GameRemoteData* d = Held();
    return d ? d->ads_inter_allow_shop : bool{};
}
void GameRemoteData::SetAds_inter_allow_shop(bool value) {
    if (GameRemoteData* d = Held()) d->ads_inter_allow_shop = value;
}
// False has two sources here: no data at all, or the built-in value, as this is the one
// ads_inter_allow flag that ResetData turns off.
bool GameRemoteData::Ads_inter_allow_setting() {
    GameRemoteData* d = Held();
    return d ? d->ads_inter_allow_setting : bool{};
}
void GameRemoteData::SetAds_inter_allow_setting(bool value) {
    if (GameRemoteData* d = Held()) d->ads_inter_allow_setting = value;
}
bool GameRemoteData::Ads_inter_allow_losegame() {
    GameRemoteData* d = Held();
    return d ? d->ads_inter_allow_losegame : bool{};
}
void GameRemoteData::SetAds_inter_allow_losegame(bool value) {
    if (GameRemoteData* d = Held()) d->ads_inter_allow_losegame = value;
}
bool GameRemoteData::Ads_inter_allow_wingame() {
    GameRemoteData* d = Held();
    return d ? d->ads_inter_allow_wingame : bool{};
}
void GameRemoteData::SetAds_inter_allow_wingame(bool value) {
    if (GameRemoteData* d = Held()) d->ads_inter_allow_wingame = value;
}
bool GameRemoteData::Ads_inter_allow_replay() {
    GameRemoteData* d = Held();
    return d ? d->ads_inter_allow_replay : bool{};
}
void GameRemoteData::SetAds_inter_allow_replay(bool value) {
    if (GameRemoteData* d = Held()) d->ads_inter_allow_replay = value;
}
// A caller that must tell a stored false from absent data can test Instance() for null first.
bool GameRemoteData::Ads_inter_allow_offline() {
    GameRemoteData* d = Held();
    return d ? d->ads_inter_allow_offline : bool{};
}
void GameRemoteData::SetAds_inter_allow_offline(bool value) {
    if (GameRemoteData* d = Held()) d->ads_inter_allow_offline = value;
}
// The reference points into the held object, so a later SetAdRequire_level or ResetData changes
// what the caller sees through it. Copy the table to keep a stable version.
const GameRemoteData::Table& GameRemoteData::AdRequire_level() {
    GameRemoteData* d = Held();
    return d ? d->adRequire_level : kNoTable;
}
// Replaces the whole table by copy, so the caller's own table stays independent afterwards.
// Changing one entry means copying the current table, editing the copy and passing it back.
void GameRemoteData::SetAdRequire_level(const GameRemoteData::Table& value) {
    if (GameRemoteData* d = Held()) d->adRequire_level = value;
}
const GameRemoteData::Table& GameRemoteData::AdRequire_showAdsTime() {
    GameRemoteData* d = Held();
    return d ? d->adRequire_showAdsTime : kNoTable;
}
void GameRemoteData::SetAdRequire_showAdsTime(const GameRemoteData::Table& value) {
    if (GameRemoteData* d = Held()) d->adRequire_showAdsTime = value;
}
// The free, adsrewarded, adsblock and iap groups each have a level, a play and a time table,
// reached through separate accessors. Nothing here ties their lengths together, so bound an index
// by the table it is used on.
const GameRemoteData::Table& GameRemoteData::AdSetting_level_free() {
    GameRemoteData* d = Held();
    return d ? d->adSetting_level_free : kNoTable;
}
// Sets the level table alone; a caller that changes the group's play and time tables as well makes
// three calls, and a reader between them sees old and new tables mixed.
void GameRemoteData::SetAdSetting_level_free(const GameRemoteData::Table& value) {
    if (GameRemoteData* d = Held()) d->adSetting_level_free = value;
}
const GameRemoteData::Table& GameRemoteData::AdSetting_play_free() {
    GameRemoteData* d = Held();
    return d ? d->adSetting_play_free : kNoTable;
}
void GameRemoteData::SetAdSetting_play_free(const GameRemoteData::Table& value) {
    if (GameRemoteData* d = Held()) d->adSetting_play_free = value;
}
const GameRemoteData::Table& GameRemoteData::AdSetting_time_free() {
    GameRemoteData* d = Held();
    return d ? d->adSetting_time_free : kNoTable;
}
void GameRemoteData::SetAdSetting_time_free(const GameRemoteData::Table& value) {
    if (GameRemoteData* d = Held()) d->adSetting_time_free = value;
}
// With no data this is kNoTable, so check that there are entries before indexing.
const GameRemoteData::Table& GameRemoteData::AdSetting_level_adsrewarded() {
    GameRemoteData* d = Held();
    return d ? d->adSetting_level_adsrewarded : kNoTable;
}
void GameRemoteData::SetAdSetting_level_adsrewarded(const GameRemoteData::Table& value) {
    if (GameRemoteData* d = Held()) d->adSetting_level_adsrewarded = value;
}
const GameRemoteData::Table& GameRemoteData::AdSetting_play_adsrewarded() {
    GameRemoteData* d = Held();
    return d ? d->adSetting_play_adsrewarded : kNoTable;
}
void GameRemoteData::SetAdSetting_play_adsrewarded(const GameRemoteData::Table& value) {
    if (GameRemoteData* d = Held()) d->adSetting_play_adsrewarded = value;
}
const GameRemoteData::Table& GameRemoteData::AdSetting_time_adsrewarded() {
    GameRemoteData* d = Held();
    return d ? d->adSetting_time_adsrewarded : kNoTable;
}
void GameRemoteData::SetAdSetting_time_adsrewarded(const GameRemoteData::Table& value) {
    if (GameRemoteData* d = Held()) d->adSetting_time_adsrewarded = value;
}
// Two calls in a row may see different objects if the manager replaces its data between them; hold
// one reference while working through a table.
const GameRemoteData::Table& GameRemoteData::AdSetting_level_adsblock() {
    GameRemoteData* d = Held();
    return d ? d->adSetting_level_adsblock : kNoTable;
}
void GameRemoteData::SetAdSetting_level_adsblock(const GameRemoteData::Table& value) {
    if (GameRemoteData* d = Held()) d->adSetting_level_adsblock = value;
}
const GameRemoteData::Table& GameRemoteData::AdSetting_play_adsblock() {
    GameRemoteData* d = Held();
    return d ? d->adSetting_play_adsblock : kNoTable;
}
void GameRemoteData::SetAdSetting_play_adsblock(const GameRemoteData::Table& value) {
    if (GameRemoteData* d = Held()) d->adSetting_play_adsblock = value;
}
const GameRemoteData::Table& GameRemoteData::AdSetting_time_adsblock() {
    GameRemoteData* d = Held();
    return d ? d->adSetting_time_adsblock : kNoTable;
}
void GameRemoteData::SetAdSetting_time_adsblock(const GameRemoteData::Table& value) {
    if (GameRemoteData* d = Held()) d->adSetting_time_adsblock = value;
}
// Same lookup and fallback as the other groups; the group is chosen by the caller through the
// accessor's name, not by any state kept here.
const GameRemoteData::Table& GameRemoteData::AdSetting_level_iap() {
    GameRemoteData* d = Held();
    return d ? d->adSetting_level_iap : kNoTable;
}
void GameRemoteData::SetAdSetting_level_iap(const GameRemoteData::Table& value) {
    if (GameRemoteData* d = Held()) d->adSetting_level_iap = value;
}
const GameRemoteData::Table& GameRemoteData::AdSetting_play_iap() {
    GameRemoteData* d = Held();
    return d ? d->adSetting_play_iap : kNoTable;
}
void GameRemoteData::SetAdSetting_play_iap(const GameRemoteData::Table& value) {
    if (GameRemoteData* d = Held()) d->adSetting_play_iap = value;
}
const GameRemoteData::Table& GameRemoteData::AdSetting_time_iap() {
    GameRemoteData* d = Held();
    return d ? d->adSetting_time_iap : kNoTable;
}
void GameRemoteData::SetAdSetting_time_iap(const GameRemoteData::Table& value) {
    if (GameRemoteData* d = Held()) d->adSetting_time_iap = value;
}
// Returns 0 without data, which cannot be told from a stored 0; the built-in value is 20.
int32_t GameRemoteData::AdsOffline_icon_level() {
    GameRemoteData* d = Held();
    return d ? d->adsOffline_icon_level : int32_t{};
}
// Stores any int32_t, negative ones included. Range checking is a separate step in KeepInRange,
// which the setters do not call.
void GameRemoteData::SetAdsOffline_icon_level(int32_t value) {
    if (GameRemoteData* d = Held()) d->adsOffline_icon_level = value;
}
int32_t GameRemoteData::AdsOffline_icon_change_count() {
    GameRemoteData* d = Held();
    return d ? d->adsOffline_icon_change_count : int32_t{};
}
void GameRemoteData::SetAdsOffline_icon_change_count(int32_t value) {
    if (GameRemoteData* d = Held()) d->adsOffline_icon_change_count = value;
}
// A caller that uses this as an interval should be ready for 0, the result when no data is held;
// the built-in value is 180.
int32_t GameRemoteData::AdsOffline_icon_change_time() {
    GameRemoteData* d = Held();
    return d ? d->adsOffline_icon_change_time : int32_t{};
}
void GameRemoteData::SetAdsOffline_icon_change_time(int32_t value) {
    if (GameRemoteData* d = Held()) d->adsOffline_icon_change_time = value;
}
int32_t GameRemoteData::AdsOffline_banner_change_time() {
    GameRemoteData* d = Held();
    return d ? d->adsOffline_banner_change_time : int32_t{};
}
void GameRemoteData::SetAdsOffline_banner_change_time(int32_t value) {
    if (GameRemoteData* d = Held()) d->adsOffline_banner_change_time = value;
}
// The built-in 60 comes from ResetData and not from this getter, which knows no default other than
// 0.
int32_t GameRemoteData::AdsOffline_inter_show_time() {
    GameRemoteData* d = Held();
    return d ? d->adsOffline_inter_show_time : int32_t{};
}
void GameRemoteData::SetAdsOffline_inter_show_time(int32_t value) {
    if (GameRemoteData* d = Held()) d->adsOffline_inter_show_time = value;
}
int32_t GameRemoteData::AdsOffline_inter_change_count() {
    GameRemoteData* d = Held();
    return d ? d->adsOffline_inter_change_count : int32_t{};
}
void GameRemoteData::SetAdsOffline_inter_change_count(int32_t value) {
    if (GameRemoteData* d = Held()) d->adsOffline_inter_change_count = value;
}
int32_t GameRemoteData::AdsOffline_inter_change_time() {
    GameRemoteData* d = Held();
    return d ? d->adsOffline_inter_change_time : int32_t{};
}
void GameRemoteData::SetAdsOffline_inter_change_time(int32_t value) {
    if (GameRemoteData* d = Held()) d->adsOffline_inter_change_time = value;
}
// The built-in count is 2, while the icon and inter counts are 3, so the three are not
// interchangeable.
int32_t GameRemoteData::AdsOffline_rewarded_change_count() {
    GameRemoteData* d = Held();
    return d ? d->adsOffline_rewarded_change_count : int32_t{};
}
void GameRemoteData::SetAdsOffline_rewarded_change_count(int32_t value) {
    if (GameRemoteData* d = Held()) d->adsOffline_rewarded_change_count = value;
}
int32_t GameRemoteData::AdsOffline_rewarded_change_time() {
    GameRemoteData* d = Held();
    return d ? d->adsOffline_rewarded_change_time : int32_t{};
}
void GameRemoteData::SetAdsOffline_rewarded_change_time(int32_t value) {
    if (GameRemoteData* d = Held()) d->adsOffline_rewarded_change_time = value;
}
// Follows the table getters above: a reference into the held object, or kNoTable when there is
// none.
const GameRemoteData::Table& GameRemoteData::Level_show_rate() {
    GameRemoteData* d = Held();
    return d ? d->level_show_rate : kNoTable;
}
void GameRemoteData::SetLevel_show_rate(const GameRemoteData::Table& value) {
    if (GameRemoteData* d = Held()) d->level_show_rate = value;
}

// Overwrites the settings below with the built-in values, so anything received or set earlier in
// them is lost. It acts on this object, which need not be the one the static accessors reach. The
// version is not assigned and keeps its value.
void GameRemoteData::ResetData() {
    ads_inter_allow_home = true;
    ads_inter_allow_shop = true;
    ads_inter_allow_setting = false;
    ads_inter_allow_losegame = true;
    ads_inter_allow_wingame = true;
    ads_inter_allow_replay = true;
    ads_inter_allow_offline = true;
    // Each assignment replaces the whole table, so a longer earlier one leaves no entries behind:
    // after five received values, exactly 10, 50 and 100 remain.
    adRequire_level = std::vector<int32_t>{10, 50, 100};
    adRequire_showAdsTime = std::vector<int32_t>{1, 3, 7};
    adSetting_level_free = std::vector<int32_t>{3, 10, 25, 50, 100, 150};
    // Five entries, against six in the level and time tables of the same group, so index 5 exists
    // in those two but not here.
    adSetting_play_free = std::vector<int32_t>{2, 2, 2, 2, 2};
    adSetting_time_free = std::vector<int32_t>{50, 50, 50, 50, 50, 50};
    adSetting_level_adsrewarded = std::vector<int32_t>{3, 10, 25, 50, 100, 150};
    adSetting_play_adsrewarded = std::vector<int32_t>{5, 4, 3, 2, 2};
    // The times fall as the levels of this group rise: index 0 pairs level 3 with 80, and index 5
    // pairs level 150 with 30. In the free group the time is 50 throughout.
    adSetting_time_adsrewarded = std::vector<int32_t>{80, 70, 60, 50, 40, 30};
    adSetting_level_adsblock = std::vector<int32_t>{10, 25, 50, 75, 150, 300};
    adSetting_play_adsblock = std::vector<int32_t>{6, 5, 4, 3, 2};
    adSetting_time_adsblock = std::vector<int32_t>{90, 80, 70, 60, 50, 40};
    // This level table has five entries where the other groups have six, so its last index is 4.
    adSetting_level_iap = std::vector<int32_t>{3, 20, 50, 100, 150};
    adSetting_play_iap = std::vector<int32_t>{6, 5, 4, 3, 2};
    adSetting_time_iap = std::vector<int32_t>{80, 70, 60, 50, 40, 30};
    adsOffline_icon_level = 20;
    adsOffline_icon_change_count = 3;
    adsOffline_icon_change_time = 180;
    adsOffline_banner_change_time = 180;
    adsOffline_inter_show_time = 60;
    adsOffline_inter_change_count = 3;
    adsOffline_inter_change_time = 240;
    adsOffline_rewarded_change_count = 2;
    adsOffline_rewarded_change_time = 240;
    // The longest of the built-in tables, with eight entries in ascending order; keep the order
    // when editing, as a reader may depend on it.
    level_show_rate = std::vector<int32_t>{6, 10, 20, 40, 60, 90, 120, 150};
}

// lastGood has to be a separate copy taken before the new values were written; passing this same
// object would leave nothing good to go back to. The log line carries only the key and the reason,
// because there is one such object and no row id to name.
void GameRemoteData::KeepInRange(const GameRemoteData& lastGood) {
    DataSystem::KeepAtLeast(*this, lastGood, [](std::string_view key, const std::string& why) {
        engine::Log::Warning(std::string(kOutOfRange) + std::string(key) + " " + why);
    });
}

}  // namespace MyManager::GameRemote
