/*
 * Plain set of pointers through which callers reach the managers that AppObjectBuilder creates or
 * finds. Forward declarations are enough to pass it around; code that uses a manager must include
 * that manager's own header.
 */
#pragma once

namespace engine {
class GameObject;
}
namespace MyManager::Threading {
class ThreadingManager;
}
namespace MyManager::GameSetting {
class GameSettingDataManager;
class GameSettingManager;
}  // namespace MyManager::GameSetting
namespace MyManager::GameSetting::Graphic {
class GraphicSettingManager;
}
namespace MyManager::GameRemote {
class GameRemoteDataManager;
class GameRemoteManager;
}  // namespace MyManager::GameRemote
namespace MyManager::Networking {
class CheckNetworking;
class CheckRealTime;
class CheckIpInfomation;
}  // namespace MyManager::Networking

namespace MyManager {

// The application-wide managers of the loading scene, all on one persistent object tree.
struct AppObjects {
    // The struct owns nothing: copying or dropping it leaves the objects alone, and the pointers
    // are good only while the root's tree exists.
    engine::GameObject* root = nullptr;
    Threading::ThreadingManager* threadingManager = nullptr;
    GameSetting::GameSettingDataManager* gameSettingDataManager = nullptr;
    GameSetting::GameSettingManager* gameSettingManager = nullptr;
    GameSetting::Graphic::GraphicSettingManager* graphicSettingManager = nullptr;
    GameRemote::GameRemoteDataManager* gameRemoteDataManager = nullptr;
    GameRemote::GameRemoteManager* gameRemoteManager = nullptr;
    // Build gives this check and the two below the same network settings.
    Networking::CheckNetworking* checkNetworking = nullptr;
    Networking::CheckRealTime* checkRealTime = nullptr;
    Networking::CheckIpInfomation* checkIpInfomation = nullptr;
};

}  // namespace MyManager
