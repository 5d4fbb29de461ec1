#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "monetisation/googleplay/GooglePlayReview.h"
#include "monetisation/googleplay/GooglePlayUpdate.h"
#include "platform/ads/LocalAdCard.h"
#include "platform/review/LocalReviewService.h"
#include "platform/update/LocalUpdateService.h"
#include "support/TestWorld.h"

namespace {

using MyManager::Platforms::GooglePlays::GooglePlayReview;
using MyManager::Platforms::GooglePlays::GooglePlayUpdate;
using platform::review::LocalReviewConfig;
using platform::review::LocalReviewService;
using platform::update::LocalUpdateConfig;
using platform::update::LocalUpdateService;
using Decision = GooglePlayUpdate::Decision;

class StoreServicesTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        platform::ads::LocalAdCard::OverrideHasWindow(false);
    }
    void TearDown() override {
        WorldTest::TearDown();
        platform::ads::LocalAdCard::OverrideHasWindow(std::nullopt);
    }
    // Runs a task to its end on the world's frames.
    template <class T>
    void Finish(engine::Task<T>& task) {
        for (int i = 0; i < 600 && !task.IsCompleted(); ++i)
            Frames(1);
        ASSERT_TRUE(task.IsCompleted());
    }
    GooglePlayUpdate* MakeUpdate(LocalUpdateConfig config) {
        config.answerSeconds = 0;
        updateService = std::make_unique<LocalUpdateService>(config);
        auto* update = world->CreateGameObject("GooglePlayUpdate")->AddComponent<GooglePlayUpdate>();
        update->SetAppUpdateManager(updateService.get());
        return update;
    }
    GooglePlayReview* MakeReview(LocalReviewConfig config) {
        config.answerSeconds = 0;
        config.headlessSeconds = 0.2;
        reviewService = std::make_unique<LocalReviewService>(config);
        auto* review = world->CreateGameObject("GooglePlayReview")->AddComponent<GooglePlayReview>();
        review->SetReviewManager(reviewService.get());
        return review;
    }
    std::unique_ptr<LocalUpdateService> updateService;
    std::unique_ptr<LocalReviewService> reviewService;
};

TEST(UpdateDecision, PriorityAndStalenessPickTheFlow) {
    struct Case {
        int priority;
        std::optional<int> staleness;
        Decision expected;
    };
    const Case cases[] = {
        {5, std::nullopt, Decision::Immediate},
        {5, 10, Decision::Immediate},
        {5, 4, Decision::Flexible},
        {5, 7, Decision::None},
        {3, 30, Decision::Immediate},
        {3, 4, Decision::Flexible},
        {3, 3, Decision::None},
        {4, std::nullopt, Decision::Flexible},
        {5, 0, Decision::None},
        {0, 15, Decision::Immediate},
        {0, 16, Decision::Flexible},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GooglePlayUpdate::Decide(c.priority, c.staleness), c.expected)
            << "p " << c.priority << " s " << (c.staleness ? std::to_string(*c.staleness) : "unknown");
}

TEST_F(StoreServicesTest, ByDefaultNoUpdateWaitsAndStartingOneOnlyLogs) {
    GooglePlayUpdate* update = MakeUpdate({});
    engine::LogCapture log;
    auto check = update->TCheckForUpdate();
    Finish(check);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "GooglePlayUpdate:\nUpdateNotAvailable"));
    EXPECT_FALSE(update->CanCallStartUpdate());
    auto start = update->TStartUpdate();
    Finish(start);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, GooglePlayUpdate::kLogNotAvailable));
}

