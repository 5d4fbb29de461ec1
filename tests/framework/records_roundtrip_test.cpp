/*
 * Sends the framework's own records through a save, a load from the file and a load from the
 * backup, and compares the JSON text at each stage. RoundTrip does this for a record of type T;
 * the tests supply a settings record parsed from a fixed text, remote data after a reset and an ad
 * row. The fixed texts pin member names and order, which comparing a record with its own output
 * can't do.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Files.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/data/DataUtilities.h"
#include "framework/remote/GameRemoteAdConfig.h"
#include "framework/remote/GameRemoteData.h"
#include "framework/security/cipher/Base64.h"
#include "framework/security/cipher/DeflateCompression.h"
#include "framework/settings/GameSettingData.h"
#include "framework/settings/audio/AudioSettingData.h"
#include "framework/settings/graphic/GraphicSettingData.h"
#include "support/TestWorld.h"

using namespace MyManager;
using DataSystem::DataUtilities;
using Security::Cipher::Base64;
using Security::Cipher::DeflateCompression;

namespace {
class RecordsRoundTripTest : public WorldTest {
  protected:
    // Saves, reloads from the file and then from the backup alone; each time the JSON is unchanged.
    template <class T>
    void RoundTrip(const std::string& name, const T& record) {
        SCOPED_TRACE(name);
        // Comparing text needs no equality operator on the records, but it covers just the members
        // that are serialised.
        const std::string json = DataUtilities::ToJsonText(record);
        ASSERT_TRUE(DataUtilities::SaveData(name, record));
        // The write is queued, so the file can be read only after this flush. A failure here
        // leaves the helper alone; the test goes on to its next record.
        ASSERT_TRUE(DataUtilities::Flush(name));
        const std::string path = dataDir + "/" + name + ".data";
        const std::string bytes = engine::Files::ReadAll(path).value_or("");
        EXPECT_EQ(DeflateCompression::InflateBytes(bytes), json);
        EXPECT_EQ(engine::PlayerPrefs::GetString(name + ".backup"), Base64::Encode(bytes));

        auto fromFile = DataUtilities::LoadData<T>(name);
        ASSERT_TRUE(fromFile.IsCompleted());
        EXPECT_EQ(DataUtilities::ToJsonText(*fromFile.Data()), json);

        // Has to follow the load from the file: from here on the backup is the one copy left.
        engine::Files::Remove(path);
        auto fromBackup = DataUtilities::LoadData<T>(name);
        ASSERT_TRUE(fromBackup.IsCompleted());
        EXPECT_EQ(DataUtilities::ToJsonText(*fromBackup.Data()), json);
    }
};
}  // namespace

TEST_F(RecordsRoundTripTest, EveryFrameworkRecordSurvivesFileAndBackup) {
    // The settings record with both nested records, masked flags and exact tick counts.
    const std::string settingsJson =
        R"({"game_Version":"1.0.4","game_FirstOpenTime_Ticks":639021234567891234,"game_LastOpenTime_Ticks":)"
        R"(639021234567891235,"game_ActiveTime_Count":3,"game_ActiveTime_Seconds":12.5,"game_PlayLevel":9,)"
        R"("audioSettingData":{"audioQuality":2,"master_Active":true,"master_Volume":1.0,"bgm_Active":false,)"
        R"("bgm_Volume":0.0,"ui_Active":true,"ui_Volume":0.5,"sfx_Active":true,"sfx_Volume":1.0,"voiceIn_Active":true,)"
        R"("voiceIn_Volume":1.0,"voiceOut_Active":true,"voiceOut_Volume":1.0},"graphicSettingData":{"isHDQuality":false,)"
        R"("targetFrameRate":60,"qualityLevel":1,"shadowQuality":-1,"textureQuality":0,"modelQuality":0,)"
        R"("effectQuality":2,"resolutionDivide":0,"isEnable_PostProcessing":false,"eyeCareMode":2},)"
        R"("isEnable_Vibration":true,"ads_PlayTime_Count":0,"ads_InterShowCount":4,"ads_RewardedShowCount":2,)"
        R"("ads_TotalRevenue":0.0123,"ads_TaichiTroas":0.001,"ads_Enable":{"isInitialized":true,"value":true,)"
        R"("value_Encode":700,"value_Key":100},"ads_RWEndLessCount":0,"ads_RWAddSlotCount":1,"ads_RWPetItemCount":0,)"
        R"("ads_RWFreeCoinCount":2,"ads_RWGetItemCount":0,"ads_RWDailyChallengeCount":0,"ads_RWThemeCount":0,)"
        R"("ads_RWChestItemCount":0,"ads_RWReviveCount":1,"ads_RWWinBonusCount":0,"iap_PurchaseCount":1,)"
        R"("user_Free":{"isInitialized":true,"value":true,"value_Encode":-35,"value_Key":-5},"user_AdsRewarded":)"
        R"({"isInitialized":true,"value":false,"value_Encode":-14,"value_Key":2},"user_AdsBlock":{"isInitialized":)"
        R"(false,"value":false,"value_Encode":0,"value_Key":0},"user_IAP":{"isInitialized":true,"value":true,)"
        R"("value_Encode":63,"value_Key":9},"type_user":4,"rate_Value":-1.0,"user_Id":0,"facebook_Id":"",)"
        R"("displayName":"Player 123456","userName":"Player 123456"})";
    auto settings = DataUtilities::FromJsonText<GameSetting::GameSettingData>(settingsJson);
    ASSERT_TRUE(settings);
    // RoundTrip alone would miss a member lost in this parse, since its expected text is made from
    // the record after parsing.
    EXPECT_EQ(DataUtilities::ToJsonText(*settings), settingsJson);
    RoundTrip("GameSettingData", *settings);

    GameRemote::GameRemoteData remote;
    remote.ResetData();
    RoundTrip("GameRemoteData", remote);
    // rfind from position 0 matches at the start or not at all. A renamed member would still pass
    // RoundTrip, being written and read under the same new name, but it fails here.
    EXPECT_EQ(DataUtilities::ToJsonText(remote).rfind(R"({"version":"","ads_inter_allow_home":true,)", 0),
              0u);

    GameRemote::GameRemoteAdConfig row;
    row.id = 11;
    row.type_user = "RAT";
    RoundTrip("GameRemoteAdConfig", row);
    EXPECT_EQ(DataUtilities::ToJsonText(row).rfind(R"({"id":11,"type_user":"RAT","bannerLevel":0,)", 0), 0u);
}

TEST_F(RecordsRoundTripTest, ANewSettingsRecordLeavesOutItsEmptyNestedRecords) {
    GameSetting::GameSettingData empty;
    auto json = DataUtilities::ToJson(empty);
    // The key has to be absent, not present with null, for which contains would still be true.
    EXPECT_FALSE(json.contains("audioSettingData"));
    EXPECT_FALSE(json.contains("graphicSettingData"));
    // Reading the short text must not create the nested records, or the second text would be
    // longer than the first.
    auto back = DataUtilities::FromJsonText<GameSetting::GameSettingData>(json.dump());
    EXPECT_EQ(DataUtilities::ToJsonText(*back), json.dump());
}
