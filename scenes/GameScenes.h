#pragma once

namespace engine {
class World;
}

// The game's scenes, registered in build order: 0 "Loading", 1 "Main", 2 "Title".
class GameScenes {
  public:
    static constexpr const char* kLoading = "Loading";
    static constexpr const char* kMain = "Main";
    static constexpr int kLoadingIndex = 0;
    static constexpr int kMainIndex = 1;
    static constexpr const char* kTitle = "Title";
    static constexpr int kTitleIndex = 2;

    // titleFirst: the loading scene goes on to the title scene instead of the main scene.
    static void Register(engine::World& world, bool titleFirst = false);

    // Written once, when the home screen first takes taps: the loader has gone and no screen
    // change is running (start-up timing reads it off the log).
    static constexpr const char* kLogHomeReady = "Home screen ready";
    static void LogWhenHomeReady(engine::World& world);
};
