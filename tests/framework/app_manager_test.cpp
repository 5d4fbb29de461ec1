/*
 * Runs GameManager through start-up, focus changes, links, saving and quitting in a test world.
 * The fixture replaces the two slow start-up waits with operations that a test finishes by hand,
 * then counts save events and looks for the record files on disk. Start-up goes from the records
 * to the managers and plug-ins, then through the two waits, and only after that do focus changes
 * have an effect. The events and start-up state are reached through static members, so each test
 * needs a fresh manager and must let go of its listeners.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/ContentOperation.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/AppObjectBuilder.h"
#include "framework/app/GameManager.h"
#include "framework/data/DataUtilities.h"
#include "framework/remote/GameRemoteDataManager.h"
#include "framework/remote/GameRemoteManager.h"
#include "framework/settings/GameSettingData.h"
#include "framework/settings/GameSettingDataManager.h"
#include "framework/settings/GameSettingManager.h"
#include "support/TestWorld.h"

using MyManager::GameRemote::GameRemoteDataManager;
using MyManager::GameRemote::GameRemoteManager;
using MyManager::GameSetting::GameSettingDataManager;
using MyManager::GameSetting::GameSettingManager;

namespace {

// The application objects of the loading scene and the application manager, with operations the
// test finishes by hand in place of the content catalogue and the localisation tables.
class AppManagerTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Made before the manager goes active, since it asks for them through the two functions
        // below.
        catalogue = std::make_shared<engine::ContentOperation>();
        localisation = std::make_shared<engine::ContentOperation>();
        saveEvents = 0;
        MyManager::AppObjectBuilder::Build(*world);
        engine::GameObject* go = world->CreateGameObject("GameManager");
        // Kept inactive until both functions are replaced, so the manager cannot come alive with
        // the real catalogue and tables.
        go->SetActive(false);
        gm = go->AddComponent<GameManager>();
        gm->catalogueInitialization = [this] { return catalogue; };
        gm->localisationInitialization = [this] { return localisation; };
        go->SetActive(true);
        // Counts the save events. It stands for the player record, which has no file among those
        // checked below.
        saves = GameManager::OnSaveGameDatas.Subscribe([this] { ++saveEvents; });
    }
    void TearDown() override {
        // The event is static and the callback holds this fixture, so it must be released before
        // the fixture goes away.
        saves.Release();
        engine::Time::SetTimeScale(1);
        // A test may have set an opener that refers to its own local variables.
        engine::Application::SetUrlOpener(nullptr);
        WorldTest::TearDown();
    }

    // Start-up with both waits answered at once.
    void StartUp() {
        catalogue->Finish(engine::ContentStatus::Succeeded);
        localisation->Finish(engine::ContentStatus::Succeeded);
        GameManager::TStart().Detach();
        // The two pauses of 0.5 s remain even when both waits are already answered; 1.5 s leaves a
        // margin over the 1.0 s needed.
        Seconds(1.5);
        // A fatal failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(gm->IsInitialized());
    }
    std::string Record(const char* name) const { return dataDir + "/" + name + ".data"; }
    void RemoveRecords() {
        // A save still waiting to be written could otherwise bring a file back after its removal
        // and make the next check pass for the wrong reason. Removing a file that does not exist
        // is no error.
        MyManager::DataSystem::DataUtilities::Flush();
        for (const char* name : {"GameSettingData", "GameRemoteData", "GameRemoteAdConfig"})
            std::filesystem::remove(Record(name));
    }
    bool AllRecordsSaved() const {
        // Saves are written off the frame; what was handed over lands first.
        MyManager::DataSystem::DataUtilities::Flush();
        // This looks only at whether the files exist, so a test has to call RemoveRecords first to
        // prove that a new save took place.
        for (const char* name : {"GameSettingData", "GameRemoteData", "GameRemoteAdConfig"})
            if (!std::filesystem::exists(Record(name))) return false;
        return true;
    }

    // Owned by the world; it dangles once a test destroys the object.
    GameManager* gm = nullptr;
    std::shared_ptr<engine::ContentOperation> catalogue;
    std::shared_ptr<engine::ContentOperation> localisation;
    engine::Subscription saves;
    int saveEvents = 0;
};

TEST_F(AppManagerTest, StartUpLoadsRecordsThenLateStartsManagersThenPluginsInOrder) {
    std::vector<std::string> order;
    auto record = [&](const std::string& name) {
        // The name is copied because the parameter is gone by the time the plug-in runs; the list
        // is shared by reference.
        return [&order, name] {
            // The plug-ins come after both record managers are up.
            EXPECT_TRUE(GameSettingManager::Instance()->IsInitialized());
            EXPECT_TRUE(GameRemoteManager::Instance()->IsInitialized());
            order.push_back(name);
        };
    };
    gm->plugins = {{"cloud", record("cloud")},
                   {"attribution",
                    [&order]() -> void {
                        // Noted before the throw, so the order shows that the plug-in was reached
                        // and that the next one still ran.
                        order.push_back("attribution");
                        throw std::runtime_error("attribution SDK missing");
                    }},
                   {"purchases", record("purchases")},
                   {"notifications",
                    [&order]() -> void {
                        order.push_back("notifications");
                        // Not a std::exception, so there is no message to log; the plug-in's name
                        // is logged instead.
                        throw 7;
                    }},
                   {"social", record("social")}};
    engine::LogCapture log;
    // CallLoad tells whether start-up has been asked for, and turns true within the TStart call.
    EXPECT_FALSE(GameManager::CallLoad());
    GameManager::TStart().Detach();
    EXPECT_TRUE(GameManager::CallLoad());
    // The records load in the same frame; the managers and plug-ins follow at once.
    EXPECT_TRUE(GameSettingDataManager::Instance()->IsInitialized());
    EXPECT_TRUE(GameRemoteDataManager::Instance()->IsInitialized());
    EXPECT_EQ(order,
              (std::vector<std::string>{"cloud", "attribution", "purchases", "notifications", "social"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "attribution SDK missing"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception,
                             std::string(GameManager::kLogPluginFailed) + "notifications"));
    // The plug-ins have run, but both waits are still open, so start-up is not over and focus
    // handling stays off.
    EXPECT_FALSE(gm->IsInitialized());
    EXPECT_FALSE(gm->isEnable_Focus);

    catalogue->Finish(engine::ContentStatus::Succeeded);
    localisation->Finish(engine::ContentStatus::Succeeded);
    // 0.9 s is short of the two pauses together (1.0 s), and 1.1 s is past them.
    Seconds(0.9);
    EXPECT_FALSE(gm->IsInitialized()) << "two pauses of 0.5 s follow the waits";
    Seconds(0.2);
    EXPECT_TRUE(gm->IsInitialized());
    EXPECT_TRUE(gm->isEnable_Focus);
    EXPECT_TRUE(
        log.Contains(std::string(GameManager::kLogCatalogueLabel) + GameManager::kLogIsDone + "True"));
    EXPECT_TRUE(log.Contains(std::string(GameManager::kLogLocalisationLabel) + GameManager::kLogResult +
                             "Succeeded"));
    EXPECT_TRUE(AllRecordsSaved()) << "a first run saves its default records";
}

TEST_F(AppManagerTest, WaitsAreLimitedOnUnscaledTimeEvenWithTheGamePaused) {
    struct Case {
        bool catalogueDone, localisationDone;
        double notBefore, readyBy;
    };
    // Limits: 3 s for the catalogue, 10 s for the tables, each followed by 0.5 s.
    for (Case c :
         {Case{false, true, 3.9, 4.2}, Case{true, false, 10.9, 11.2}, Case{false, false, 13.9, 14.2}}) {
        SCOPED_TRACE(testing::Message() << c.catalogueDone << c.localisationDone);
        // Start-up runs once per run, so each case needs a new world, manager and pair of
        // operations.
        TearDown();
        SetUp();
        if (c.catalogueDone) catalogue->Finish(engine::ContentStatus::Succeeded);
        if (c.localisationDone) localisation->Finish(engine::ContentStatus::Succeeded);
        // Set after TearDown, which puts the scale back to 1.
        engine::Time::SetTimeScale(0);
        engine::LogCapture log;
        GameManager::TStart().Detach();
        Seconds(c.notBefore);
        EXPECT_FALSE(gm->IsInitialized());
        Seconds(c.readyBy - c.notBefore);
        EXPECT_TRUE(gm->IsInitialized());
        const std::string notDone =
            std::string(GameManager::kLogCatalogueLabel) + GameManager::kLogIsDone + "False";
        // An unfinished catalogue is logged as not done, and start-up goes on all the same.
        EXPECT_EQ(log.Contains(notDone), !c.catalogueDone);
    }
}

TEST_F(AppManagerTest, StartUpRunsOncePerRunAndANewRunStartsAgain) {
    int plugins = 0;
    gm->plugins = {{"count", [&plugins] { ++plugins; }}};
    StartUp();
    // The second request is ignored, so the plug-in count stays at 1.
    GameManager::TStart().Detach();
    Frames(2);
    EXPECT_EQ(plugins, 1);
    // A new run registers a new manager, and start-up may be asked for again.
    world->DestroyImmediate(&gm->gameObject());
    // The old pointer is dead after the destruction and must be replaced. The flag behind CallLoad
    // has been cleared along with the old run.
    gm = world->CreateGameObject("GameManager")->AddComponent<GameManager>();
    EXPECT_FALSE(GameManager::CallLoad());
}

TEST_F(AppManagerTest, FocusChangesBeforeStartUpEndsAreIgnored) {
    int lost = 0;
    auto sub = GameManager::OnAppFocus_False.Subscribe([&lost] { ++lost; });
    GameManager::TStart().Detach();
    // After TStart, because a first run saves its default records. The operations are never
    // finished here, so start-up is still waiting when the focus changes.
    RemoveRecords();
    world->SetFocus(false);
    world->SetFocus(true);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(saveEvents, 0);
    EXPECT_FALSE(AllRecordsSaved());
}

TEST_F(AppManagerTest, LosingAndRegainingFocusRaiseTheEventsAndSaveEverything) {
    int lost = 0, regained = 0;
    auto subLost = GameManager::OnAppFocus_False.Subscribe([&lost] { ++lost; });
    auto subBack = GameManager::OnAppFocus_True.Subscribe([&regained] { ++regained; });
    StartUp();
    // Cleared before each change of focus, so that the files found afterwards come from that
    // change.
    RemoveRecords();
    engine::LogCapture log;
    world->SetFocus(false);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(saveEvents, 1);
    EXPECT_TRUE(AllRecordsSaved());
    EXPECT_TRUE(log.Contains(GameManager::kLogFocusFalse));

    RemoveRecords();
    world->SetFocus(true);
    EXPECT_EQ(regained, 1);
    EXPECT_EQ(saveEvents, 2);
    EXPECT_TRUE(AllRecordsSaved());

    // The editor switches turn the saves off, not the events.
    gm->enable_SaveGameWhenFocusFalse = false;
    gm->enable_SaveGameWhenFocusTrue = false;
    // The counts of lost and regained focus go up to 2 while the save count stays at 2.
    world->SetFocus(false);
    world->SetFocus(true);
    EXPECT_EQ(lost, 2);
    EXPECT_EQ(regained, 2);
    EXPECT_EQ(saveEvents, 2);
}

TEST_F(AppManagerTest, AnOpenedLinkSwallowsExactlyTheNextRegainOfFocus) {
    std::vector<std::string> opened;
    // Notes the address instead of starting a browser; returning true reports it as opened.
    engine::Application::SetUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    int regained = 0, lost = 0;
    auto subBack = GameManager::OnAppFocus_True.Subscribe([&regained] { ++regained; });
    auto subLost = GameManager::OnAppFocus_False.Subscribe([&lost] { ++lost; });
    StartUp();
    engine::LogCapture log;
    // Focus handling is switched off within this call, ahead of the link itself, so it is already
    // off when the browser takes the focus.
    GameManager::OpenURL(GameManager::GgGameLink());
    EXPECT_TRUE(log.Contains(GameManager::kLogDisableFocus));
    EXPECT_TRUE(opened.empty()) << "the link opens a frame later";
    Frames(1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0],
              "https://play.google.com/store/apps/details?id=" + engine::Application::identifier());

    // Leaving for the browser still saves; coming back only re-arms.
    world->SetFocus(false);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(saveEvents, 1);
    // The first return is swallowed: no event and no save, only the handling switched on again.
    world->SetFocus(true);
    EXPECT_EQ(regained, 0);
    EXPECT_EQ(saveEvents, 1);
    EXPECT_TRUE(log.Contains(GameManager::kLogFocusReenabled));
    // An ordinary round again: one save on leaving and one on coming back take the count from 1 to
    // 3.
    world->SetFocus(false);
    world->SetFocus(true);
    EXPECT_EQ(regained, 1);
    EXPECT_EQ(saveEvents, 3);
}

TEST_F(AppManagerTest, FailingListenersAreLoggedAndTheOthersStillRun) {
    StartUp();
    int after = 0;
    // Both throwing listeners come after the fixture's counter and before the last one, so a
    // failure that ended the round would leave the last count at 0.
    auto throwsStd = GameManager::OnSaveGameDatas.Subscribe([] { throw std::runtime_error("disk full"); });
    auto throwsOther = GameManager::OnSaveGameDatas.Subscribe([] { throw 42; });
    auto later = GameManager::OnSaveGameDatas.Subscribe([&after] { ++after; });
    // This one fails in the focus event itself, which must not keep the save from following.
    auto focusThrows =
        GameManager::OnAppFocus_False.Subscribe([] { throw std::logic_error("focus handler"); });
    engine::LogCapture log;
    world->SetFocus(false);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(saveEvents, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "disk full"));
    // A thrown int carries no text, so a fixed message is logged for it.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, GuardedEvent::kUnknownFailure));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "focus handler"));
    // Listeners that threw stay subscribed and do no harm to the next round either.
    GameManager::SaveGameDatas();
    EXPECT_EQ(after, 2);
}

TEST_F(AppManagerTest, QuittingSavesEveryRecordOnceAndIgnoresLaterSavesAndFocus) {
    StartUp();
    RemoveRecords();
    GameManager::QuitGame();
    EXPECT_TRUE(gm->IsQuitting());
    EXPECT_TRUE(AllRecordsSaved());
    EXPECT_EQ(saveEvents, 1) << "the player record is saved on quitting too";
    EXPECT_TRUE(world->quitRequested());

    RemoveRecords();
    // Once quitting has begun, a second quit, a direct save and a loss of focus all write nothing,
    // so the removed files stay away.
    GameManager::QuitGame();
    GameManager::SaveGameDatas();
    world->SetFocus(false);
    EXPECT_EQ(saveEvents, 1);
    EXPECT_FALSE(AllRecordsSaved());
}

TEST_F(AppManagerTest, ClosingTheWindowSavesEverythingEvenWithFocusSavesOff) {
    StartUp();
    gm->enable_SaveGameWhenFocusFalse = false;
    RemoveRecords();
    // The host's road: a focused window loses focus first, then the world quits.
    world->SetFocus(false);
    EXPECT_EQ(saveEvents, 0);
    // Quitting through the world rather than QuitGame still reaches the manager, and the focus
    // switches have no say in this save.
    world->Quit();
    EXPECT_EQ(saveEvents, 1);
    EXPECT_TRUE(AllRecordsSaved());
    EXPECT_TRUE(gm->IsQuitting());
}

TEST_F(AppManagerTest, QuittingBeforeStartUpEndsSavesOnlyWhatWasLoaded) {
    // TStart was never called, so no records are loaded; the quit request must go through
    // regardless.
    GameManager::QuitGame();
    EXPECT_EQ(saveEvents, 0) << "no player record was loaded to save";
    EXPECT_TRUE(world->quitRequested());
}

TEST_F(AppManagerTest, LowMemoryIsLoggedOnceStarted) {
    engine::LogCapture log;
    // The manager takes notice of this event only after start-up, so the first call leaves no
    // line.
    engine::Application::lowMemory().Invoke();
    EXPECT_FALSE(log.Contains(GameManager::kLogLowMemory));
    StartUp();
    engine::Application::lowMemory().Invoke();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, GameManager::kLogLowMemory));
}

TEST_F(AppManagerTest, DestroyingTheManagerDropsFocusListenersButKeepsSaveListeners) {
    int calls = 0;
    GameManager::OnAppFocus_True.AddListener([&calls] { ++calls; });
    // Compared with the count before the destruction, not with a fixed number, since the fixture
    // and other objects may be listening as well.
    const size_t saveListeners = GameManager::OnSaveGameDatas.ListenerCount();
    // Focus listeners are cleared with the manager, even one added without a subscription to
    // release it.
    world->DestroyImmediate(&gm->gameObject());
    EXPECT_EQ(GameManager::OnAppFocus_True.ListenerCount(), 0u);
    EXPECT_EQ(GameManager::OnSaveGameDatas.ListenerCount(), saveListeners);
}

TEST_F(AppManagerTest, TestSwitchesAreOffUnlessTheBuildAllowsThem) {
    // The setters may be called in any build, but without ZORVIK_TEST_MODE the switches keep
    // reading false.
    GameManager::SetEnableTestMode(true);
    GameManager::SetEnableRecordMode(true);
#ifdef ZORVIK_TEST_MODE
    EXPECT_TRUE(GameManager::EnableTestMode());
    EXPECT_TRUE(GameManager::EnableRecordMode());
#else
    EXPECT_FALSE(GameManager::EnableTestMode());
    EXPECT_FALSE(GameManager::EnableRecordMode());
#endif
    // The switches are static, so they are put back for the tests that follow.
    GameManager::SetEnableTestMode(false);
    GameManager::SetEnableRecordMode(false);
    EXPECT_FALSE(GameManager::EnableTestMode());
}

}  // namespace

namespace {
// A plain world without a ready-made manager, because the settings file must be chosen before the
// manager goes active.
class AppLinksTest : public WorldTest {};

TEST_F(AppLinksTest, LinksComeFromTheSettingsFileAndAnUnreadableOneKeepsTheBuiltIns) {
    auto* gm = world->CreateGameObject("GameManager")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::FeedbackMailLink(), "mailto:feedback@zorvik.example?subject=Feedback");
    EXPECT_TRUE(engine::Application::IsOpenableUrl(GameManager::GgGameLink()));
    // The first manager has to go before a second one takes its place.
    world->DestroyImmediate(&gm->gameObject());

    engine::LogCapture log;
    engine::GameObject* go = world->CreateGameObject("GameManager");
    go->SetActive(false);
    go->AddComponent<GameManager>()->linksAsset = "data/remote_ad_config.json";  // an array, not links
    // Going active reads the file. It holds an array, so a warning is logged and the built-in
    // store link stays in use.
    go->SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, GameManager::kLogBadLinks));
    EXPECT_EQ(GameManager::GgGameLink(),
              "https://play.google.com/store/apps/details?id=" + engine::Application::identifier());
}
}  // namespace
