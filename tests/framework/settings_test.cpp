#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/QualitySettings.h"
#include "framework/data/DataUtilities.h"
#include "framework/settings/GameSettingData.h"
#include "framework/settings/GameSettingDataManager.h"
#include "framework/settings/GameSettingManager.h"
#include "framework/settings/VersionNumber.h"
#include "framework/settings/graphic/GraphicSettingManager.h"
#include "support/DeviceClock.h"
#include "support/TestWorld.h"

using namespace MyManager;
using namespace MyManager::GameSetting;
using Graphic::GraphicSettingManager;

namespace {
const DateTime kNow = DateTime::FromParts(2026, 3, 10, 12, 0, 0);

class SettingsTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::QualitySettings::Reset();
        Build();
    }
    void TearDown() override {
        GameSettingManager::lateStartAudioSettings = nullptr;
        WorldTest::TearDown();
    }
    void Build() {
        data = world->CreateGameObject("GameSettingDataManager")->AddComponent<GameSettingDataManager>();
        manager = world->CreateGameObject("GameSettingManager")->AddComponent<GameSettingManager>();
        graphic = world->CreateGameObject("GraphicSettingManager")->AddComponent<GraphicSettingManager>();
    }
    void Load() {
        auto start = data->TStart();
        ASSERT_TRUE(start.IsCompleted());
        ASSERT_TRUE(data->IsInitialized());
    }
    void StartUp() {
        Load();
        manager->LateStart();
    }
    // A later run of the program on the same device.
    void Restart() {
        auto save = data->TSaveData();
        ASSERT_TRUE(save.Result());
        engine::PlayerPrefs::Save();
        world.reset();
        engine::PlayerPrefs::Load();
        world = std::make_unique<engine::World>();
        Build();
    }
    std::unique_ptr<GameSettingData> OnDisk() {
        return DataSystem::DataUtilities::LoadData<GameSettingData>("GameSettingData").TakeData();
    }

    DeviceClock clock{kNow};
    GameSettingDataManager* data = nullptr;
    GameSettingManager* manager = nullptr;
    GraphicSettingManager* graphic = nullptr;
};
}  // namespace

TEST_F(SettingsTest, FirstStartMakesSavesAndCountsADefaultRecord) {
    Load();
    auto disk = OnDisk();  // saved before the late start
    ASSERT_TRUE(disk);
    EXPECT_EQ(DataSystem::DataUtilities::ToJson(*disk)["game_ActiveTime_Count"], 0);
    for (GameSettingData* d : {GameSettingData::Instance(), disk.get()}) {
        EXPECT_EQ(d->Iap_PurchaseCount(), 0);
        EXPECT_EQ(d->Facebook_Id(), "");
        EXPECT_EQ(d->DisplayName(), d->UserName());
        ASSERT_EQ(d->UserName().rfind("Player ", 0), 0u);
        int number = std::stoi(d->UserName().substr(7));
        EXPECT_GE(number, 10000);
        EXPECT_LE(number, 999999);
    }
    EXPECT_EQ(GameSettingData::Game_Version(), engine::Application::version());
    EXPECT_EQ(GameSettingData::Game_FirstOpenTime_Ticks(), kNow.Ticks());
    EXPECT_EQ(GameSettingData::Game_LastOpenTime_Ticks(), kNow.Ticks());
    EXPECT_EQ(GameSettingData::Game_ActiveTime_Count(), 0);
    EXPECT_TRUE(GameSettingData::IsEnable_Vibration());
    EXPECT_TRUE(GameSettingData::Ads_Enable());
    EXPECT_TRUE(GameSettingData::User_Free());
    EXPECT_FALSE(GameSettingData::User_AdsRewarded());
    EXPECT_FALSE(GameSettingData::User_AdsBlock());
    EXPECT_FALSE(GameSettingData::User_IAP());
    EXPECT_EQ(GameSettingData::Type_User(), 1);
    EXPECT_EQ(GameSettingData::Rate_Value(), -1);
    EXPECT_EQ(disk->UserName(), GameSettingData::Instance()->UserName());

    std::vector<std::string> order;
    GameSettingManager::lateStartAudioSettings = [&] {
        order.push_back(GameSettingData::GraphicSettingData() ? "audio after graphic" : "audio first");
    };
    manager->LateStart();
    EXPECT_EQ(order, std::vector<std::string>{"audio after graphic"});
    EXPECT_EQ(GameSettingData::Game_ActiveTime_Count(), 1);
    EXPECT_TRUE(manager->IsNewPlayer());
    EXPECT_FALSE(manager->IsUpdateVersion());
    EXPECT_TRUE(manager->IsInitialized());
}

