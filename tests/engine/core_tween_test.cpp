#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {
class TweenTest : public WorldTest {};
}  // namespace

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0), 0, 1e-4);
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1), 1, 1e-4);
    }
    EXPECT_NEAR(EaseValue(Ease::Linear, 0.25f), 0.25f, 1e-6);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);  // overshoots
}

TEST(EaseTest, AuthoredCurveInterpolatesKeys) {
    auto linear = AnimationCurve::Linear(0, 0, 1, 2);
    EXPECT_NEAR(linear.Evaluate(0.5f), 1.0f, 1e-5);
    EXPECT_NEAR(linear.Evaluate(2.0f), 2.0f, 1e-5);
    auto smooth = AnimationCurve::EaseInOut();
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-5);
    EXPECT_LT(smooth.Evaluate(0.1f), 0.1f);
}

TEST_F(TweenTest, ValueReachesEndAndCompletes) {
    float v = 0;
    bool done = false;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.f, 1.f)->SetEase(Ease::Linear).OnComplete([&] {
        done = true;
    });
    Seconds(0.5);
    EXPECT_NEAR(v, 5, 0.2);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_TRUE(done);
    EXPECT_EQ(world->tweens().Count(), 0u);
}

TEST_F(TweenTest, DelayTakesStartValueWhenItEnds) {
    float v = 0;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.f, 1.f)->SetDelay(0.5f).SetEase(Ease::Linear);
    Seconds(0.25);
    v = 5;  // changed during the delay: the tween starts from here
    Seconds(0.3);
    EXPECT_GE(v, 5);
    Seconds(1);
    EXPECT_FLOAT_EQ(v, 10);
}

TEST_F(TweenTest, KillStopsAndKillWithCompleteJumpsToEnd) {
    float a = 0, b = 0;
    int target = 0;
    auto ta = Tweens::To([&] { return a; }, [&](float x) { a = x; }, 1.f, 1.f);
    Tweens::To([&] { return b; }, [&](float x) { b = x; }, 1.f, 1.f)->SetTarget(&target);
    Seconds(0.2);
    ta->Kill();
    EXPECT_EQ(world->tweens().Kill(&target, true), 1);
    float frozen = a;
    Seconds(1);
    EXPECT_FLOAT_EQ(a, frozen);
    EXPECT_LT(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(TweenTest, UnscaledTweenRunsWhilePaused) {
    float s = 0, u = 0;
    Tweens::To([&] { return s; }, [&](float x) { s = x; }, 1.f, 0.5f);
    Tweens::To([&] { return u; }, [&](float x) { u = x; }, 1.f, 0.5f)->SetUpdate(true);
    Time::SetTimeScale(0);
    Seconds(1);
    EXPECT_FLOAT_EQ(s, 0);
    EXPECT_FLOAT_EQ(u, 1);
    Time::SetTimeScale(1);
}

TEST_F(TweenTest, YoyoLoopsReturnToStart) {
    float v = 0;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 0.5f)
        ->SetLoops(2, LoopType::Yoyo)
        .SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(v, 1, 0.05);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(v, 0);
}

TEST_F(TweenTest, SequenceAppendsJoinsAndCallsBack) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> order;
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::To([&] { return a; }, [&](float x) { a = x; }, 1.f, 0.5f));
    seq->Join(Tweens::To([&] { return b; }, [&](float x) { b = x; }, 1.f, 0.5f));
    seq->AppendCallback([&] { order.push_back("mid"); });
    seq->Append(Tweens::To([&] { return c; }, [&](float x) { c = x; }, 1.f, 0.5f));
    seq->OnComplete([&] { order.push_back("end"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 1.0f);
    Seconds(0.3);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
    EXPECT_FLOAT_EQ(c, 0);
    Seconds(0.8);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"mid", "end"}));
}

TEST_F(TweenTest, PunchAndShakeSettleBackOnStart) {
    Vec3 p{1, 1, 1}, s{2, 2, 2};
    Tweens::Punch([&] { return p; }, [&](Vec3 v) { p = v; }, {0.5f, 0.5f, 0}, 0.3f, 1, 1);
    Tweens::Shake([&] { return s; }, [&](Vec3 v) { s = v; }, {0.2f, 0.2f, 0.2f}, 0.3f, 10, 90, true);
    Seconds(0.1);
    EXPECT_NE(p, Vec3(1, 1, 1));
    Seconds(0.3);
    EXPECT_EQ(p, Vec3(1, 1, 1));
    EXPECT_EQ(s, Vec3(2, 2, 2));
}
