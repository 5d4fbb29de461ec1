#pragma once

namespace engine {
class World;
class GameObject;
}  // namespace engine
namespace Analytics {
class TrackerController;
}
namespace MyManager::Plugin::Face {
class FacebookManager;
}
namespace MyManager::Plugin::MAdjust {
class AdjustManager;
}
namespace platform::sdk {
class SdkPump;
}

namespace MyManager {

// The analytics objects of the first scene, on one tree that survives scene loads.
struct ServicesObjects {
    engine::GameObject* root = nullptr;
    ::Analytics::TrackerController* trackerController = nullptr;
    Plugin::Face::FacebookManager* facebookManager = nullptr;
    Plugin::MAdjust::AdjustManager* adjustManager = nullptr;
    platform::sdk::SdkPump* sdkPump = nullptr;
};

// Builds the tracker controller, the social and attribution managers (late-started later by the
// application start-up, in its plug-in order) and the SDK pump, and routes the framework's user
// properties to the tracker. A second call returns the same tree.
class ServicesObjectBuilder {
  public:
    static ServicesObjects Build(engine::World& world);

    static constexpr const char* kRootName = "[Services]";
};

}  // namespace MyManager
