#include "scenes/GameScenes.h"

#include "engine/core/World.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"

void GameScenes::Register(engine::World& world) {
    world.RegisterScene(kLoading, BuildLoadingScene);
    world.RegisterScene(kMain, BuildMainScene);
}
