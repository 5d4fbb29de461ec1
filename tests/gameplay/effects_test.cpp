/*
 * Checks how effect pools hand out, time and take back their instances, using an EffectManager in
 * a test world. A test adds kinds with AddKind, runs Start so that the manager sets them up, then
 * asks for instances by name or name hash and steps the clock. Kinds have to be in place before
 * Start, because set-up happens on that frame and a request made earlier gives null. Frames last
 * 1/64 s, so the timer checks can name the exact frame on which an effect ends.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "gameplay/effects/EffectManager.h"
#include "gameplay/effects/EffectTemplates.h"
#include "gameplay/effects/FXCollect.h"
#include "support/TestWorld.h"

using namespace MyManager::GameElements::EffectSystem;
using engine::LogCapture;
using GameFlows::Main::Effet::FXCollect;

namespace {
class EffectsTest : public WorldTest {
  protected:
    // 1/64 is exact in binary, so summed frame times carry no rounding error and a second is
    // exactly 64 frames.
    static constexpr double kDt = 1.0 / 64.0;
    // The manager's list owns the new kind. The returned pointer stays valid while the list grows,
    // because growing moves only the unique_ptr and not the object behind it.
    EffectObjInfo* AddKind(const std::string& name, int maxObj, bool canReplace, float autoTime = 5,
                           int preset = 0) {
        auto info = std::make_unique<EffectObjInfo>();
        info->effectName = name;
        info->maxObj = maxObj;
        info->canReplace = canReplace;
        info->presetObj = preset;
        info->effectObjScrPrf = [autoTime, this](engine::Transform* parent) {
            auto* obj = world->CreateGameObject("fx", parent)->AddComponent<EffectObjScr>();
            obj->autoDeactiveTime = autoTime;
            return obj;
        };
        manager->effectObjInfos.push_back(std::move(info));
        return manager->effectObjInfos.back().get();
    }
    // One frame runs the manager's set-up. It passes before an effect is played, so it does not
    // count toward a timer.
    void Start() { world->StepFrames(1, kDt); }
    // Passes on the null of a pool that has nothing to give instead of calling ActiveEffect on it.
    EffectObjScr* Play(int32_t id) {
        EffectObjScr* e = manager->GetEffectObjScr(id);
        if (e) e->ActiveEffect();
        return e;
    }
    void SetUp() override {
        // Comes first because the manager is created in the base fixture's world. No frame is
        // stepped here, which leaves room to add kinds before set-up.
        WorldTest::SetUp();
        manager = world->CreateGameObject("EffectManager")->AddComponent<EffectManager>();
    }
    EffectManager* manager = nullptr;
};
}  // namespace

TEST_F(EffectsTest, FullPoolWithoutReplaceGivesNothingUntilOneEnds) {
    AddKind("Tap EffectObjInfo", 2, false);
    Start();
    const int32_t id = EffectObjInfo::StringHash("Tap EffectObjInfo");
    EffectObjScr* a = Play(id);
    world->StepFrames(10, kDt);
    EffectObjScr* b = Play(id);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(manager->GetEffectObjScr(id), nullptr);
    // 5 s is 320 frames. Ten have passed since a started and this adds 309, so a is at frame 319
    // and must still play; the next frame ends it.
    world->StepSeconds(5 - 11 * kDt, kDt);
    EXPECT_TRUE(a->IsEffecting());
    world->StepFrames(1, kDt);
    EXPECT_FALSE(a->IsEffecting());
    EXPECT_TRUE(a->IsFree());
    EXPECT_FALSE(a->Active());
    // b started ten frames later and still plays, so a is the one free instance.
    EXPECT_EQ(manager->GetEffectObjScr(id), a);
}

TEST_F(EffectsTest, FullPoolWithReplaceHandsOutTheOldestWithoutRestartingIt) {
    AddKind("Collect EffectObjInfo", 2, true);
    Start();
    const int32_t id = EffectObjInfo::StringHash("Collect EffectObjInfo");
    EffectObjScr* first = Play(id);
    world->StepFrames(10, kDt);
    Play(id);
    EffectObjScr* again = manager->GetEffectObjScr(id);
    EXPECT_EQ(again, first);
    again->ActiveEffect();  // ignored: it is already playing
    again->SetPos({3, 4, 0});
    EXPECT_EQ(first->transform().position(), (engine::Vec3{3, 4, 0}));
    // It still ends on its first timer.
    world->StepSeconds(5 - 11 * kDt, kDt);
    EXPECT_TRUE(first->IsEffecting());
    // Frame 320 since the first start. Had the second ActiveEffect restarted the timer at frame
    // 10, the effect would play on until frame 330.
    world->StepFrames(1, kDt);
    EXPECT_FALSE(first->IsEffecting());
}

// The fraction of autoDeactiveTime is dropped: 1.5 counts as 1 s and ends on frame 64 (1 + 62 +
// 1), while 0.5 counts as 0 and ends on the first frame.
TEST_F(EffectsTest, TimerCountsWholeSeconds) {
    AddKind("A", 1, false, 1.5f);
    AddKind("B", 1, false, 0.5f);
    Start();
    EffectObjScr* a = Play(EffectObjInfo::StringHash("A"));
    EffectObjScr* b = Play(EffectObjInfo::StringHash("B"));
    world->StepFrames(1, kDt);
    EXPECT_FALSE(b->IsEffecting());
    world->StepFrames(62, kDt);
    EXPECT_TRUE(a->IsEffecting());
    world->StepFrames(1, kDt);
    EXPECT_FALSE(a->IsEffecting());
}

TEST_F(EffectsTest, PauseHoldsEffectsOnScreen) {
    AddKind("A", 1, false, 1);
    Start();
    EffectObjScr* a = Play(EffectObjInfo::StringHash("A"));
    engine::Time::SetTimeScale(0);
    // Three seconds would outlast the effect's one second, so it survives only because its timer
    // follows scaled time.
    world->StepSeconds(3, kDt);
    EXPECT_TRUE(a->IsEffecting());
    engine::Time::SetTimeScale(1);
    world->StepSeconds(1, kDt);
    EXPECT_FALSE(a->IsEffecting());
}

TEST_F(EffectsTest, LockedInstancesAreNeverReplacedAndStayBusyAfterTheyEnd) {
    AddKind("A", 1, true, 1);
    Start();
    const int32_t id = EffectObjInfo::StringHash("A");
    EffectObjScr* a = Play(id);
    a->Lock();
    // The kind allows replacing, so it is the lock that keeps the playing instance from being
    // handed out again.
    EXPECT_EQ(manager->GetEffectObjScr(id), nullptr);
    world->StepSeconds(1, kDt);
    EXPECT_FALSE(a->IsEffecting());
    // Ending does not free a locked instance, so this pool of one gives nothing until Unlock.
    EXPECT_FALSE(a->IsFree());
    EXPECT_EQ(manager->GetEffectObjScr(id), nullptr);
    a->Unlock();
    EXPECT_EQ(manager->GetEffectObjScr(id), a);
}

TEST_F(EffectsTest, ADuplicateNameIsHiddenBehindTheFirstKind) {
    EffectObjInfo* first = AddKind("Same", 1, false, 1, 1);
    EffectObjInfo* second = AddKind("Same", 1, false, 1, 1);
    Start();
    // Equal names give equal hashes, so neither lookup can reach the second kind; both stop at the
    // first in the list.
    EffectObjScr* byId = manager->GetEffectObjScr(EffectObjInfo::StringHash("Same"));
    EffectObjScr* byName = manager->GetEffectObjScr(std::string("Same"));
    EXPECT_EQ(byId->Info(), first);
    EXPECT_EQ(byName->Info(), first);
    EXPECT_NE(byId->Info(), second);
}

TEST_F(EffectsTest, UnknownKindsAndEarlyRequestsAreLoggedAndGiveNothing) {
    AddKind("A", 1, false);
    LogCapture log;
    EXPECT_EQ(manager->GetEffectObjScr(EffectObjInfo::StringHash("A")), nullptr);  // before set-up
    Start();
    EXPECT_EQ(manager->GetEffectObjScr(1234), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string(EffectManager::kLogNoEffect) + "1234"));
    EXPECT_EQ(manager->GetEffectObjScr(std::string("Nope")), nullptr);
    EXPECT_TRUE(log.Contains(std::string(EffectManager::kLogNoEffect) + "Nope"));
}

TEST_F(EffectsTest, KindsWithoutNameOrTemplateAreLoggedAtSetUp) {
    AddKind("", 1, false);
    EffectObjInfo* noTemplate = AddKind("Bare", 1, false);
    // Has to be removed before Start, since templates are checked at set-up.
    noTemplate->effectObjScrPrf = nullptr;
    LogCapture log;
    Start();
    // The number after each message is the kind's position in the manager's list: 0 for the
    // nameless one, 1 for "Bare".
    EXPECT_TRUE(log.Contains(std::string(EffectObjInfo::kLogNoName) + "0"));
    EXPECT_TRUE(log.Contains(std::string(EffectObjInfo::kLogNoTemplate) + "1"));
    log.Clear();
    // Found by name, but unusable: nothing, and no lookup message.
    EXPECT_EQ(manager->GetEffectObjScr(std::string("Bare")), nullptr);
    EXPECT_FALSE(log.Contains(EffectManager::kLogNoEffect));
}

TEST_F(EffectsTest, PoolKeepsFreeInstancesInFront) {
    // The preset of 3 fills the pool at set-up, so three free instances exist before the first
    // play.
    EffectObjInfo* info = AddKind("A", 3, false, 1, 3);
    Start();
    ASSERT_EQ(info->effectObjScrs.size(), 3u);
    const int32_t id = EffectObjInfo::StringHash("A");
    EffectObjScr* a = Play(id);
    // A started effect moves to the back and an ended one to the front, so a free instance is
    // found at the front.
    EXPECT_EQ(info->effectObjScrs.back(), a);
    a->DeactiveEffect();
    EXPECT_EQ(info->effectObjScrs.front(), a);
}

TEST_F(EffectsTest, CollectBurstClampsItsColour) {
    auto* fx = world->CreateGameObject("fx")->AddComponent<FXCollect>();
    for (int i = 0; i < 6; ++i)
        fx->fxs.push_back(world->CreateGameObject("system", &fx->transform()));
    // Six systems allow the types 0 to 5, so 7 becomes 5 and, below, -1 becomes 0. Each switch
    // also hides the system shown before.
    fx->SetType(7);
    EXPECT_EQ(fx->ShownType(), 5);
    EXPECT_TRUE(fx->fxs[5]->activeSelf());
    EXPECT_FALSE(fx->fxs[0]->activeSelf());
    fx->SetType(-1);
    EXPECT_EQ(fx->ShownType(), 0);
    EXPECT_TRUE(fx->fxs[0]->activeSelf());
    EXPECT_FALSE(fx->fxs[5]->activeSelf());
    EXPECT_FLOAT_EQ(fx->autoDeactiveTime, 5);
}

TEST_F(EffectsTest, ShippedTemplatesGiveTheThreeGameplayKinds) {
    // Replaces the list before Start, so that set-up works on the shipped kinds.
    manager->effectObjInfos = EffectTemplates::Load();
    Start();
    for (const char* name : {"Tap EffectObjInfo", "Collect EffectObjInfo", "Unknow EffectObjInfo"}) {
        EffectObjScr* e = manager->GetEffectObjScr(EffectObjInfo::StringHash(name));
        ASSERT_NE(e, nullptr) << name;
        e->ActiveEffect();
        EXPECT_TRUE(e->Active());
    }
    EXPECT_NE(manager->GetEffectObjScr<FXCollect>(EffectObjInfo::StringHash("Collect EffectObjInfo")),
              nullptr);
    // The typed lookup gives null when the kind exists but its instances are of another class.
    EXPECT_EQ(manager->GetEffectObjScr<FXCollect>(EffectObjInfo::StringHash("Tap EffectObjInfo")), nullptr);
}

TEST_F(EffectsTest, MalformedTemplatesAreLoggedAndGiveNoKinds) {
    LogCapture log;
    // Well-formed JSON of the wrong shape: "effects" is a number instead of a list of kinds.
    EXPECT_TRUE(EffectTemplates::FromText("{\"effects\": 3}", "test").empty());
    EXPECT_TRUE(log.Contains(EffectTemplates::kLogMalformed));
}
