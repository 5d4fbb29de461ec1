#pragma once

namespace engine {
class World;
}

// The game's two scenes, registered in build order: 0 "Loading", 1 "Main".
class GameScenes {
  public:
    static constexpr const char* kLoading = "Loading";
    static constexpr const char* kMain = "Main";
    static constexpr int kLoadingIndex = 0;
    static constexpr int kMainIndex = 1;

    static void Register(engine::World& world);
};
