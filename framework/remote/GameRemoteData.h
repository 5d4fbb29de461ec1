/*
 * Holds the cloud-tunable advertising settings as one plain record and describes its members once,
 * in Fields, for code that reads, writes or range-checks them. GameRemoteDataManager owns the live
 * record, loads and saves it, and merges cloud JSON into it; GameRemoteManager reads it through
 * the static getters to decide on interstitials, ad-block marking and the rating popup. Many
 * tables work as parallel lists: the entry at index i of a level table belongs with the entry at
 * index i of its play, time or show-count table. A change to a member therefore touches its
 * declaration, its static pair and its line in Fields together.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/RecordFields.h"

namespace MyManager::GameRemote {

// Only the name is needed for the friend declaration. The manager's header includes this one, so
// including it here would make a cycle.
class GameRemoteDataManager;

// Interstitial switches, level and count tables and offline-advertising timings that the cloud can
// tune. Saved as "GameRemoteData"; the same member names form the cloud value
// "Firebase_Remote_Data". A table that is absent (never set) is left out of the saved form.
// The static properties reach the record of the registered data manager.
class GameRemoteData {
  public:
    using Table = std::optional<std::vector<int32_t>>;

    // The data manager owns the record through a unique_ptr, and TLoadData puts a new object in
    // its place. Fetch the pointer again after a load instead of keeping it.
    static GameRemoteData* Instance();
    static const std::string& Version();
    static void SetVersion(const std::string& value);
    static bool Ads_inter_allow_home();
    static void SetAds_inter_allow_home(bool value);
    static bool Ads_inter_allow_shop();
    static void SetAds_inter_allow_shop(bool value);
    static bool Ads_inter_allow_setting();
    static void SetAds_inter_allow_setting(bool value);
    static bool Ads_inter_allow_losegame();
    static void SetAds_inter_allow_losegame(bool value);
    static bool Ads_inter_allow_wingame();
    static void SetAds_inter_allow_wingame(bool value);
    static bool Ads_inter_allow_replay();
    static void SetAds_inter_allow_replay(bool value);
    static bool Ads_inter_allow_offline();
    static void SetAds_inter_allow_offline(bool value);
    // Table getters return references, not copies, so the same rule holds: read them anew after a
    // load. Test the optional before using the vector, since a table may never have been set.
    static const Table& AdRequire_level();
    static void SetAdRequire_level(const Table& value);
    static const Table& AdRequire_showAdsTime();
    static void SetAdRequire_showAdsTime(const Table& value);
    static const Table& AdSetting_level_free();
    static void SetAdSetting_level_free(const Table& value);
    static const Table& AdSetting_play_free();
    static void SetAdSetting_play_free(const Table& value);
    static const Table& AdSetting_time_free();
    static void SetAdSetting_time_free(const Table& value);
    static const Table& AdSetting_level_adsrewarded();
    static void SetAdSetting_level_adsrewarded(const Table& value);
    static const Table& AdSetting_play_adsrewarded();
    static void SetAdSetting_play_adsrewarded(const Table& value);
    static const Table& AdSetting_time_adsrewarded();
    static void SetAdSetting_time_adsrewarded(const Table& value);
    static const Table& AdSetting_level_adsblock();
    static void SetAdSetting_level_adsblock(const Table& value);
    static const Table& AdSetting_play_adsblock();
    static void SetAdSetting_play_adsblock(const Table& value);
    static const Table& AdSetting_time_adsblock();
    static void SetAdSetting_time_adsblock(const Table& value);
    static const Table& AdSetting_level_iap();
    static void SetAdSetting_level_iap(const Table& value);
    static const Table& AdSetting_play_iap();
    static void SetAdSetting_play_iap(const Table& value);
    static const Table& AdSetting_time_iap();
    static void SetAdSetting_time_iap(const Table& value);
    static int32_t AdsOffline_icon_level();
    static void SetAdsOffline_icon_level(int32_t value);
    static int32_t AdsOffline_icon_change_count();
    static void SetAdsOffline_icon_change_count(int32_t value);
    static int32_t AdsOffline_icon_change_time();
    static void SetAdsOffline_icon_change_time(int32_t value);
    static int32_t AdsOffline_banner_change_time();
    static void SetAdsOffline_banner_change_time(int32_t value);
    static int32_t AdsOffline_inter_show_time();
    static void SetAdsOffline_inter_show_time(int32_t value);
    static int32_t AdsOffline_inter_change_count();
    static void SetAdsOffline_inter_change_count(int32_t value);
    static int32_t AdsOffline_inter_change_time();
    static void SetAdsOffline_inter_change_time(int32_t value);
    static int32_t AdsOffline_rewarded_change_count();
    static void SetAdsOffline_rewarded_change_count(int32_t value);
    static int32_t AdsOffline_rewarded_change_time();
    static void SetAdsOffline_rewarded_change_time(int32_t value);
    // CanShowRatePopup only asks whether this table is set; the levels at which the popup appears
    // are fixed in that method and do not come from these entries.
    static const Table& Level_show_rate();
    static void SetLevel_show_rate(const Table& value);

    // The values the first start gets (the version stays as it is).
    void ResetData();
    // Self is deduced as const or non-const, so one list serves both reading and writing. The
    // visitor must accept a name and a member, with or without a third range argument, for
    // strings, switches, numbers and optional tables. Each name is the key in the saved and cloud
    // JSON: renaming one cuts the link to values already stored under the old key.
    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("version", self.version);
        field("ads_inter_allow_home", self.ads_inter_allow_home);
        field("ads_inter_allow_shop", self.ads_inter_allow_shop);
        field("ads_inter_allow_setting", self.ads_inter_allow_setting);
        field("ads_inter_allow_losegame", self.ads_inter_allow_losegame);
        field("ads_inter_allow_wingame", self.ads_inter_allow_wingame);
        field("ads_inter_allow_replay", self.ads_inter_allow_replay);
        field("ads_inter_allow_offline", self.ads_inter_allow_offline);
        // AtLeast carries the lowest value accepted. Levels and counts start at 0, so a rule can
        // apply from the very first level.
        field("adRequire_level", self.adRequire_level, DataSystem::AtLeast{0});
        // A 0 here is legal and switches its row off in CheckUserAdsBlock, because a count of
        // shown ads is not below 0.
        field("adRequire_showAdsTime", self.adRequire_showAdsTime, DataSystem::AtLeast{0});
        field("adSetting_level_free", self.adSetting_level_free, DataSystem::AtLeast{0});
        // A 0 in a play table is accepted too. CanShowAdInter_Case tests playCount >= entry, so
        // such a row passes for a play count of 0 and leaves the time entry without effect.
        field("adSetting_play_free", self.adSetting_play_free, DataSystem::AtLeast{0});
        // Times are compared with elapsed seconds and start at 1, unlike the level and play tables
        // beside them. Keep that difference when adding a group.
        field("adSetting_time_free", self.adSetting_time_free, DataSystem::AtLeast{1});
        field("adSetting_level_adsrewarded", self.adSetting_level_adsrewarded, DataSystem::AtLeast{0});
        field("adSetting_play_adsrewarded", self.adSetting_play_adsrewarded, DataSystem::AtLeast{0});
        field("adSetting_time_adsrewarded", self.adSetting_time_adsrewarded, DataSystem::AtLeast{1});
        field("adSetting_level_adsblock", self.adSetting_level_adsblock, DataSystem::AtLeast{0});
        field("adSetting_play_adsblock", self.adSetting_play_adsblock, DataSystem::AtLeast{0});
        field("adSetting_time_adsblock", self.adSetting_time_adsblock, DataSystem::AtLeast{1});
        field("adSetting_level_iap", self.adSetting_level_iap, DataSystem::AtLeast{0});
        field("adSetting_play_iap", self.adSetting_play_iap, DataSystem::AtLeast{0});
        field("adSetting_time_iap", self.adSetting_time_iap, DataSystem::AtLeast{1});
        field("adsOffline_icon_level", self.adsOffline_icon_level, DataSystem::AtLeast{0});
        field("adsOffline_icon_change_count", self.adsOffline_icon_change_count, DataSystem::AtLeast{0});
        field("adsOffline_icon_change_time", self.adsOffline_icon_change_time, DataSystem::AtLeast{1});
        field("adsOffline_banner_change_time", self.adsOffline_banner_change_time, DataSystem::AtLeast{1});
        field("adsOffline_inter_show_time", self.adsOffline_inter_show_time, DataSystem::AtLeast{1});
        field("adsOffline_inter_change_count", self.adsOffline_inter_change_count, DataSystem::AtLeast{0});
        field("adsOffline_inter_change_time", self.adsOffline_inter_change_time, DataSystem::AtLeast{1});
        field("adsOffline_rewarded_change_count", self.adsOffline_rewarded_change_count,
              DataSystem::AtLeast{0});
        field("adsOffline_rewarded_change_time", self.adsOffline_rewarded_change_time,
              DataSystem::AtLeast{1});
        field("level_show_rate", self.level_show_rate, DataSystem::AtLeast{0});
    }
    // Cloud values out of their range go back to lastGood's (logged): a pacing time of 0 would
    // allow an interstitial on every request.
    void KeepInRange(const GameRemoteData& lastGood);

    static constexpr const char* kOutOfRange = "Remote value out of range, kept the last good one: ";

  private:
    // TStart assigns the private level_show_rate member directly, which needs this friendship.
    friend class GameRemoteDataManager;
    friend class GameRemoteManager;

    // Compared with the application's version in IsLasestVersion. Text that does not parse as a
    // version counts there as nothing newer being known.
    std::string version;
    // The switches carry their construction values here; the one for settings is the only one that
    // begins off.
    bool ads_inter_allow_home = true;
    bool ads_inter_allow_shop = true;
    bool ads_inter_allow_setting = false;
    bool ads_inter_allow_losegame = true;
    bool ads_inter_allow_wingame = true;
    bool ads_inter_allow_replay = true;
    bool ads_inter_allow_offline = true;
    // Tables without an initializer start absent, which differs from empty. With either of these
    // two absent, CheckUserAdsBlock does nothing.
    Table adRequire_level;
    Table adRequire_showAdsTime;
    // Each user group has three tables read by the same index. If the play or time table is
    // shorter than the level table, its last entry is reused: levels {0, 10} with plays {3} need 3
    // plays in both rows. An absent level table lets the ad through, while a present but empty one
    // has no row to match and refuses it.
    Table adSetting_level_free;
    Table adSetting_play_free;
    Table adSetting_time_free;
    Table adSetting_level_adsrewarded;
    Table adSetting_play_adsrewarded;
    Table adSetting_time_adsrewarded;
    Table adSetting_level_adsblock;
    Table adSetting_play_adsblock;
    Table adSetting_time_adsblock;
    // This group is tested first in CanShowAdInter, so its tables win for a user who also carries
    // another group's flag.
    Table adSetting_level_iap;
    Table adSetting_play_iap;
    Table adSetting_time_iap;
    // These zeros are only construction values, and for the times they lie below the minimum of 1
    // given in Fields. The data manager calls ResetData on every record it constructs itself.
    int32_t adsOffline_icon_level = 0;
    int32_t adsOffline_icon_change_count = 0;
    int32_t adsOffline_icon_change_time = 0;
    int32_t adsOffline_banner_change_time = 0;
    int32_t adsOffline_inter_show_time = 0;
    int32_t adsOffline_inter_change_count = 0;
    int32_t adsOffline_inter_change_time = 0;
    int32_t adsOffline_rewarded_change_count = 0;
    int32_t adsOffline_rewarded_change_time = 0;
    // TStart replaces this pair with a longer list after loading, so it holds only until then.
    Table level_show_rate = std::vector<int32_t>{10, 20};
};

}  // namespace MyManager::GameRemote