TEST_F(SettingsTest, EachOpeningCountsAndKeepsTheName) {
    StartUp();
    std::string name = GameSettingData::Instance()->UserName();
    Restart();
    StartUp();
    EXPECT_EQ(GameSettingData::Game_ActiveTime_Count(), 2);
    EXPECT_FALSE(manager->IsNewPlayer());
    EXPECT_EQ(GameSettingData::Instance()->UserName(), name);

    // A record saved without a name gets a new one.
    GameSettingData::Instance()->SetUserName("");
    Restart();
    StartUp();
    EXPECT_EQ(GameSettingData::Instance()->UserName().rfind("Player ", 0), 0u);
    EXPECT_EQ(GameSettingData::Instance()->DisplayName(), GameSettingData::Instance()->UserName());
}

TEST_F(SettingsTest, AnOpeningCountSavedAtItsLimitStaysThere) {
    StartUp();
    GameSettingData::SetGame_ActiveTime_Count(std::numeric_limits<int32_t>::max());
    Restart();
    StartUp();
    EXPECT_EQ(GameSettingData::Game_ActiveTime_Count(), std::numeric_limits<int32_t>::max());
}

TEST_F(SettingsTest, DailyAdCountersClearOnANewDayOnly) {
    struct Case {
        const char* what;
        DateTime lastOpen;
        bool cleared;
    };
    for (const Case& c : {Case{"23 hours ago, previous calendar day", kNow.AddSeconds(-23 * 3600.0), true},
                          Case{"25 hours ago", kNow.AddSeconds(-25 * 3600.0), true},
                          Case{"2 hours ago, same day", kNow.AddSeconds(-2 * 3600.0), false},
                          Case{"clock moved back a day", kNow.AddSeconds(24 * 3600.0), true}}) {
        SCOPED_TRACE(c.what);
        StartUp();
        GameSettingData::SetGame_LastOpenTime_Ticks(c.lastOpen.Ticks());
        GameSettingData::SetAds_RWReviveCount(2);
        GameSettingData::SetAds_RWFreeCoinCount(5);
        GameSettingData::SetAds_RWWinBonusCount(1);
        Restart();
        StartUp();
        EXPECT_EQ(GameSettingData::Ads_RWReviveCount(), c.cleared ? 0 : 2);
        EXPECT_EQ(GameSettingData::Ads_RWFreeCoinCount(), c.cleared ? 0 : 5);
        EXPECT_EQ(GameSettingData::Ads_RWWinBonusCount(), c.cleared ? 0 : 1);
        EXPECT_EQ(manager->OfflineTime_Ticks(), kNow.Ticks() - c.lastOpen.Ticks());
    }
}

TEST_F(SettingsTest, AnOlderStoredVersionMarksAnUpdate) {
    struct Case {
        const char* stored;
        bool update;
        bool logged;
    };
    // The application's own version is the project version.
    for (const Case& c :
         {Case{"0.0.9", true, false}, Case{"0.1", true, false}, Case{ZORVIK_VERSION, false, false},
          Case{"9.0.0", false, false}, Case{"garbage", false, true}}) {
        SCOPED_TRACE(c.stored);
        StartUp();
        GameSettingData::SetGame_Version(c.stored);
        Restart();
        engine::LogCapture log;
        StartUp();
        EXPECT_EQ(manager->IsUpdateVersion(), c.update);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, GameSettingManager::kBadStoredVersion), c.logged);
        EXPECT_EQ(GameSettingData::Game_Version(), engine::Application::version());
    }
}

TEST(VersionNumberTest, ParsesTwoToFourPartsAndOrdersMissingPartsFirst) {
    for (const char* bad :
         {"", "1", "1.", ".1", "1.2.3.4.5", "1.-2", "1.2a", " 1.2", "1..2", "99999999999.1"})
        EXPECT_FALSE(VersionNumber::TryParse(bad)) << bad;
    auto v = [](const char* t) { return *VersionNumber::TryParse(t); };
    EXPECT_LT(v("1.2"), v("1.2.0"));
    EXPECT_LT(v("1.0.3"), v("1.0.4"));
    EXPECT_LT(v("1.9"), v("1.10"));
    EXPECT_EQ(v("1.0.4"), v("1.0.4"));
    EXPECT_LT(v("1.2.3"), v("1.2.3.0"));
}

