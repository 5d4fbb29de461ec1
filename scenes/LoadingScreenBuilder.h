#pragma once

namespace engine {
class World;
}
class GameLoader;

// The loading screen as its editor would lay it out: on its own canvas above everything, a
// background layer, and a foreground layer with the logo, a tip, the progress bar and the
// percentage.
class LoadingScreenBuilder {
  public:
    static constexpr int kSortingOrder = 1000;

    static GameLoader* Build(engine::World& world);
};
