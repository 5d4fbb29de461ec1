#pragma once

#include <functional>
#include <string>

namespace engine {
class Camera;
class World;
}  // namespace engine

class AddSlot;

namespace MyManager::GameElements::EffectSystem {
class EffectManager;
}

namespace Gameplays::Zorvik {

class GameplayController;
class GameplayFeedback;
class GameplayLevelController;
class IUiPlayPanel;
class TileAssetController;

// The gameplay part of the main scene, as its editor would have laid it out: the board camera,
// the tile assets with the board, tray holder and slot markers, the effect pools, the gameplay
// controller with its level controller and the feedback that follows the level's events, and
// the add-slot button. The main-scene builder calls it and hands the camera to the main flow.
class GameplayObjectsBuilder {
  public:
    struct Options {
        std::string tileAssetsPath = "data/tile_assets.json";
        std::string effectTemplatesPath = "data/effect_templates.json";
        // Icon theme applied at once (its index in the theme list); -1 applies none.
        int iconTheme = 0;
        // The play screen, asked at every level creation; none means no screen.
        std::function<IUiPlayPanel*()> playPanel;
        // Whether the main flow is playing; without it the level's counters never run.
        std::function<bool()> isPlaying;
    };
    struct Objects {
        engine::Camera* camera = nullptr;
        TileAssetController* tileAssets = nullptr;
        MyManager::GameElements::EffectSystem::EffectManager* effects = nullptr;
        GameplayController* controller = nullptr;
        GameplayLevelController* levelController = nullptr;
        GameplayFeedback* feedback = nullptr;
        ::AddSlot* addSlot = nullptr;
    };

    static Objects Build(engine::World& world, const Options& options);
    static Objects Build(engine::World& world) { return Build(world, Options{}); }
};

}  // namespace Gameplays::Zorvik
