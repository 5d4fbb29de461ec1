#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "framework/remote/GameRemoteAdConfig.h"
#include "framework/remote/GameRemoteData.h"
#include "framework/remote/GameRemoteDataManager.h"
#include "framework/remote/GameRemoteManager.h"
#include "framework/settings/GameSettingDataManager.h"
#include "support/TestWorld.h"

using namespace MyManager::GameRemote;

namespace {
// Cloud values that would break the ad pacing keep the last good ones.
class RemoteRangesTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        settings = world->CreateGameObject("Settings")
                       ->AddComponent<MyManager::GameSetting::GameSettingDataManager>();
        data = world->CreateGameObject("GameRemoteDataManager")->AddComponent<GameRemoteDataManager>();
        data->txtAdConfig = R"([{"id":1,"timeInterval":60,"interInGame":300},{"id":2,"timeInterval":30}])";
        rules = world->CreateGameObject("GameRemoteManager")->AddComponent<GameRemoteManager>();
        auto s = settings->TStart();
        auto r = data->TStart();
        rules->LateStart();
    }
    MyManager::GameSetting::GameSettingDataManager* settings = nullptr;
    GameRemoteDataManager* data = nullptr;
    GameRemoteManager* rules = nullptr;
};
}  // namespace

TEST_F(RemoteRangesTest, AZeroIntervalInARowKeepsTheLastGoodValue) {
    engine::LogCapture log;
    rules->Update_GameRemoteDataAds(
        R"([{"id":1,"timeInterval":0,"interInGame":0,"RWRevive":-1,"interLevel":7},{"id":3,"timeInterval":0}])");
    const auto& table = data->dic_gameRemoteAdConfig();
    EXPECT_EQ(table.at(1).timeInterval, 60) << "the row in use before";
    EXPECT_EQ(table.at(1).interInGame, 300);
    EXPECT_EQ(table.at(1).RWRevive, 3);
    EXPECT_EQ(table.at(1).interLevel, 7) << "good values still apply";
    EXPECT_EQ(table.at(3).timeInterval, GameRemoteAdConfig().timeInterval)
        << "a new row falls back to its defaults";
    EXPECT_EQ(log.Count(GameRemoteAdConfig::kOutOfRange), 4);
}

TEST_F(RemoteRangesTest, APacingTimeOfZeroOrANegativeTableKeepsTheLastGoodOne) {
    const auto before = *GameRemoteData::AdSetting_time_free();
    engine::LogCapture log;
    rules->Update_GameRemoteData(R"({"adSetting_time_free":[50,0,50,50,50,50],"adsOffline_inter_show_time":0,
                                   "adSetting_level_iap":[3,-20,50],"adsOffline_icon_level":25})");
    EXPECT_EQ(*GameRemoteData::AdSetting_time_free(), before);
    EXPECT_EQ(GameRemoteData::AdsOffline_inter_show_time(), 60);
    EXPECT_EQ(*GameRemoteData::AdSetting_level_iap(), (std::vector<int32_t>{3, 20, 50, 100, 150}));
    EXPECT_EQ(GameRemoteData::AdsOffline_icon_level(), 25);
    EXPECT_EQ(log.Count(GameRemoteData::kOutOfRange), 3);
}
