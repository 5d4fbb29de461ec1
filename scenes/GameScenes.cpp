/*
 * Puts the three scene builders into the world and watches for the moment the home screen can be
 * used. The loading scene is told at registration which build index follows it, 1 or 2. The
 * watcher is an end-of-frame hook that logs one line and then removes itself.
 */
#include "scenes/GameScenes.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/app/GameLoader.h"
#include "gameplay/main/MainManager.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"
#include "scenes/TitleScene.h"
#include "uiframework/UiManager.h"

void GameScenes::Register(engine::World& world, bool titleFirst) {
    const int next = titleFirst ? kTitleIndex : kMainIndex;
    world.RegisterScene(kLoading, [next](engine::World& w) { BuildLoadingScene(w, next); });
    world.RegisterScene(kMain, BuildMainScene);
    world.RegisterScene(kTitle, BuildTitleScene);
}

void GameScenes::LogWhenHomeReady(engine::World& world) {
    // The hook's id is known only after AddHook returns, so the callback shares this int and reads
    // it on a later call.
    auto hook = std::make_shared<int>(0);
    *hook = world.AddHook(engine::FramePhase::EndOfFrame, [&world, hook] {
        auto* main = GameFlows::Main::MainManager::Instance();
        auto* ui = MyManager::GameUI::UiManager::Instance();
        auto* loader = GameLoader::Instance();
        if (!main || !main->IsInitialized() || !ui || !ui->IsInitialized() || ui->IsBusy() ||
            !ui->GetCurrentActivityPanel() || !loader || loader->IsShown())
            return;
        engine::Log::Info(kLogHomeReady);
        world.RemoveHook(*hook);
    });
}
