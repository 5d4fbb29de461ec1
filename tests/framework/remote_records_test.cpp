#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "framework/analytics/AnalyticsBridge.h"
#include "framework/data/DataUtilities.h"
#include "framework/remote/GameRemoteAdConfig.h"
#include "framework/remote/GameRemoteData.h"
#include "framework/remote/GameRemoteDataManager.h"
#include "framework/remote/GameRemoteManager.h"
#include "framework/settings/GameSettingData.h"
#include "framework/settings/GameSettingDataManager.h"
#include "support/TestWorld.h"

using namespace MyManager;
using namespace MyManager::GameRemote;
using DataSystem::DataUtilities;
using GameSetting::GameSettingData;
using GameSetting::GameSettingDataManager;

namespace {
const std::vector<int32_t> kEightLevels = {6, 10, 20, 40, 60, 90, 120, 150};

class RemoteRecordsTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        Analytics::AnalyticsBridge::SetUserPropertySink(
            [this](const std::string& name, const std::string& value) {
                properties.emplace_back(name, value);
            });
        builtIn = engine::Resources::LoadText("data/remote_ad_config.json").value_or("");
        Build();
    }
    void TearDown() override {
        Analytics::AnalyticsBridge::SetUserPropertySink(nullptr);
        WorldTest::TearDown();
    }
    void Build() {
        settings = world->CreateGameObject("GameSettingDataManager")->AddComponent<GameSettingDataManager>();
        data = world->CreateGameObject("GameRemoteDataManager")->AddComponent<GameRemoteDataManager>();
        data->txtAdConfig = builtIn;
        rules = world->CreateGameObject("GameRemoteManager")->AddComponent<GameRemoteManager>();
    }
    void StartUp() {
        auto s = settings->TStart();
        auto r = data->TStart();
        ASSERT_TRUE(s.IsCompleted() && r.IsCompleted());
        rules->LateStart();
    }
    void Restart() {
        auto a = settings->TSaveData();
        auto b = data->TSaveData();
        ASSERT_TRUE(a.Result());
        ASSERT_TRUE(b.Result());
        engine::PlayerPrefs::Save();
        world.reset();
        engine::PlayerPrefs::Load();
        world = std::make_unique<engine::World>();
        Build();
    }
    static std::string Rows(std::initializer_list<std::pair<int, int>> idAndRevive) {
        std::string out = "[";
        for (auto [id, revive] : idAndRevive)
            out += (out.size() > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(id) +
                   R"(,"RWRevive":)" + std::to_string(revive) + "}";
        return out + "]";
    }

    std::string builtIn;
    std::vector<std::pair<std::string, std::string>> properties;
    GameSettingDataManager* settings = nullptr;
    GameRemoteDataManager* data = nullptr;
    GameRemoteManager* rules = nullptr;
};
}  // namespace

TEST_F(RemoteRecordsTest, FirstStartSavesResetValuesAndTheRowOfTheUserType) {
    ASSERT_FALSE(builtIn.empty());
    StartUp();
    auto saved = DataUtilities::LoadData<GameRemoteData>("GameRemoteData");
    ASSERT_TRUE(saved.IsCompleted());
    auto json = DataUtilities::ToJson(*saved.Data());
    EXPECT_EQ(json["adSetting_play_free"], (std::vector<int32_t>{2, 2, 2, 2, 2}));
    EXPECT_EQ(json["adSetting_level_iap"], (std::vector<int32_t>{3, 20, 50, 100, 150}));
    EXPECT_EQ(json["adsOffline_inter_change_time"], 240);
    EXPECT_EQ(json["ads_inter_allow_setting"], false);
    EXPECT_EQ(json["version"], "");
    EXPECT_EQ(GameRemoteData::Level_show_rate(), kEightLevels);

    // The current row is never empty: the built-in row of the saved user type is chosen and saved.
    ASSERT_NE(GameRemoteAdConfig::Instance(), nullptr);
    EXPECT_EQ(GameRemoteAdConfig::Instance()->id, GameSettingData::Type_User());
    auto row = DataUtilities::LoadData<GameRemoteAdConfig>("GameRemoteAdConfig");
    ASSERT_TRUE(row.IsCompleted());
    EXPECT_EQ(row.Data()->id, 1);
    EXPECT_EQ(data->dic_gameRemoteAdConfig().size(), 10u);
    EXPECT_TRUE(rules->IsInitialized());
}

