/*
 * Runs coroutine tasks against the world's frame loop: waits by frame, time and condition, results
 * and failures passed to the awaiter, and routines owned by a component. The helper coroutines
 * report through references to locals of the test, which must outlive them. A task runs as soon as
 * it is called, up to its first wait, and goes on from there as Frames() or Seconds() step the
 * world.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {
class TasksTest : public WorldTest {};

Task<void> Steps(std::vector<int>& out) {
    out.push_back(1);
    co_await NextFrame();
    out.push_back(2);
    co_await NextFrame();
    out.push_back(3);
}

Task<int> Answer(double wait) {
    co_await WaitSeconds(wait);
    co_return 42;
}

Task<void> Outer(int& result) {
    result = co_await Answer(0.5);
}

// Tick() has no end of its own, so it stops only when its owner or the world ends it. It counts
// before it waits, so starting it already adds one tick.
struct Host : Component {
    int ticks = 0;
    Task<void> Tick() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
};

Task<void> SetAfterScaled(bool& flag, double s) {
    co_await WaitSeconds(s);
    flag = true;
}
Task<void> SetAfterReal(bool& flag, double s) {
    co_await WaitRealSeconds(s);
    flag = true;
}
Task<void> CountWhen(bool& flag, int& finished) {
    co_await WaitUntil([&flag] { return flag; });
    ++finished;
}
Task<void> CountAfter(double s, int& finished) {
    co_await WaitSeconds(s);
    ++finished;
}
Task<int> FailNextFrame() {
    co_await NextFrame();
    throw std::runtime_error("bad");
}
// The failure of the awaited task is thrown again at the co_await, so an ordinary try block
// catches it.
Task<void> Catch(std::string& caught) {
    try {
        (void)co_await FailNextFrame();
    } catch (const std::exception& e) {
        caught = e.what();
    }
}
// The count goes up before the throw, which separates "never ran" from "ran and failed".
Task<void> CountThenThrow(int& count) {
    co_await NextFrame();
    ++count;
    throw std::runtime_error("lost");
}
Task<void> WaitSecondThenSet(double s, bool& done) {
    co_await WaitSeconds(s);
    done = true;
}
Task<void> AwaitThenSet(bool& innerDone, bool& outerDone) {
    co_await WaitSecondThenSet(1, innerDone);
    outerDone = true;
}
// The stop comes while the routine itself is running; the increment at the end is reached only if
// it is resumed after that.
Task<void> StopsItself(Component* h, int& after) {
    co_await NextFrame();
    h->StopAllCoroutines();
    co_await NextFrame();
    ++after;
}
Task<void> Receive(const TaskSource<int>& source, int& got) {
    got = co_await source.Wait();
}
}  // namespace

TEST_F(TasksTest, StartedTaskRunsSynchronouslyToFirstWait) {
    std::vector<int> out;
    auto t = Steps(out);
    EXPECT_EQ(out, std::vector<int>{1});
    Frames(1);
    EXPECT_EQ(out, (std::vector<int>{1, 2}));
    Frames(1);
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(t.IsCompleted());
}

TEST_F(TasksTest, AwaitedTaskReturnsItsValue) {
    int result = 0;
    auto t = Outer(result);
    // The inner wait is 0.5 s: nothing has arrived after 0.4 s, and 0.6 s in total is past it.
    Seconds(0.4);
    EXPECT_EQ(result, 0);
    Seconds(0.2);
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(t.IsCompleted());
}

TEST_F(TasksTest, ScaledWaitsFreezeAtTimeScaleZeroRealWaitsDoNot) {
    bool scaled = false, real = false;
    auto a = SetAfterScaled(scaled, 1);
    auto b = SetAfterReal(real, 1);
    Time::SetTimeScale(0);
    // Two seconds of stepping pass with the game clock standing still, so only the real wait ends.
    // They do not count for the scaled wait, which needs its full second afterwards.
    Seconds(2);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1);
    Seconds(1.1);
    EXPECT_TRUE(scaled);
}

TEST_F(TasksTest, WaitSecondsResumesOnTheFrameTheTimeIsReached) {
    int frames = 0;
    bool done = false;
    auto t = WaitSecondThenSet(0.5, done);
    while (!done && frames < 100) {
        Frames(1);
        ++frames;
    }
    // A frame is 1/60 s, so 0.5 s is 30 frames. A wait that let rounding carry it one frame over
    // would give 31; the limit of 100 ends the loop if the wait hangs.
    EXPECT_EQ(frames, 30);
}

TEST_F(TasksTest, WaitUntilAndWhenAll) {
    bool flag = false;
    int finished = 0;
    std::vector<Task<void>> list;
    list.push_back(CountWhen(flag, finished));
    list.push_back(CountAfter(0.1, finished));
    auto all = WhenAll(std::move(list));
    Seconds(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(all.IsCompleted());
    flag = true;
    // Two frames leave room for the wait to see the flag and for WhenAll to finish after it.
    Frames(2);
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(all.IsCompleted());
}

TEST_F(TasksTest, FailureReachesTheAwaiter) {
    std::string caught;
    auto t = Catch(caught);
    Frames(2);
    EXPECT_EQ(caught, "bad");
}

TEST_F(TasksTest, DroppedTaskRunsOnAndItsFailureIsLogged) {
    LogCapture log;
    int count = 0;
    { auto t = CountThenThrow(count); }
    // The handle is already gone, yet the task runs on; with no awaiter left, the log is where its
    // failure shows up.
    Frames(2);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(log.Contains("lost"));
}

TEST_F(TasksTest, RoutineStopsWhenOwnerIsDisabledOrDestroyed) {
    auto* go = world->CreateGameObject("host");
    auto* h = go->AddComponent<Host>();
    h->StartCoroutine(h->Tick());
    Frames(3);
    // One tick at the start and one for each of the 3 frames.
    EXPECT_EQ(h->ticks, 4);
    h->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(h->ticks, 4);
    h->SetEnabled(true);
    h->StartCoroutine(h->Tick());
    Frames(1);
    // Enabling does not revive the old routine: the new one adds a tick at its start and one in
    // the frame, 4 + 2 = 6. With both running it would be 7.
    EXPECT_EQ(h->ticks, 6);
    world->DestroyImmediate(go);
    Frames(3);
    EXPECT_EQ(world->scheduler().WaitingCount(), 0u);
}

TEST_F(TasksTest, StoppingARoutineCancelsWhatItAwaits) {
    bool innerDone = false, outerDone = false;
    auto* h = world->CreateGameObject("host")->AddComponent<Host>();
    int id = h->StartCoroutine(AwaitThenSet(innerDone, outerDone));
    // Five frames are about 0.08 s, so the inner wait of 1 s is still open when the outer routine
    // is stopped. Neither flag may be set later, and no wait may stay queued in the scheduler.
    Frames(5);
    h->StopCoroutine(id);
    Seconds(2);
    EXPECT_FALSE(innerDone);
    EXPECT_FALSE(outerDone);
    EXPECT_EQ(world->scheduler().WaitingCount(), 0u);
}

TEST_F(TasksTest, RoutineMayStopItself) {
    auto* h = world->CreateGameObject("host")->AddComponent<Host>();
    int after = 0;
    h->StartCoroutine(StopsItself(h, after));
    Frames(4);
    EXPECT_EQ(after, 0);
}

TEST_F(TasksTest, TaskSourceCompletesFromACallback) {
    TaskSource<int> source;
    int got = 0;
    auto t = Receive(source, got);
    Frames(3);
    EXPECT_EQ(got, 0);
    source.SetResult(7);
    Frames(2);
    EXPECT_EQ(got, 7);
}
