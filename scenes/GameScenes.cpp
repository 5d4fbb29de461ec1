#include "scenes/GameScenes.h"

#include "engine/core/World.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"
#include "scenes/TitleScene.h"

void GameScenes::Register(engine::World& world, bool titleFirst) {
    const int next = titleFirst ? kTitleIndex : kMainIndex;
    world.RegisterScene(kLoading, [next](engine::World& w) { BuildLoadingScene(w, next); });
    world.RegisterScene(kMain, BuildMainScene);
    world.RegisterScene(kTitle, BuildTitleScene);
}
