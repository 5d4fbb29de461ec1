#pragma once

namespace engine {
class World;
}

// The loading scene: the persistent application, services, audio and plug-in managers, the
// application manager, the loading screen and the starter that loads the main scene.
void BuildLoadingScene(engine::World& world);
// The same, going on to the scene of that build index (the main or the title scene).
void BuildLoadingScene(engine::World& world, int nextSceneIndex);
