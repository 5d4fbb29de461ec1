/*
 * Creates the persistent services tree once and returns pointers to its components. A later call
 * finds the persistent root and collects the same pointers from it. The first build also installs
 * the tracker's bridge and asks for the install id.
 */
#include "services/ServicesObjectBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "platform/sdk/SdkPump.h"
#include "services/adjust/AdjustManager.h"
#include "services/analytics/InstallId.h"
#include "services/analytics/Tracker.h"
#include "services/analytics/TrackerController.h"
#include "services/facebook/FacebookManager.h"

namespace MyManager {
namespace {
template <class T>
T* Child(engine::World& world, engine::GameObject* root, const char* name) {
    return world.CreateGameObject(name, &root->transform())->AddComponent<T>();
}

// Gathers by search what Build fills in directly. A service added to Build needs a line here too,
// or the second call returns null for it.
ServicesObjects Collect(engine::GameObject* root) {
    ServicesObjects objects;
    objects.root = root;
    objects.trackerController = root->GetComponentInChildren<::Analytics::TrackerController>(true);
    objects.facebookManager = root->GetComponentInChildren<Plugin::Face::FacebookManager>(true);
    objects.adjustManager = root->GetComponentInChildren<Plugin::MAdjust::AdjustManager>(true);
    objects.sdkPump = root->GetComponentInChildren<platform::sdk::SdkPump>(true);
    return objects;
}
}  // namespace

ServicesObjects ServicesObjectBuilder::Build(engine::World& world) {
    // The root must also be persistent, since another object could carry the same name.
    if (engine::GameObject* existing = world.Find(kRootName); existing && world.IsPersistent(existing))
        return Collect(existing);

    engine::GameObject* root = world.CreateGameObject(kRootName);
    // Marked persistent before the children are added, so the tree they join already outlives the
    // scene.
    world.DontDestroyOnLoad(root);
    ServicesObjects o;
    o.root = root;
    o.trackerController = Child<::Analytics::TrackerController>(world, root, "TrackerController");
    o.facebookManager = Child<Plugin::Face::FacebookManager>(world, root, "FacebookManager");
    // Set here on the first build only; a later call leaves the flag as it finds it.
    o.facebookManager->isEnable = true;
    o.adjustManager = Child<Plugin::MAdjust::AdjustManager>(world, root, "AdjustManager");
    o.sdkPump = Child<platform::sdk::SdkPump>(world, root, "SdkPump");
    ::Analytics::Tracker::InstallFrameworkBridge();
    // Known before the first event of a fresh install, not only from the main scene's user id on.
    ::Analytics::InstallId::Get();
    return o;
}

}  // namespace MyManager
