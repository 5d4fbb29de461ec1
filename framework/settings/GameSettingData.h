/*
 * Declares the record of device and player settings together with its field list. Static accessors
 * work on the record the data manager holds, while the non-static ones need an object, for example
 * from Instance(). Fields walks the members for the saved form, so a new member also has to be
 * listed there to be part of it. Three manager classes are friends and may touch the private
 * members directly, without the null checks of the static accessors.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/data/RecordFields.h"
#include "framework/security/safevalue/SafeBool.h"
#include "framework/settings/audio/AudioSettingData.h"
#include "framework/settings/graphic/GraphicSettingData.h"

namespace MyManager::GameSetting::Graphic {
// Declared here because a friend declaration with a qualified name needs the class to be known
// already; its full definition is not needed for that.
class GraphicSettingManager;
}

namespace MyManager::GameSetting {

class GameSettingDataManager;
class GameSettingManager;

// Everything about the device's player that is not game progress. Saved as "GameSettingData";
// the member order of its JSON is the field order below. The static properties reach the record
// held by the settings data manager (reads give 0/false/empty and writes do nothing without one).
class GameSettingData {
  public:
    using AudioRecord = AudioSetting::AudioSettingData;
    using GraphicRecord = Graphic::GraphicSettingData;

    // Null until the data manager exists and holds a record; test it before calling the non-static
    // accessors below.
    static GameSettingData* Instance();
    static std::string Game_Version();
    static void SetGame_Version(const std::string& value);
    // Ticks of the local time, as ResetData and TLoadData write them; 0 means not set.
    static int64_t Game_FirstOpenTime_Ticks();
    static void SetGame_FirstOpenTime_Ticks(int64_t value);
    static int64_t Game_LastOpenTime_Ticks();
    static void SetGame_LastOpenTime_Ticks(int64_t value);
    static int32_t Game_ActiveTime_Count();
    static void SetGame_ActiveTime_Count(int32_t value);
    static double Game_ActiveTime_Seconds();
    static void SetGame_ActiveTime_Seconds(double value);
    static int32_t Game_PlayLevel();
    static void SetGame_PlayLevel(int32_t value);
    static bool IsEnable_Vibration();
    static void SetIsEnable_Vibration(bool value);
    static int32_t Ads_PlayTime_Count();
    static void SetAds_PlayTime_Count(int32_t value);
    static int32_t Ads_InterShowCount();
    static void SetAds_InterShowCount(int32_t value);
    static int32_t Ads_RewardedShowCount();
    static void SetAds_RewardedShowCount(int32_t value);
    static bool Ads_Enable();
    static void SetAds_Enable(bool value);
    static int32_t Ads_RWEndLessCount();
    static void SetAds_RWEndLessCount(int32_t value);
    static int32_t Ads_RWAddSlotCount();
    static void SetAds_RWAddSlotCount(int32_t value);
    static int32_t Ads_RWPetItemCount();
    static void SetAds_RWPetItemCount(int32_t value);
    static int32_t Ads_RWFreeCoinCount();
    static void SetAds_RWFreeCoinCount(int32_t value);
    static int32_t Ads_RWGetItemCount();
    static void SetAds_RWGetItemCount(int32_t value);
    static int32_t Ads_RWDailyChallengeCount();
    static void SetAds_RWDailyChallengeCount(int32_t value);
    static int32_t Ads_RWThemeCount();
    static void SetAds_RWThemeCount(int32_t value);
    static int32_t Ads_RWChestItemCount();
    static void SetAds_RWChestItemCount(int32_t value);
    static int32_t Ads_RWReviveCount();
    static void SetAds_RWReviveCount(int32_t value);
    static int32_t Ads_RWWinBonusCount();
    static void SetAds_RWWinBonusCount(int32_t value);
    static bool User_Free();
    static void SetUser_Free(bool value);
    static bool User_AdsRewarded();
    static void SetUser_AdsRewarded(bool value);
    static bool User_AdsBlock();
    static void SetUser_AdsBlock(bool value);
    static bool User_IAP();
    static void SetUser_IAP(bool value);
    static int32_t Type_User();
    static void SetType_User(int32_t value);
    static float Rate_Value();
    static void SetRate_Value(float value);
    static AudioRecord* AudioSettingData();
    // The by-value unique_ptr makes the caller give up ownership, even when no record is there to
    // receive the object.
    static void SetAudioSettingData(std::unique_ptr<AudioRecord> value);
    static GraphicRecord* GraphicSettingData();
    static void SetGraphicSettingData(std::unique_ptr<GraphicRecord> value);

    // From here on the accessors are ordinary members acting on this object, so they have no
    // missing-record fallback, and calling one through a null Instance() is undefined behaviour.
    double Ads_TotalRevenue() const { return ads_TotalRevenue; }
    void SetAds_TotalRevenue(double value) { ads_TotalRevenue = value; }
    double Ads_TaichiTroas() const { return ads_TaichiTroas; }
    void SetAds_TaichiTroas(double value) { ads_TaichiTroas = value; }
    int32_t Iap_PurchaseCount() const { return iap_PurchaseCount; }
    void SetIap_PurchaseCount(int32_t value) { iap_PurchaseCount = value; }
    int64_t User_Id() const { return user_Id; }
    void SetUser_Id(int64_t value) { user_Id = value; }
    std::string Facebook_Id() const { return facebook_Id; }
    void SetFacebook_Id(const std::string& value) { facebook_Id = value; }
    std::string DisplayName() const { return displayName; }
    void SetDisplayName(const std::string& value) { displayName = value; }
    std::string UserName() const { return userName; }
    void SetUserName(const std::string& value) { userName = value; }

    // Calls the visitor once per listed member with its name and the member itself. Self is
    // deduced, so one list serves a const record being written and a mutable one being filled.
    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        // The strings are the saved names: after changing one, values stored under the former name
        // no longer match, even if the C++ member stays as it is.
        field("game_Version", self.game_Version);
        field("game_FirstOpenTime_Ticks", self.game_FirstOpenTime_Ticks);
        field("game_LastOpenTime_Ticks", self.game_LastOpenTime_Ticks);
        field("game_ActiveTime_Count", self.game_ActiveTime_Count);
        field("game_ActiveTime_Seconds", self.game_ActiveTime_Seconds);
        field("game_PlayLevel", self.game_PlayLevel);
        // Passed as the unique_ptr itself, so the visitor has to cope with null, here and for the
        // graphic part.
        field("audioSettingData", self.audioSettingData);
        field("graphicSettingData", self.graphicSettingData);
        field("isEnable_Vibration", self.isEnable_Vibration);
        field("ads_PlayTime_Count", self.ads_PlayTime_Count);
        field("ads_InterShowCount", self.ads_InterShowCount);
        field("ads_RewardedShowCount", self.ads_RewardedShowCount);
        field("ads_TotalRevenue", self.ads_TotalRevenue);
        field("ads_TaichiTroas", self.ads_TaichiTroas);
        // A SafeBool has a Fields list of its own with four entries: the initialised mark, the
        // mirror, the encoded number and the key. The last two belong together, since a flag
        // decodes correctly only with the key it was encoded with.
        field("ads_Enable", self.ads_Enable);
        field("ads_RWEndLessCount", self.ads_RWEndLessCount);
        field("ads_RWAddSlotCount", self.ads_RWAddSlotCount);
        field("ads_RWPetItemCount", self.ads_RWPetItemCount);
        field("ads_RWFreeCoinCount", self.ads_RWFreeCoinCount);
        field("ads_RWGetItemCount", self.ads_RWGetItemCount);
        field("ads_RWDailyChallengeCount", self.ads_RWDailyChallengeCount);
        field("ads_RWThemeCount", self.ads_RWThemeCount);
        field("ads_RWChestItemCount", self.ads_RWChestItemCount);
        field("ads_RWReviveCount", self.ads_RWReviveCount);
        field("ads_RWWinBonusCount", self.ads_RWWinBonusCount);
        field("iap_PurchaseCount", self.iap_PurchaseCount);
        field("user_Free", self.user_Free);
        field("user_AdsRewarded", self.user_AdsRewarded);
        field("user_AdsBlock", self.user_AdsBlock);
        field("user_IAP", self.user_IAP);
        field("type_user", self.type_user);
        field("rate_Value", self.rate_Value);
        field("user_Id", self.user_Id);
        field("facebook_Id", self.facebook_Id);
        field("displayName", self.displayName);
        field("userName", self.userName);
    }

  private:
    // ResetData and TLoadData assign the private members directly, which needs this friendship.
    friend class GameSettingDataManager;
    friend class GameSettingManager;
    friend class Graphic::GraphicSettingManager;

    std::string game_Version;
    int64_t game_FirstOpenTime_Ticks = 0;
    int64_t game_LastOpenTime_Ticks = 0;
    int32_t game_ActiveTime_Count = 0;
    double game_ActiveTime_Seconds = 0;
    int32_t game_PlayLevel = 0;
    // Both parts start null and ResetData does not create them, so code that uses a new record
    // must be ready for null.
    std::unique_ptr<AudioRecord> audioSettingData;
    std::unique_ptr<GraphicRecord> graphicSettingData;
    bool isEnable_Vibration = false;
    int32_t ads_PlayTime_Count = 0;
    int32_t ads_InterShowCount = 0;
    int32_t ads_RewardedShowCount = 0;
    // Not touched by ResetData, like ads_TaichiTroas, iap_PurchaseCount and user_Id; a new record
    // gets its zeros from these initialisers.
    double ads_TotalRevenue = 0;
    double ads_TaichiTroas = 0;
    // Uninitialised until assigned, and reads false in that state; ResetData then turns it on.
    Security::SafeValue::SafeBool ads_Enable;
    int32_t ads_RWEndLessCount = 0;
    int32_t ads_RWAddSlotCount = 0;
    int32_t ads_RWPetItemCount = 0;
    int32_t ads_RWFreeCoinCount = 0;
    int32_t ads_RWGetItemCount = 0;
    int32_t ads_RWDailyChallengeCount = 0;
    int32_t ads_RWThemeCount = 0;
    int32_t ads_RWChestItemCount = 0;
    int32_t ads_RWReviveCount = 0;
    int32_t ads_RWWinBonusCount = 0;
    int32_t iap_PurchaseCount = 0;
    Security::SafeValue::SafeBool user_Free;
    Security::SafeValue::SafeBool user_AdsRewarded;
    Security::SafeValue::SafeBool user_AdsBlock;
    Security::SafeValue::SafeBool user_IAP;
    int32_t type_user = 0;
    float rate_Value = 0;
    int64_t user_Id = 0;
    std::string facebook_Id;
    std::string displayName;
    // An empty user name makes TLoadData generate a name and put it in displayName as well,
    // replacing any display name already there.
    std::string userName;
};

}  // namespace MyManager::GameSetting
