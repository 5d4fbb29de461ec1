/*
 * Walks one level through its phases and compares the flow's phase and seven flags after each step
 * with a table. Two hooks add readings from inside a step, when the flags for building and
 * clearing are on for a moment: the board's request for the play panel, and the hiding of the tray
 * holder. The steps share one running game, so each row starts from the state that the row before
 * it left.
 */
#include <functional>
#include <string>
#include <vector>

#include "MainFlowFixture.h"
#include "engine/core/Component.h"
#include "gameplay/main/LevelPhase.h"
#include "gameplay/tiles/TileAssetController.h"

using namespace mainflow_test;
using GameFlows::Main::LevelPhase;
using MyManager::Gameplay::LoseReason;

namespace {

// The seven flags as the screens and the gameplay read them, the true ones by name.
std::string Reads(const MainManager& m) {
    // Names are joined in the order of the calls below, and the expected strings in the table have
    // to use the same order.
    std::string out;
    auto add = [&out](bool on, const char* name) {
        if (on) out += (out.empty() ? "" : " ") + std::string(name);
    };
    add(m.IsCreating(), "creating");
    add(m.IsCreated(), "created");
    add(m.IsPlaying(), "playing");
    add(m.IsPausing(), "pausing");
    add(m.IsEnding(), "ending");
    add(m.IsEnded(), "ended");
    add(m.IsCleaning(), "cleaning");
    return out.empty() ? "none" : out;
}

// Put on the tray holder, which a board hides while it is cleared: notes the reads then.
struct ClearProbe : engine::Component {
    std::function<void()> onHide;
    void OnDisable() override {
        // The callback is assigned after the component has been added, so it can still be empty
        // here.
        if (onHide) onHide();
    }
};

class MainFlowPhaseTest : public MainFlowTest {
  protected:
    // Reads in the middle of a step: while the board is laid out and while it is cleared. A
    // member, so it outlives the scene's objects that write to it.
    std::vector<std::string> during;
};

TEST_F(MainFlowPhaseTest, EachStepOfALevelShowsTheFlagsOfItsPhase) {
    StartUp();
    WriteLevel(1, RowLevel(21));
    // Called while the board is laid out. It must still return the play panel, or the build would
    // go on without one.
    level->getPlayPanel = [this]() -> Gameplays::Zorvik::IUiPlayPanel* {
        during.push_back("build: " + Reads(*main));
        return play;
    };
    auto* holder = Gameplays::Zorvik::TileAssetController::Instance()->holderTrans;
    ASSERT_NE(holder, nullptr);
    holder->gameObject().AddComponent<ClearProbe>()->onHide = [this] {
        during.push_back("clear: " + Reads(*main));
    };
    auto request = [this] {
        // The index is fixed at 0 because the table wins the level before the replay; the saved
        // progress would then choose a level with no file.
        main->CreateLevelAtPlayPanel(Type::Normal, 0, 0);
        Frames(40);
    };

    struct Step {
        const char* what;
        std::function<void()> act;
        LevelPhase phase;
        const char* reads;
        std::vector<std::string> during;
    };
    // The order of the rows matters: revive needs the loss before it, and replay needs a finished
    // board to clear. That is why replay reads "clear" and then "build", while the first request
    // reads only "build".
    const Step steps[] = {
        {"home", [] {}, LevelPhase::None, "none", {}},
        {"request", request, LevelPhase::Playing, "created playing", {"build: creating"}},
        {"pause", [this] { main->PauseGame(); }, LevelPhase::Paused, "created playing pausing", {}},
        {"resume", [this] { main->ResumeGame(); }, LevelPhase::Playing, "created playing", {}},
        {"lose",
         [this] { controller->LoseGame(LoseReason::NoSpace); },
         LevelPhase::Ending,
         "created ending",
         {}},
        {"a second end is ignored",
         [this] { controller->WinGame(); },
         LevelPhase::Ending,
         "created ending",
         {}},
        {"lose screen", [this] { Seconds(1.5); }, LevelPhase::Ended, "created ended", {}},
        {"revive", [this] { main->Revive(true); }, LevelPhase::Playing, "created playing", {}},
        {"win", [this] { controller->WinGame(); }, LevelPhase::Ending, "created ending", {}},
        {"win screen", [this] { Seconds(3); }, LevelPhase::Ended, "created ended", {}},
        {"replay", request, LevelPhase::Playing, "created playing", {"clear: cleaning", "build: creating"}},
        {"back home",
         [this] {
             ui->SwitchPanel(home, [this] { main->ClearGame(); });
             Frames(2);
         },
         LevelPhase::None,
         "none",
         {"clear: cleaning"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Emptied before each step, so the readings compared below belong to that step alone.
        during.clear();
        step.act();
        EXPECT_EQ(main->Phase(), step.phase);
        EXPECT_EQ(Reads(*main), step.reads);
        EXPECT_EQ(during, step.during);
    }
    EXPECT_EQ(Top(), home);
}

}  // namespace