TEST_F(RemoteRecordsTest, UserTypeChangesFindTheirRowOfflineOnLaterStarts) {
    StartUp();
    Restart();
    StartUp();
    // The saved row is used, and the table is there again without any cloud list.
    EXPECT_EQ(GameRemoteAdConfig::Instance()->id, 1);
    data->SwapGameRemoteTypeUser(4);
    EXPECT_EQ(GameRemoteAdConfig::Instance()->id, 4);
    EXPECT_EQ(GameSettingData::Type_User(), 4);
    Restart();
    StartUp();
    EXPECT_EQ(GameRemoteAdConfig::Instance()->id, 4);
    EXPECT_EQ(GameSettingData::Type_User(), 4);
}

TEST_F(RemoteRecordsTest, SwapKeepsTheRowWhenTheTypeHasNoneAndReportsTheType) {
    StartUp();
    rules->Update_GameRemoteDataAds(Rows({{1, 3}, {3, 7}, {5, 9}}));
    data->SwapGameRemoteTypeUser(3);
    EXPECT_EQ(GameRemoteAdConfig::Instance()->id, 3);
    EXPECT_EQ(GameRemoteAdConfig::Instance()->RWRevive, 7);
    data->SwapGameRemoteTypeUser(4);
    EXPECT_EQ(GameRemoteAdConfig::Instance()->id, 3);
    EXPECT_EQ(GameSettingData::Type_User(), 4);
    ASSERT_EQ(properties.size(), 2u);
    EXPECT_EQ(properties.back(), std::make_pair(std::string("user_type"), std::string("4")));
}

TEST_F(RemoteRecordsTest, CloudRowListIsAppliedWholeOrNotAtAll) {
    StartUp();
    rules->Update_GameRemoteDataAds(R"([{"ID":3,"rwrevive":8,"interWin":false,"RWTheme":"lots"}])");
    ASSERT_EQ(data->dic_gameRemoteAdConfig().count(3), 1u);
    const GameRemoteAdConfig& row = data->dic_gameRemoteAdConfig().at(3);
    EXPECT_EQ(row.RWRevive, 8);
    EXPECT_FALSE(row.interWin);
    EXPECT_EQ(row.RWTheme, 5);  // wrong type: the constructor value stays
    EXPECT_EQ(row.timeInterval, 60);

    for (const char* bad : {R"([{"id":1},{"id":1}])", R"({"id":1})", "not json", R"([{"id":2}, 7])", ""}) {
        SCOPED_TRACE(bad);
        engine::LogCapture log;
        rules->Update_GameRemoteDataAds(bad);
        EXPECT_EQ(data->dic_gameRemoteAdConfig().size(), 1u);
        EXPECT_EQ(data->dic_gameRemoteAdConfig().count(3), 1u);
        EXPECT_FALSE(log.Lines().empty());
    }
}

