#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "platform/ads/MobileAdsEventExecutor.h"
#include "support/TestWorld.h"

namespace {
using platform::ads::MobileAdsEventExecutor;

class AdsExecutorTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        MobileAdsEventExecutor::Initialize();
    }
};

TEST_F(AdsExecutorTest, RunsHandedOverCallbacksNextFrameInOrder) {
    std::vector<int> ran;
    MobileAdsEventExecutor::ExecuteInUpdate([&] {
        ran.push_back(1);
        // Handed over while the queue runs: it waits for the following frame.
        MobileAdsEventExecutor::ExecuteInUpdate([&] { ran.push_back(3); });
    });
    MobileAdsEventExecutor::ExecuteInUpdate([&] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(AdsExecutorTest, CallbacksFromOtherThreadsRunOnTheMainThread) {
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i)
        workers.emplace_back([&] {
            for (int k = 0; k < 50; ++k)
                MobileAdsEventExecutor::ExecuteInUpdate([&] { ranOn.push_back(std::this_thread::get_id()); });
        });
    for (auto& w : workers)
        w.join();
    EXPECT_EQ(MobileAdsEventExecutor::PendingCount(), 200u);
    Frames(1);
    ASSERT_EQ(ranOn.size(), 200u);
    for (const auto& id : ranOn)
        EXPECT_EQ(id, main);
}

TEST_F(AdsExecutorTest, AFailingCallbackIsLoggedAndTheRestStillRun) {
    engine::LogCapture log;
    int ran = 0;
    MobileAdsEventExecutor::ExecuteInUpdate([] { throw std::runtime_error("boom"); });
    MobileAdsEventExecutor::ExecuteInUpdate([&] { ++ran; });
    Frames(1);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "boom"));
}

TEST_F(AdsExecutorTest, OneExecutorPerWorldAndItsQueueEndsWithIt) {
    EXPECT_EQ(MobileAdsEventExecutor::Initialize(), MobileAdsEventExecutor::Initialize());
    int ran = 0;
    MobileAdsEventExecutor::ExecuteInUpdate([&] { ++ran; });
    world.reset();
    EXPECT_EQ(MobileAdsEventExecutor::PendingCount(), 0u);
    world = std::make_unique<engine::World>();
    MobileAdsEventExecutor::Initialize();
    Frames(2);
    EXPECT_EQ(ran, 0);
}

}  // namespace