TEST_F(SettingsTest, RetentionAndOfflineDaysFollowTheClock) {
    StartUp();
    GameSettingData::SetGame_FirstOpenTime_Ticks(kNow.AddSeconds(-47 * 3600.0).Ticks());
    EXPECT_EQ(manager->GetRetentionDays(), 1);
    GameSettingData::SetGame_FirstOpenTime_Ticks(kNow.AddSeconds(3600.0).Ticks());
    EXPECT_EQ(manager->GetRetentionTicks(), 0);
    EXPECT_EQ(manager->GetRetentionDays(), 0);
    GameSettingData::SetGame_LastOpenTime_Ticks(kNow.AddSeconds(-49 * 3600.0).Ticks());
    EXPECT_EQ(manager->OfflineDay(), 2);
}

TEST_F(SettingsTest, ActiveTimeAddsForwardTimeOnly) {
    StartUp();
    clock.AddHours(0.5);
    manager->ActiveTimeUpdate();
    EXPECT_DOUBLE_EQ(GameSettingData::Game_ActiveTime_Seconds(), 1800);
    clock.AddHours(-2);
    manager->ActiveTimeUpdate();
    EXPECT_DOUBLE_EQ(GameSettingData::Game_ActiveTime_Seconds(), 1800);
    clock.AddHours(0.25);
    manager->ActiveTimeUpdate();
    EXPECT_DOUBLE_EQ(GameSettingData::Game_ActiveTime_Seconds(), 2700);
}

TEST_F(SettingsTest, FrameRateMeasureAndFocus) {
    StartUp();
    Frames(1);
    world->SetFocus(true);
    EXPECT_EQ(GameSettingManager::Fps(), 60);
    world->Step(0.25);
    EXPECT_FLOAT_EQ(GameSettingManager::Fps(), 4);
    EXPECT_NEAR(manager->fps_DeltaTimeValue(), 0.05f, 1e-5);

    world->SetFocus(false);
    world->Step(0.1);
    EXPECT_EQ(GameSettingManager::Fps(), 60);

    clock.AddHours(1);
    world->SetFocus(true);
    EXPECT_EQ(GameSettingData::Game_LastOpenTime_Ticks(), kNow.AddSeconds(3600.0).Ticks());
}

TEST_F(SettingsTest, UnreadableFileWithoutBackupGivesASavedDefaultRecord) {
    ASSERT_TRUE(engine::Files::WriteAtomic(dataDir + "/GameSettingData.data", "\x78\x9c torn"));
    engine::LogCapture log;
    Load();
    EXPECT_TRUE(log.Contains(DataSystem::DataUtilities::kLoadFailed));
    EXPECT_EQ(GameSettingData::Type_User(), 1);
    EXPECT_EQ(GameSettingData::Rate_Value(), -1);
    auto disk = OnDisk();
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->UserName(), GameSettingData::Instance()->UserName());
}

TEST_F(SettingsTest, StaticPropertiesWithoutAManagerReadNothingAndWriteNothing) {
    world->DestroyImmediate(&data->gameObject());
    EXPECT_EQ(GameSettingData::Instance(), nullptr);
    EXPECT_EQ(GameSettingData::Type_User(), 0);
    EXPECT_FALSE(GameSettingData::Ads_Enable());
    GameSettingData::SetType_User(4);
    EXPECT_EQ(GameSettingData::Type_User(), 0);
}

TEST_F(SettingsTest, FirstStartCreatesTheGraphicRecordAndAppliesTheBasicLevels) {
    engine::QualitySettings::SetQualityLevel(2);
    StartUp();
    auto* g = GameSettingData::GraphicSettingData();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(GraphicSettingManager::GraphicSettingData(), g);
    EXPECT_EQ(g->TargetFrameRate(), 60);
    EXPECT_EQ(g->QualityLevel(), 2);
    EXPECT_TRUE(g->IsHDQuality());
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(engine::QualitySettings::targetFrameRate(), 60);

    g->SetIsHDQuality(false);
    graphic->ChangeQuality();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(engine::QualitySettings::targetFrameRate(), 60);

    g->SetQualityLevel(2);
    graphic->ChangeQuality();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    graphic->usedBasicSetting = false;
    graphic->ChangeQuality();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
}

TEST_F(SettingsTest, ALoadedGraphicRecordKeepsItsValues) {
    StartUp();
    GameSettingData::GraphicSettingData()->SetTargetFrameRate(30);
    GameSettingData::GraphicSettingData()->SetEyeCareMode(Graphic::EyeCareMode::Night);
    Restart();
    StartUp();
    EXPECT_EQ(GameSettingData::GraphicSettingData()->TargetFrameRate(), 30);
    EXPECT_EQ(GameSettingData::GraphicSettingData()->EyeCareMode(), Graphic::EyeCareMode::Night);
    EXPECT_EQ(engine::QualitySettings::targetFrameRate(), 30);
}
