#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GameLoader;

namespace GameFlows::Load {

// The loading scene's only logic: shows the loading screen over the load of the main scene and
// starts the application's start-up if nothing has yet.
class LoadManager : public engine::Component {
  public:
    static constexpr int kMainSceneIndex = 1;
    static constexpr const char* kLogNoLoader =
        "LoadManager: no loading screen, loading the main scene at once";

    engine::Ref<GameLoader> gameLoader;
    // The scene loaded behind the loading screen: the main scene, or the title scene first.
    int sceneIndex = kMainSceneIndex;

    void Start() override;
};

}  // namespace GameFlows::Load
