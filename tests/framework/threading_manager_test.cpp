/*
 * Exercises how actions posted to the main thread are run: at once when posted from the main
 * thread, otherwise queued until a frame of the test world drains them. The fixture adds one
 * manager to the world, and the tests post from real threads, advance frames by hand and then read
 * what ran. The two tests at the end need no fixture and cover an empty action and the reset of a
 * progress record.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "framework/threading/AsyncOperationProgress.h"
#include "framework/threading/ThreadingManager.h"
#include "support/TestWorld.h"

using MyManager::Threading::AsyncOperationProgress;
using MyManager::Threading::TaskProgressStatus;
using MyManager::Threading::ThreadingManager;

namespace {
class ThreadingManagerTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The frame that follows takes the new component through a world update before the test
        // body posts anything.
        manager = world->CreateGameObject("ThreadingManager")->AddComponent<ThreadingManager>();
        Frames(1);
    }
    ThreadingManager* manager = nullptr;
};
}  // namespace

TEST_F(ThreadingManagerTest, MainThreadActionRunsBeforeTheCallReturns) {
    EXPECT_TRUE(ThreadingManager::IsOnMainThread());
    bool ran = false;
    ThreadingManager::RunOnMainThread([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(ThreadingManager::PendingCount(), 0u);
}

TEST_F(ThreadingManagerTest, WorkerActionsWaitForTheNextFrameAndKeepArrivalOrder) {
    std::vector<int> order;
    std::thread worker([&] {
        EXPECT_FALSE(ThreadingManager::IsOnMainThread());
        // The lambda copies i, because the action runs after this loop has ended, but refers to
        // order, which outlives the drain.
        for (int i = 0; i < 5; ++i)
            ThreadingManager::RunOnMainThread([&order, i] { order.push_back(i); });
    });
    // Joining before the checks means the five posts have been made, so an empty list shows
    // waiting and not a slow thread.
    worker.join();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(ThreadingManager::PendingCount(), 5u);
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(ThreadingManagerTest, ManyProducersAreAllDrainedOnTheMainThread) {
    constexpr int kThreads = 8;
    constexpr int kEach = 500;
    std::atomic<int> ranOffMain{0};
    int ran = 0;
    // Starting at -1 lets a producer's first action, i = 0, pass the test i == lastSeen[t] + 1.
    std::vector<int> lastSeen(kThreads, -1);
    bool inOrder = true;
    std::vector<std::thread> producers;
    std::atomic<bool> go{false};
    for (int t = 0; t < kThreads; ++t)
        producers.emplace_back([&, t] {
            // Holding the producers at a gate makes their pushes overlap instead of running one
            // thread after another.
            while (!go)
                std::this_thread::yield();
            for (int i = 0; i < kEach; ++i)
                ThreadingManager::RunOnMainThread([&, t, i] {
                    if (!ThreadingManager::IsOnMainThread()) ++ranOffMain;
                    if (i != lastSeen[t] + 1) inOrder = false;
                    lastSeen[t] = i;
                    ++ran;
                });
        });
    go = true;
    // Drain while the producers are still pushing.
    for (int frame = 0; ran < kThreads * kEach && frame < 1000000; ++frame) {
        // The loop's frame limit turns a lost action into a failed count below 4000 instead of an
        // endless wait.
        Frames(1);
        std::this_thread::yield();
    }
    for (auto& p : producers)
        p.join();
    Frames(1);
    EXPECT_EQ(ran, kThreads * kEach);
    EXPECT_EQ(ranOffMain.load(), 0);
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(ThreadingManager::PendingCount(), 0u);
}

TEST_F(ThreadingManagerTest, AFailingActionIsLoggedAndTheRestStillRunThatFrame) {
    engine::LogCapture log;
    int after = 0;
    std::thread worker([&] {
        ThreadingManager::RunOnMainThread([] { throw std::runtime_error("boom"); });
        ThreadingManager::RunOnMainThread([&] { ++after; });
    });
    worker.join();
    Frames(1);
    EXPECT_EQ(after, 1);
    // The first action throws inside the drain, so the second one running shows that the exception
    // was caught per action, with its text logged.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, ThreadingManager::kActionFailed));
    EXPECT_TRUE(log.Contains("boom"));

    // A throw on the main thread never reaches the caller either.
    EXPECT_NO_THROW(ThreadingManager::RunOnMainThread([] { throw std::runtime_error("inline"); }));
    EXPECT_TRUE(log.Contains("inline"));
}

TEST_F(ThreadingManagerTest, NestedPostsRunAtOnceOnMainAndInTheSameDrainFromWorkers) {
    std::vector<std::string> order;
    std::thread worker([&] {
        ThreadingManager::RunOnMainThread([&] {
            order.push_back("outer");
            ThreadingManager::RunOnMainThread([&] { order.push_back("nested-main"); });
            std::thread inner(
                [&] { ThreadingManager::RunOnMainThread([&] { order.push_back("from-worker"); }); });
            // This join happens inside a running action. If a worker's post had to wait for the
            // drain to finish, neither thread could go on.
            inner.join();
            order.push_back("outer-end");
        });
    });
    worker.join();
    Frames(1);
    // The worker's post lands behind the outer action, so it runs after "outer-end" yet within the
    // same frame.
    EXPECT_EQ(order, (std::vector<std::string>{"outer", "nested-main", "outer-end", "from-worker"}));
}

TEST(ThreadingManagerBeforeCreation, EmptyActionIsIgnored) {
    EXPECT_NO_THROW(ThreadingManager::RunOnMainThread(nullptr));
}

TEST(AsyncOperationProgressTest, CreateAndResetGiveAFreshCreatedRecord) {
    auto progress = AsyncOperationProgress::CreateTaskProgress();
    EXPECT_EQ(progress.TaskProgressStatus(), TaskProgressStatus::Created);
    // The fields are moved off their starting values first, otherwise a reset that did nothing
    // would pass.
    progress.SetPercentCompleted(0.5f);
    progress.SetIsDone(true);
    progress.SetTaskProgressStatus(TaskProgressStatus::Completed);
    progress.ResetProgress();
    EXPECT_EQ(progress.PercentCompleted(), 0);
    EXPECT_FALSE(progress.IsDone());
    EXPECT_EQ(progress.TaskProgressStatus(), TaskProgressStatus::Created);
    EXPECT_EQ(progress.Task(), nullptr);
}