TEST_F(StoreServicesTest, AnAvailableUpdateRunsTheFlexibleFlowAsLogLinesOnly) {
    LocalUpdateConfig config;
    ASSERT_TRUE(config.Apply(R"({"availability": "UpdateAvailable", "priority": 3, "stalenessDays": 4})"));
    GooglePlayUpdate* update = MakeUpdate(config);
    auto check = update->TCheckForUpdate();
    Finish(check);
    ASSERT_TRUE(update->CanCallStartUpdate());
    engine::LogCapture log;
    auto start = update->TStartUpdate();
    Finish(start);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "GooglePlayUpdate:\nUpdateFlexible"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, LocalUpdateService::kLogFlexible));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, LocalUpdateService::kLogComplete));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "GooglePlayUpdate:\npriority: 3"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "GooglePlayUpdate:\nstalenessDays: 4"));
    EXPECT_FALSE(log.Contains(LocalUpdateService::kLogImmediate));
}

TEST_F(StoreServicesTest, AFailedCheckOrNoClientIsLoggedAndLeavesNoUpdate) {
    LocalUpdateConfig config;
    ASSERT_TRUE(config.Apply(R"({"availability": "UpdateAvailable", "checkError": "ErrorApiNotAvailable"})"));
    GooglePlayUpdate* update = MakeUpdate(config);
    engine::LogCapture log;
    auto check = update->TCheckForUpdate();
    Finish(check);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GooglePlayUpdate:\nErrorApiNotAvailable"));
    EXPECT_FALSE(update->CanCallStartUpdate());
    update->SetAppUpdateManager(nullptr);
    auto again = update->TCheckForUpdate();
    Finish(again);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, GooglePlayUpdate::kLogNoClient));
}

TEST_F(StoreServicesTest, BadUpdateConfigKeepsTheLastGoodValues) {
    LocalUpdateConfig config;
    engine::LogCapture log;
    EXPECT_FALSE(config.Apply("[1, 2]"));
    EXPECT_TRUE(config.Apply(R"({"availability": "Soon", "priority": 9})"));
    EXPECT_EQ(config.info.availability, platform::update::UpdateAvailability::UpdateNotAvailable);
    EXPECT_EQ(config.info.priority, 5) << "clamped to the publisher's range";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, LocalUpdateConfig::kBadAvailability));
}

TEST_F(StoreServicesTest, ALaunchWithoutARequestAnswersFalseAndShowsNothing) {
    GooglePlayReview* review = MakeReview({});
    auto launch = review->TLaunchReviewFlow();
    Finish(launch);
    EXPECT_FALSE(launch.Result());
    EXPECT_EQ(reviewService->openDialog(), nullptr);
}

TEST_F(StoreServicesTest, ARequestedReviewShowsTheDialogOnceAndConsumesTheTicket) {
    GooglePlayReview* review = MakeReview({});
    auto request = review->TRequestReviewFlow();
    Finish(request);
    ASSERT_TRUE(review->HasTicket());
    auto launch = review->TLaunchReviewFlow();
    Frames(2);
    EXPECT_NE(reviewService->openDialog(), nullptr);
    Finish(launch);
    EXPECT_TRUE(launch.Result());
    EXPECT_FALSE(review->HasTicket());
    auto second = review->TLaunchReviewFlow();
    Finish(second);
    EXPECT_FALSE(second.Result()) << "a ticket serves one launch";
}

TEST_F(StoreServicesTest, ConfiguredReviewErrorsAreLoggedByName) {
    struct Case {
        const char* json;
        const char* logged;
        bool ticket;
    };
    const Case cases[] = {{R"({"requestError": "PlayStoreNotFound"})", "PlayStoreNotFound", false},
                          {R"({"launchError": "ErrorLaunchingFlow"})", "ErrorLaunchingFlow", true}};
    for (const Case& c : cases) {
        LocalReviewConfig config;
        ASSERT_TRUE(config.Apply(c.json));
        GooglePlayReview* review = MakeReview(config);
        engine::LogCapture log;
        auto request = review->TRequestReviewFlow();
        Finish(request);
        EXPECT_EQ(review->HasTicket(), c.ticket) << c.json;
        auto launch = review->TLaunchReviewFlow();
        Finish(launch);
        EXPECT_FALSE(launch.Result()) << c.json;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.json;
        world->Destroy(&review->gameObject());
        Frames(1);
    }
}

}  // namespace
