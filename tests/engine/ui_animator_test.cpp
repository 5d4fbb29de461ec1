/*
 * Drives a panel through its hidden, open, idle and close states and checks the pose, the current
 * state and the events that come back. A shared controller holds the clips; the fixture puts it on
 * a panel next to a stub that records each event name in order. Tests set a trigger, let frames or
 * seconds pass, then compare the recorded calls, so the clip lengths and the waits in the tests
 * must be changed together.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "ui_test_support.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A panel's side of its animations: the clips call these on their last frame.
class PanelStub : public Component, public IAnimationEventReceiver {
  public:
    std::vector<std::string> calls;
    void OnAnimationEvent(const std::string& f) override { calls.push_back(f); }
};

std::shared_ptr<AnimatorController> PanelController() {
    auto open = std::make_shared<AnimationClip>("Open");
    // The last scale and position keys and the event all sit at 0.3 s, so the callback comes when
    // the panel has reached its full size and place. Alpha is done earlier, at 0.2 s.
    open->ScaleKey(0, {0.5f, 0.5f, 1}).ScaleKey(0.3f, {1, 1, 1}, Ease::OutBack);
    open->AlphaKey(0, 0).AlphaKey(0.2f, 1);
    open->PositionKey(0, {0, -100}).PositionKey(0.3f, {0, 0});
    open->AddEvent(0.3f, "OnOpenCompleted");
    // Loops with a length of 1 s, so Pulse falls 0.5, 1.5, 2.5 s and so on after the state is
    // entered.
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    idle->ScaleKey(0, {1, 1, 1}).ScaleKey(0.5f, {1.05f, 1.05f, 1}).ScaleKey(1, {1, 1, 1});
    idle->AddEvent(0.5f, "Pulse");
    auto close = std::make_shared<AnimationClip>("Close");
    close->AlphaKey(0, 1).AlphaKey(0.25f, 0);
    close->AddEvent(0.25f, "OnCloseCompleted");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Hidden", nullptr);
    // The third argument names the state that follows when the clip ends; Close has none, so
    // nothing plays after it.
    c->AddState("Open", open, "Idle");
    c->AddState("Idle", idle);
    c->AddState("Close", close);
    c->AddTransition("Open", "Open");
    c->AddTransition("Close", "Close");
    return c;
}

class UiAnimatorTest : public UiWorldTest {
  protected:
    void SetUp() override {
        UiWorldTest::SetUp();
        Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
        panel = UiBuilder::CreateRect("Panel", canvas->transform(), {500, 400});
        // Position keys are offsets from this place: the open clip starts at 50 - 100 = -50 and
        // ends at 50.
        panel->SetAnchoredPosition({0, 50});
        stub = panel->gameObject().AddComponent<PanelStub>();
        anim = panel->gameObject().AddComponent<Animator>();
        anim->controller = PanelController();
        anim->Play("Hidden");
    }
    RectTransform* panel = nullptr;
    PanelStub* stub = nullptr;
    Animator* anim = nullptr;
};

}  // namespace

TEST_F(UiAnimatorTest, TriggerPlaysTheStateAsATweenAndItsEventCallsBack) {
    anim->SetTrigger("Open");
    Frames(1);
    EXPECT_TRUE(anim->IsInState("Open"));
    EXPECT_FALSE(anim->IsTriggerSet("Open"));  // taken by the transition
    auto* group = panel->gameObject().GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_LT(group->alpha, 0.2f);
    EXPECT_LT(panel->transform().localScale().x, 0.7f);
    EXPECT_LT(panel->anchoredPosition().y, 0);  // rises from 100 below its place
    EXPECT_TRUE(stub->calls.empty());

    Seconds(0.3);
    EXPECT_EQ(stub->calls, (std::vector<std::string>{"OnOpenCompleted"}));
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_NEAR(panel->anchoredPosition().y, 50, 1e-3);
    // the open clip hands over to the idle loop, whose event fires every second
    EXPECT_TRUE(anim->IsInState("Idle"));
    // Idle has only just begun, so 2.1 s covers the pulses at 0.5 and 1.5 but not the one at 2.5.
    Seconds(2.1);
    EXPECT_EQ(std::count(stub->calls.begin(), stub->calls.end(), "Pulse"), 2);

    anim->SetTrigger("Close");
    Seconds(0.3);
    EXPECT_EQ(stub->calls.back(), "OnCloseCompleted");
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(UiAnimatorTest, DisabledAnimatorHoldsItsPoseAndTriggerUntilEnabled) {
    anim->SetEnabled(false);
    anim->ResetTrigger("Close");
    anim->SetTrigger("Open");
    Seconds(1);
    EXPECT_TRUE(anim->IsInState("Hidden"));
    EXPECT_TRUE(stub->calls.empty());
    anim->SetEnabled(true);
    // Long enough for the 0.3 s clip but too short for a Pulse. The second spent disabled must not
    // count, and the trigger set meanwhile must still be there.
    Seconds(0.35);
    EXPECT_EQ(stub->calls, (std::vector<std::string>{"OnOpenCompleted"}));
}

TEST_F(UiAnimatorTest, UnscaledAnimatorRunsWhileTheGameIsPausedAndSpeedScalesIt) {
    Time::SetTimeScale(0);
    anim->SetTrigger("Open");
    Seconds(0.5);
    EXPECT_TRUE(stub->calls.empty());  // scaled time stands still

    anim->updateMode = Animator::UpdateMode::UnscaledTime;
    anim->speed = 2;
    Seconds(0.16);  // 0.32 s of clip at double speed
    EXPECT_EQ(stub->calls, (std::vector<std::string>{"OnOpenCompleted"}));
    // Time scale is global, so it is put back for later tests. The checks above use EXPECT, which
    // carries on after a failure, so this line is still reached.
    Time::SetTimeScale(1);
}

TEST_F(UiAnimatorTest, HashesNameTriggersAndStates) {
    EXPECT_EQ(Animator::StringToHash("Open"), Animator::StringToHash(std::string("Open")));
    EXPECT_NE(Animator::StringToHash("Open"), Animator::StringToHash("Close"));
    // CRC-32 of the text, as a signed number
    EXPECT_EQ(Animator::StringToHash("123456789"), static_cast<int>(0xCBF43926u));
    anim->SetTrigger(Animator::StringToHash("Open"));
    Frames(1);
    EXPECT_TRUE(anim->IsInState("Open"));
    // The second argument is a fraction of the clip, not seconds: half of the 0.25 s close clip is
    // 0.125 s.
    anim->Play(Animator::StringToHash("Close"), 0.5f);
    EXPECT_NEAR(anim->stateTime(), 0.125f, 1e-5);
}
