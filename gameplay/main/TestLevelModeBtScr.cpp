/*
 * Keeps one saved number as the choice of level set and mirrors it in the button's label and the
 * controller's level total. Start and each click both go through Apply, so the two agree with the
 * saved value.
 */
#include "gameplay/main/TestLevelModeBtScr.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "gameplay/controller/GameplayController.h"

namespace GameFlows::Main {
namespace {
using Gameplays::Zorvik::GameplayController;

bool NewSet() {
    // Nothing saved counts as new; a saved number other than 1 means old.
    return engine::PlayerPrefs::GetInt(GameplayController::kLevelModeKey, 1) == 1;
}
}  // namespace

std::string TestLevelModeBtScr::LabelText() {
    return std::string("Level ") + (NewSet() ? "New" : "Old");
}

void TestLevelModeBtScr::Apply() {
    if (levelModeTMP) levelModeTMP->SetText(LabelText());
    if (GameplayController* controller = GameplayController::Instance())
        controller->TotalLevel(NewSet() ? kTotalLevelNew : kTotalLevelOld);
}

void TestLevelModeBtScr::Start() {
    Apply();
}

void TestLevelModeBtScr::OnClick_LevelModeBt() {
    engine::PlayerPrefs::SetInt(GameplayController::kLevelModeKey, NewSet() ? 0 : 1);
    Apply();
}

}  // namespace GameFlows::Main