TEST_F(RemoteRecordsTest, CloudRemoteDataChangesOnlyGoodMembers) {
    StartUp();
    rules->Update_GameRemoteData(R"({"ads_inter_allow_setting":true})");
    EXPECT_TRUE(GameRemoteData::Ads_inter_allow_setting());
    EXPECT_TRUE(GameRemoteData::Ads_inter_allow_home());
    EXPECT_EQ(GameRemoteData::AdsOffline_icon_level(), 20);
    EXPECT_EQ(GameRemoteData::Level_show_rate(), kEightLevels);

    engine::LogCapture log;
    rules->Update_GameRemoteData(
        R"({"ads_inter_allow_home":"no","adsOffline_icon_level":1e20,"adRequire_level":[1,"x"],)"
        R"("adsOffline_inter_show_time":75,"level_show_rate":null,"adsOffline_icon_change_count":3.5})");
    EXPECT_TRUE(GameRemoteData::Ads_inter_allow_home());
    EXPECT_EQ(GameRemoteData::AdsOffline_icon_level(), 20);
    EXPECT_EQ(GameRemoteData::AdRequire_level(), (std::vector<int32_t>{10, 50, 100}));
    EXPECT_EQ(GameRemoteData::AdsOffline_icon_change_count(), 3);
    EXPECT_EQ(GameRemoteData::Level_show_rate(), kEightLevels);
    EXPECT_EQ(GameRemoteData::AdsOffline_inter_show_time(), 75);
    EXPECT_EQ(log.Count(DataSystem::JsonFieldReader::kRejected), 5);

    rules->Update_GameRemoteData("{ broken");
    EXPECT_TRUE(log.Contains(GameRemoteDataManager::kBadRemoteData));
    EXPECT_EQ(GameRemoteData::AdsOffline_inter_show_time(), 75);
    // A cloud value nesting without end is refused as a whole, before it is parsed.
    log.Clear();
    rules->Update_GameRemoteData("{\"adRequire_level\":" + std::string(100000, '[') + "}");
    rules->Update_GameRemoteDataAds(std::string(100000, '['));
    EXPECT_TRUE(log.Contains(GameRemoteDataManager::kBadRemoteData));
    EXPECT_TRUE(log.Contains(GameRemoteDataManager::kBadRowList));
    EXPECT_EQ(GameRemoteData::AdsOffline_inter_show_time(), 75);
}

TEST_F(RemoteRecordsTest, RatePopupAfterLevels7And12And22UntilRated) {
    StartUp();
    for (int level : {7, 12, 22, 102})
        EXPECT_TRUE(rules->CanShowRatePopup(level)) << level;
    for (int level : {2, 9, 13, 17, 3})
        EXPECT_FALSE(rules->CanShowRatePopup(level)) << level;
    GameRemoteData::SetLevel_show_rate(std::nullopt);
    EXPECT_FALSE(rules->CanShowRatePopup(7));
    GameRemoteData::SetLevel_show_rate(std::vector<int32_t>{});
    EXPECT_TRUE(rules->CanShowRatePopup(7));
    GameSettingData::SetRate_Value(4);
    EXPECT_FALSE(rules->CanShowRatePopup(7));
    EXPECT_FALSE(rules->CanShowRatePopup(12));
}

TEST_F(RemoteRecordsTest, InterstitialAndAdBlockRules) {
    StartUp();
    using T = std::optional<std::vector<int32_t>>;
    auto Tab = [](std::initializer_list<int32_t> v) { return T(std::vector<int32_t>(v)); };
    GameSettingData::SetAds_PlayTime_Count(1);
    // Level 30 reaches entry 2 (25): play count 1 < 2, and 10 s < 50 s; level 2 reaches no entry.
    EXPECT_FALSE(
        GameRemoteManager::CanShowAdInter_Case(30, 10, Tab({3, 10, 25}), Tab({2, 2}), Tab({50, 50, 50})));
    EXPECT_TRUE(
        GameRemoteManager::CanShowAdInter_Case(30, 60, Tab({3, 10, 25}), Tab({2, 2}), Tab({50, 50, 50})));
    EXPECT_FALSE(
        GameRemoteManager::CanShowAdInter_Case(2, 999, Tab({3, 10, 25}), Tab({2, 2}), Tab({50, 50, 50})));
    EXPECT_TRUE(GameRemoteManager::CanShowAdInter_Case(30, 0, std::nullopt, Tab({2}), Tab({50})));
    EXPECT_TRUE(
        GameRemoteManager::CanShowAdInter_Case(30, 0, Tab({3}), T(std::vector<int32_t>{}), Tab({50})));

    GameSettingData::SetAds_Enable(false);
    EXPECT_FALSE(rules->CanShowAdInter(0));
    GameSettingData::SetAds_Enable(true);

    // Played to level 60 with one ad seen: below the 3 required from level 50.
    GameSettingData::SetGame_PlayLevel(60);
    GameSettingData::SetAds_InterShowCount(1);
    rules->CheckUserAdsBlock();
    EXPECT_TRUE(GameSettingData::User_AdsBlock());
    EXPECT_TRUE(rules->IsLasestVersion());
    GameRemoteData::SetVersion("99.0");
    EXPECT_FALSE(rules->IsLasestVersion());
}
