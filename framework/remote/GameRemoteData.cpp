#include "framework/remote/GameRemoteData.h"

#include "engine/core/Log.h"
#include "framework/remote/GameRemoteDataManager.h"

namespace MyManager::GameRemote {
namespace {
GameRemoteData* Held() {
    return GameRemoteDataManager::GameRemoteData();
}
const GameRemoteData::Table kNoTable;
const std::string kNoText;
}  // namespace

GameRemoteData* GameRemoteData::Instance() {
    return Held();
}

const std::string& GameRemoteData::Version() {
    GameRemoteData* d = Held();
    return d ? d->version : kNoText;
}
void GameRemoteData::SetVersion(const std::string& value) {
    if (GameRemoteData* d = Held()) d->version = value;
}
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
bool GameRemoteData::Ads_inter_allow_offline() {
    GameRemoteData* d = Held();
    return d ? d->ads_inter_allow_offline : bool{};
}
void GameRemoteData::SetAds_inter_allow_offline(bool value) {
    if (GameRemoteData* d = Held()) d->ads_inter_allow_offline = value;
}
const GameRemoteData::Table& GameRemoteData::AdRequire_level() {
    GameRemoteData* d = Held();
    return d ? d->adRequire_level : kNoTable;
}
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
const GameRemoteData::Table& GameRemoteData::AdSetting_level_free() {
    GameRemoteData* d = Held();
    return d ? d->adSetting_level_free : kNoTable;
}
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
int32_t GameRemoteData::AdsOffline_icon_level() {
    GameRemoteData* d = Held();
    return d ? d->adsOffline_icon_level : int32_t{};
}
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
const GameRemoteData::Table& GameRemoteData::Level_show_rate() {
    GameRemoteData* d = Held();
    return d ? d->level_show_rate : kNoTable;
}
void GameRemoteData::SetLevel_show_rate(const GameRemoteData::Table& value) {
    if (GameRemoteData* d = Held()) d->level_show_rate = value;
}

void GameRemoteData::ResetData() {
    ads_inter_allow_home = true;
    ads_inter_allow_shop = true;
    ads_inter_allow_setting = false;
    ads_inter_allow_losegame = true;
    ads_inter_allow_wingame = true;
    ads_inter_allow_replay = true;
    ads_inter_allow_offline = true;
    adRequire_level = std::vector<int32_t>{10, 50, 100};
    adRequire_showAdsTime = std::vector<int32_t>{1, 3, 7};
    adSetting_level_free = std::vector<int32_t>{3, 10, 25, 50, 100, 150};
    adSetting_play_free = std::vector<int32_t>{2, 2, 2, 2, 2};
    adSetting_time_free = std::vector<int32_t>{50, 50, 50, 50, 50, 50};
    adSetting_level_adsrewarded = std::vector<int32_t>{3, 10, 25, 50, 100, 150};
    adSetting_play_adsrewarded = std::vector<int32_t>{5, 4, 3, 2, 2};
    adSetting_time_adsrewarded = std::vector<int32_t>{80, 70, 60, 50, 40, 30};
    adSetting_level_adsblock = std::vector<int32_t>{10, 25, 50, 75, 150, 300};
    adSetting_play_adsblock = std::vector<int32_t>{6, 5, 4, 3, 2};
    adSetting_time_adsblock = std::vector<int32_t>{90, 80, 70, 60, 50, 40};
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
    level_show_rate = std::vector<int32_t>{6, 10, 20, 40, 60, 90, 120, 150};
}

void GameRemoteData::WriteJson(DataSystem::JsonFieldWriter& w) const {
    w.Write("version", version);
    w.Write("ads_inter_allow_home", ads_inter_allow_home);
    w.Write("ads_inter_allow_shop", ads_inter_allow_shop);
    w.Write("ads_inter_allow_setting", ads_inter_allow_setting);
    w.Write("ads_inter_allow_losegame", ads_inter_allow_losegame);
    w.Write("ads_inter_allow_wingame", ads_inter_allow_wingame);
    w.Write("ads_inter_allow_replay", ads_inter_allow_replay);
    w.Write("ads_inter_allow_offline", ads_inter_allow_offline);
    w.Write("adRequire_level", adRequire_level);
    w.Write("adRequire_showAdsTime", adRequire_showAdsTime);
    w.Write("adSetting_level_free", adSetting_level_free);
    w.Write("adSetting_play_free", adSetting_play_free);
    w.Write("adSetting_time_free", adSetting_time_free);
    w.Write("adSetting_level_adsrewarded", adSetting_level_adsrewarded);
    w.Write("adSetting_play_adsrewarded", adSetting_play_adsrewarded);
    w.Write("adSetting_time_adsrewarded", adSetting_time_adsrewarded);
    w.Write("adSetting_level_adsblock", adSetting_level_adsblock);
    w.Write("adSetting_play_adsblock", adSetting_play_adsblock);
    w.Write("adSetting_time_adsblock", adSetting_time_adsblock);
    w.Write("adSetting_level_iap", adSetting_level_iap);
    w.Write("adSetting_play_iap", adSetting_play_iap);
    w.Write("adSetting_time_iap", adSetting_time_iap);
    w.Write("adsOffline_icon_level", adsOffline_icon_level);
    w.Write("adsOffline_icon_change_count", adsOffline_icon_change_count);
    w.Write("adsOffline_icon_change_time", adsOffline_icon_change_time);
    w.Write("adsOffline_banner_change_time", adsOffline_banner_change_time);
    w.Write("adsOffline_inter_show_time", adsOffline_inter_show_time);
    w.Write("adsOffline_inter_change_count", adsOffline_inter_change_count);
    w.Write("adsOffline_inter_change_time", adsOffline_inter_change_time);
    w.Write("adsOffline_rewarded_change_count", adsOffline_rewarded_change_count);
    w.Write("adsOffline_rewarded_change_time", adsOffline_rewarded_change_time);
    w.Write("level_show_rate", level_show_rate);
}

void GameRemoteData::ReadJson(const DataSystem::JsonFieldReader& r) {
    r.Read("version", version);
    r.Read("ads_inter_allow_home", ads_inter_allow_home);
    r.Read("ads_inter_allow_shop", ads_inter_allow_shop);
    r.Read("ads_inter_allow_setting", ads_inter_allow_setting);
    r.Read("ads_inter_allow_losegame", ads_inter_allow_losegame);
    r.Read("ads_inter_allow_wingame", ads_inter_allow_wingame);
    r.Read("ads_inter_allow_replay", ads_inter_allow_replay);
    r.Read("ads_inter_allow_offline", ads_inter_allow_offline);
    r.Read("adRequire_level", adRequire_level);
    r.Read("adRequire_showAdsTime", adRequire_showAdsTime);
    r.Read("adSetting_level_free", adSetting_level_free);
    r.Read("adSetting_play_free", adSetting_play_free);
    r.Read("adSetting_time_free", adSetting_time_free);
    r.Read("adSetting_level_adsrewarded", adSetting_level_adsrewarded);
    r.Read("adSetting_play_adsrewarded", adSetting_play_adsrewarded);
    r.Read("adSetting_time_adsrewarded", adSetting_time_adsrewarded);
    r.Read("adSetting_level_adsblock", adSetting_level_adsblock);
    r.Read("adSetting_play_adsblock", adSetting_play_adsblock);
    r.Read("adSetting_time_adsblock", adSetting_time_adsblock);
    r.Read("adSetting_level_iap", adSetting_level_iap);
    r.Read("adSetting_play_iap", adSetting_play_iap);
    r.Read("adSetting_time_iap", adSetting_time_iap);
    r.Read("adsOffline_icon_level", adsOffline_icon_level);
    r.Read("adsOffline_icon_change_count", adsOffline_icon_change_count);
    r.Read("adsOffline_icon_change_time", adsOffline_icon_change_time);
    r.Read("adsOffline_banner_change_time", adsOffline_banner_change_time);
    r.Read("adsOffline_inter_show_time", adsOffline_inter_show_time);
    r.Read("adsOffline_inter_change_count", adsOffline_inter_change_count);
    r.Read("adsOffline_inter_change_time", adsOffline_inter_change_time);
    r.Read("adsOffline_rewarded_change_count", adsOffline_rewarded_change_count);
    r.Read("adsOffline_rewarded_change_time", adsOffline_rewarded_change_time);
    r.Read("level_show_rate", level_show_rate);
}

}  // namespace MyManager::GameRemote

