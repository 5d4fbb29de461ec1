#pragma once

#include "framework/AppObjects.h"

namespace engine {
class World;
}

namespace MyManager {

// Builds the managers that later scenes need (main-thread queue, settings and remote data, the
// connectivity, time and IP checks) as children of one root that survives scene loads, with the
// values an editor would set. Called from the loading scene; a second call returns the same tree.
class AppObjectBuilder {
  public:
    static AppObjects Build(engine::World& world);

    static constexpr const char* kRootName = "[Application]";
    static constexpr const char* kAdConfigAsset = "data/remote_ad_config.json";
    static constexpr const char* kNoAdConfig = "Built-in ad config not found: ";
};

}  // namespace MyManager
