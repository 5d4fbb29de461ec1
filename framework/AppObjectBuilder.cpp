/*
 * Creates the tree of application managers once and hands back pointers to its parts. Build first
 * looks for a persistent root with the known name and, if there is one, only gathers its
 * components through Collect. Otherwise it creates the root, then one named child per manager in a
 * fixed order, filling in settings as it goes.
 */
#include "framework/AppObjectBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "framework/networking/CheckIpInfomation.h"
#include "framework/networking/CheckNetworking.h"
#include "framework/networking/CheckRealTime.h"
#include "framework/remote/GameRemoteDataManager.h"
#include "framework/remote/GameRemoteManager.h"
#include "framework/settings/GameSettingDataManager.h"
#include "framework/settings/GameSettingManager.h"
#include "framework/settings/graphic/GraphicSettingManager.h"
#include "framework/threading/ThreadingManager.h"

namespace MyManager {
namespace {
// Creates a child object under the root and puts one component of type T on it. The returned
// pointer belongs to the world's object, not to the caller.
template <class T>
T* Child(engine::World& world, engine::GameObject* root, const char* name) {
    return world.CreateGameObject(name, &root->transform())->AddComponent<T>();
}

// Looks components up by type, not by child name, so renaming a child does no harm, but a second
// component of the same type under the root would make the result ambiguous. No setting is
// written, so values changed since the first build are kept. A manager added to AppObjects needs a
// line here as well as in Build.
AppObjects Collect(engine::GameObject* root) {
    AppObjects objects;
    objects.root = root;
    objects.threadingManager = root->GetComponentInChildren<Threading::ThreadingManager>(true);
    objects.gameSettingDataManager = root->GetComponentInChildren<GameSetting::GameSettingDataManager>(true);
    objects.gameSettingManager = root->GetComponentInChildren<GameSetting::GameSettingManager>(true);
    objects.graphicSettingManager =
        root->GetComponentInChildren<GameSetting::Graphic::GraphicSettingManager>(true);
    objects.gameRemoteDataManager = root->GetComponentInChildren<GameRemote::GameRemoteDataManager>(true);
    objects.gameRemoteManager = root->GetComponentInChildren<GameRemote::GameRemoteManager>(true);
    objects.checkNetworking = root->GetComponentInChildren<Networking::CheckNetworking>(true);
    objects.checkRealTime = root->GetComponentInChildren<Networking::CheckRealTime>(true);
    objects.checkIpInfomation = root->GetComponentInChildren<Networking::CheckIpInfomation>(true);
    return objects;
}
}  // namespace

AppObjects AppObjectBuilder::Build(engine::World& world) {
    // The name alone is not enough: an object called the same that would go away with its scene is
    // not taken for the root, and a new tree is built.
    if (engine::GameObject* existing = world.Find(kRootName); existing && world.IsPersistent(existing))
        return Collect(existing);

    engine::GameObject* root = world.CreateGameObject(kRootName);
    // This mark is also what lets a later Build recognise the root.
    world.DontDestroyOnLoad(root);
    AppObjects o;
    o.root = root;
    // The queue first, so the main thread is known before anything else starts.
    o.threadingManager = Child<Threading::ThreadingManager>(world, root, "ThreadingManager");
    o.gameSettingDataManager =
        Child<GameSetting::GameSettingDataManager>(world, root, "GameSettingDataManager");
    o.gameSettingManager = Child<GameSetting::GameSettingManager>(world, root, "GameSettingManager");
    o.graphicSettingManager =
        Child<GameSetting::Graphic::GraphicSettingManager>(world, root, "GraphicSettingManager");
    // The desktop honours all three engine levels, so the quality control picks one directly.
    o.graphicSettingManager->usedBasicSetting = false;
    o.gameRemoteDataManager = Child<GameRemote::GameRemoteDataManager>(world, root, "GameRemoteDataManager");
    o.gameRemoteManager = Child<GameRemote::GameRemoteManager>(world, root, "GameRemoteManager");
    // Assigned once the component has been added, so nothing it does while being added can rely on
    // this text. If the asset cannot be loaded, a warning is logged, txtAdConfig keeps its initial
    // value and the build goes on.
    if (auto text = engine::Resources::LoadText(kAdConfigAsset))
        o.gameRemoteDataManager->txtAdConfig = *text;
    else
        engine::Log::Warning(std::string(kNoAdConfig) + kAdConfigAsset);

    // Loaded once for the three checks below, so they all begin with the same settings.
    const Networking::NetworkSettings settings = Networking::NetworkSettings::Load();
    o.checkNetworking = Child<Networking::CheckNetworking>(world, root, "CheckNetworking");
    o.checkNetworking->settings = settings;
    o.checkRealTime = Child<Networking::CheckRealTime>(world, root, "CheckRealTime");
    o.checkRealTime->settings = settings;
    o.checkIpInfomation = Child<Networking::CheckIpInfomation>(world, root, "CheckIpInfomation");
    o.checkIpInfomation->settings = settings;
    return o;
}

}  // namespace MyManager
