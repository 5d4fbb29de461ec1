/*
 * Starts the scene load behind the loading screen, holding that screen open until MainManager's
 * start-up allows it to complete; without a loader the scene is loaded directly.
 */
#include "gameplay/main/LoadManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/app/GameLoader.h"
#include "framework/app/GameManager.h"

namespace GameFlows::Load {

void LoadManager::Start() {
    gameLoader = GameLoader::Instance();
    if (gameLoader) {
        // Held back before the load begins.
        gameLoader->CanCompleted(false);
        gameLoader->LoadSingleScene_Legacy(sceneIndex);
    } else {
        engine::Log::Warning(kLogNoLoader);
        gameObject().world().LoadSceneAsync(sceneIndex);
    }
    if (!GameManager::CallLoad()) GameManager::TStart().Detach();
}

}  // namespace GameFlows::Load
