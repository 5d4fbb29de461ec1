/*
 * Checks the easing formulas, the authored curves and the tweens that drive values through a
 * getter and a setter. Tweens belong to the world and advance as Seconds() steps it, so a test
 * need not keep the handle it gets back. They write into locals of the test through references.
 * The time scale is shared static state, and the test that stops it sets it back to 1.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {
class TweenTest : public WorldTest {};

// Reference values of the standard easing formulas (easings.net: back overshoot 1.70158, bounce
// 7.5625 / 2.75, elastic period 1/3 and 2/9 for in-out), worked out apart from the engine.
struct EaseCase {
    Ease ease;
    const char* name;
    float at[3];  // t = 0.25, 0.5, 0.75
};
// The rows must keep the order of the Ease enum, because the test finds each value from the row
// number. As a sample at t = 0.25: InQuad is 0.25 * 0.25 = 0.0625, OutQuad is 1 - 0.75 * 0.75 =
// 0.4375. The Back and Elastic rows leave the range 0 to 1 on purpose, so these eases must not be
// clamped.
constexpr EaseCase kEaseCases[] = {
    {Ease::Linear, "Linear", {0.250000f, 0.500000f, 0.750000f}},
    {Ease::InSine, "InSine", {0.076120f, 0.292893f, 0.617317f}},
    {Ease::OutSine, "OutSine", {0.382683f, 0.707107f, 0.923880f}},
    {Ease::InOutSine, "InOutSine", {0.146447f, 0.500000f, 0.853553f}},
    {Ease::InQuad, "InQuad", {0.062500f, 0.250000f, 0.562500f}},
    {Ease::OutQuad, "OutQuad", {0.437500f, 0.750000f, 0.937500f}},
    {Ease::InOutQuad, "InOutQuad", {0.125000f, 0.500000f, 0.875000f}},
    {Ease::InCubic, "InCubic", {0.015625f, 0.125000f, 0.421875f}},
    {Ease::OutCubic, "OutCubic", {0.578125f, 0.875000f, 0.984375f}},
    {Ease::InOutCubic, "InOutCubic", {0.062500f, 0.500000f, 0.937500f}},
    {Ease::InQuart, "InQuart", {0.003906f, 0.062500f, 0.316406f}},
    {Ease::OutQuart, "OutQuart", {0.683594f, 0.937500f, 0.996094f}},
    {Ease::InOutQuart, "InOutQuart", {0.031250f, 0.500000f, 0.968750f}},
    {Ease::InQuint, "InQuint", {0.000977f, 0.031250f, 0.237305f}},
    {Ease::OutQuint, "OutQuint", {0.762695f, 0.968750f, 0.999023f}},
    {Ease::InOutQuint, "InOutQuint", {0.015625f, 0.500000f, 0.984375f}},
    {Ease::InExpo, "InExpo", {0.005524f, 0.031250f, 0.176777f}},
    {Ease::OutExpo, "OutExpo", {0.823223f, 0.968750f, 0.994476f}},
    {Ease::InOutExpo, "InOutExpo", {0.015625f, 0.500000f, 0.984375f}},
    {Ease::InCirc, "InCirc", {0.031754f, 0.133975f, 0.338562f}},
    {Ease::OutCirc, "OutCirc", {0.661438f, 0.866025f, 0.968246f}},
    {Ease::InOutCirc, "InOutCirc", {0.066987f, 0.500000f, 0.933013f}},
    {Ease::InElastic, "InElastic", {-0.005524f, -0.015625f, 0.088388f}},
    {Ease::OutElastic, "OutElastic", {0.911612f, 1.015625f, 1.005524f}},
    {Ease::InOutElastic, "InOutElastic", {0.011969f, 0.500000f, 0.988031f}},
    {Ease::InBack, "InBack", {-0.064137f, -0.087698f, 0.182590f}},
    {Ease::OutBack, "OutBack", {0.817410f, 1.087697f, 1.064137f}},
    {Ease::InOutBack, "InOutBack", {-0.099682f, 0.500000f, 1.099682f}},
    {Ease::InBounce, "InBounce", {0.027344f, 0.234375f, 0.527344f}},
    {Ease::OutBounce, "OutBounce", {0.472656f, 0.765625f, 0.972656f}},
    {Ease::InOutBounce, "InOutBounce", {0.117188f, 0.500000f, 0.882812f}},
};
}  // namespace

TEST(EaseTest, EveryEaseFollowsItsStandardFormulaInsideTheCurveAndAtTheEnds) {
    constexpr float kTimes[] = {0.25f, 0.5f, 0.75f};
    // every family once, in declaration order
    ASSERT_EQ(std::size(kEaseCases), static_cast<size_t>(Ease::InOutBounce));
    for (size_t row = 0; row < std::size(kEaseCases); ++row) {
        const EaseCase& c = kEaseCases[row];
        // Adds the ease's name to any failure in this pass, which would otherwise show just
        // numbers.
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.ease, static_cast<Ease>(row + 1));
        EXPECT_NEAR(EaseValue(c.ease, 0), 0, 1e-4);
        EXPECT_NEAR(EaseValue(c.ease, 1), 1, 1e-4);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(EaseValue(c.ease, kTimes[i]), c.at[i], 1e-4) << "t " << kTimes[i];
    }
}

TEST(EaseTest, AuthoredCurveInterpolatesKeys) {
    auto linear = AnimationCurve::Linear(0, 0, 1, 2);
    EXPECT_NEAR(linear.Evaluate(0.5f), 1.0f, 1e-5);
    // Past the last key the curve holds its final value; carried on in a straight line it would
    // give 4.
    EXPECT_NEAR(linear.Evaluate(2.0f), 2.0f, 1e-5);
    auto smooth = AnimationCurve::EaseInOut();
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-5);
    // The smooth curve starts flat, so early on it lies below the straight line, although both
    // pass through 0.5 at the middle.
    EXPECT_LT(smooth.Evaluate(0.1f), 0.1f);
}

TEST_F(TweenTest, ValueReachesEndAndCompletes) {
    float v = 0;
    bool done = false;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.f, 1.f)->SetEase(Ease::Linear).OnComplete([&] {
        done = true;
    });
    Seconds(0.5);
    // One frame moves the value by 10 / 60, about 0.17, so the tolerance allows for being a frame
    // off.
    EXPECT_NEAR(v, 5, 0.2);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_TRUE(done);
    // A finished tween is removed from the world's list, not just left idle.
    EXPECT_EQ(world->tweens().Count(), 0u);
}

TEST_F(TweenTest, DelayTakesStartValueWhenItEnds) {
    float v = 0;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.f, 1.f)->SetDelay(0.5f).SetEase(Ease::Linear);
    Seconds(0.25);
    v = 5;  // changed during the delay: the tween starts from here
    Seconds(0.3);
    // About 0.05 s of the tween have run by now. From 5 the value can only be at or above 5; a
    // start value taken at creation would have put it near 0.5.
    EXPECT_GE(v, 5);
    Seconds(1);
    EXPECT_FLOAT_EQ(v, 10);
}

TEST_F(TweenTest, KillStopsAndKillWithCompleteJumpsToEnd) {
    float a = 0, b = 0;
    int target = 0;
    auto ta = Tweens::To([&] { return a; }, [&](float x) { a = x; }, 1.f, 1.f);
    // The target is used as a mark by its address; its value plays no part. It lets the world find
    // the tween again without a handle.
    Tweens::To([&] { return b; }, [&](float x) { b = x; }, 1.f, 1.f)->SetTarget(&target);
    Seconds(0.2);
    ta->Kill();
    // Kill by target returns how many tweens it ended. With true it also writes their end value,
    // whereas the plain Kill() above leaves a where it was.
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
    // SetUpdate(true) puts the tween on unscaled time, so it finishes while the scaled one has not
    // moved.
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
    // Each loop lasts 0.5 s: the first ends at 1 and the second runs back to 0. One frame is about
    // 0.033 of the way, inside the tolerance of 0.05.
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
    // Join starts b together with a and adds no time, and the callback takes none: 0.5 + 0.5 =
    // 1.0. So c does not move until a and b are through.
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
    // Both last 0.3 s and 0.4 s have passed. The values must equal the start again, since a
    // remainder would shift an object a little with every punch or shake.
    EXPECT_EQ(p, Vec3(1, 1, 1));
    EXPECT_EQ(s, Vec3(2, 2, 2));
}