namespace MyManager::GameRemote {
namespace {
void Reject(const char* name, const std::string& why) {
    engine::Log::Warning(std::string(GameRemoteData::kOutOfRange) + name + " " + why);
}

void CheckTable(const char* name, GameRemoteData::Table& table, const GameRemoteData::Table& lastGood,
                int32_t min) {
    // Only what this cloud value changed is judged.
    if (!table || table == lastGood) return;
    for (int32_t v : *table)
        if (v < min) {
            Reject(name, "has " + std::to_string(v));
            table = lastGood;
            return;
        }
}

void CheckNumber(const char* name, int32_t& field, int32_t lastGood, int32_t min) {
    if (field >= min || field == lastGood) return;
    Reject(name, "= " + std::to_string(field));
    field = lastGood;
}
}  // namespace

void GameRemoteData::KeepInRange(const GameRemoteData& g) {
    CheckTable("adRequire_level", adRequire_level, g.adRequire_level, 0);
    CheckTable("adRequire_showAdsTime", adRequire_showAdsTime, g.adRequire_showAdsTime, 0);
    CheckTable("adSetting_level_free", adSetting_level_free, g.adSetting_level_free, 0);
    CheckTable("adSetting_play_free", adSetting_play_free, g.adSetting_play_free, 0);
    CheckTable("adSetting_time_free", adSetting_time_free, g.adSetting_time_free, 1);
    CheckTable("adSetting_level_adsrewarded", adSetting_level_adsrewarded, g.adSetting_level_adsrewarded, 0);
    CheckTable("adSetting_play_adsrewarded", adSetting_play_adsrewarded, g.adSetting_play_adsrewarded, 0);
    CheckTable("adSetting_time_adsrewarded", adSetting_time_adsrewarded, g.adSetting_time_adsrewarded, 1);
    CheckTable("adSetting_level_adsblock", adSetting_level_adsblock, g.adSetting_level_adsblock, 0);
    CheckTable("adSetting_play_adsblock", adSetting_play_adsblock, g.adSetting_play_adsblock, 0);
    CheckTable("adSetting_time_adsblock", adSetting_time_adsblock, g.adSetting_time_adsblock, 1);
    CheckTable("adSetting_level_iap", adSetting_level_iap, g.adSetting_level_iap, 0);
    CheckTable("adSetting_play_iap", adSetting_play_iap, g.adSetting_play_iap, 0);
    CheckTable("adSetting_time_iap", adSetting_time_iap, g.adSetting_time_iap, 1);
    CheckTable("level_show_rate", level_show_rate, g.level_show_rate, 0);
    CheckNumber("adsOffline_icon_level", adsOffline_icon_level, g.adsOffline_icon_level, 0);
    CheckNumber("adsOffline_icon_change_count", adsOffline_icon_change_count, g.adsOffline_icon_change_count,
                0);
    CheckNumber("adsOffline_icon_change_time", adsOffline_icon_change_time, g.adsOffline_icon_change_time, 1);
    CheckNumber("adsOffline_banner_change_time", adsOffline_banner_change_time,
                g.adsOffline_banner_change_time, 1);
    CheckNumber("adsOffline_inter_show_time", adsOffline_inter_show_time, g.adsOffline_inter_show_time, 1);
    CheckNumber("adsOffline_inter_change_count", adsOffline_inter_change_count,
                g.adsOffline_inter_change_count, 0);
    CheckNumber("adsOffline_inter_change_time", adsOffline_inter_change_time, g.adsOffline_inter_change_time,
                1);
    CheckNumber("adsOffline_rewarded_change_count", adsOffline_rewarded_change_count,
                g.adsOffline_rewarded_change_count, 0);
    CheckNumber("adsOffline_rewarded_change_time", adsOffline_rewarded_change_time,
                g.adsOffline_rewarded_change_time, 1);
}

}  // namespace MyManager::GameRemote
