#include "audio/AudioObjectBuilder.h"

#include <string>

#include "audio/AudioManager.h"
#include "audio/lightweight/AudioAssetReader.h"
#include "audio/lightweight/AudioLightweightManager.h"
#include "audio/mixer/AudioMixerAsset.h"
#include "audio/mixer/AudioMixerManager.h"
#include "audio/setting/AudioSettingManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/settings/GameSettingManager.h"

namespace MyManager::GameElements::AudioSystem {
namespace {

using GameSetting::GameSettingManager;
using GameSetting::AudioSetting::AudioSettingManager;
using LightweightSystem::AudioAssetReader;
using LightweightSystem::AudioLightweightManager;
using MixerSystem::AudioMixerManager;

template <class T>
T* Make(engine::World& world, const char* name, engine::Transform* parent) {
    return world.CreateGameObject(name, parent)->AddComponent<T>();
}

void LateStartAudioSettings() {
    if (AudioSettingManager* settings = AudioSettingManager::Instance()) settings->LateStart();
}

}  // namespace

std::unique_ptr<DeviceSoundEngine> AudioObjectBuilder::ConnectDevice(engine::AudioDevice& device) {
    MixerSystem::AudioMixerAsset::Build(device.Mixer());
    auto engine = std::make_unique<DeviceSoundEngine>(device);
    SoundEngine::SetCurrent(engine.get());
    return engine;
}

AudioObjects AudioObjectBuilder::BuildPersistent(engine::World& world) {
    AudioObjects o;
    o.audioSettingManager = AudioSettingManager::Instance();
    o.audioMixerManager = AudioMixerManager::Instance();
    o.audioManager = AudioManager::Instance();
    engine::GameObject* root = world.Find(std::string(kApplicationRoot));
    if (!root || !world.IsPersistent(root)) root = world.Find(std::string(kPersistentRoot));
    if (!root || !world.IsPersistent(root)) {
        // Never the application's own root name: its builder would take it for one already built.
        root = world.CreateGameObject(std::string(kPersistentRoot));
        world.DontDestroyOnLoad(root);
    }
    if (!o.audioSettingManager) {
        o.audioSettingManager = Make<AudioSettingManager>(world, "AudioSettingManager", &root->transform());
        GameSettingManager::lateStartAudioSettings = LateStartAudioSettings;
        // Built after the settings were started: nobody else will start the audio settings now.
        if (GameSettingManager* settings = GameSettingManager::Instance();
            settings && settings->IsInitialized())
            o.audioSettingManager->LateStart();
    }
    if (!o.audioMixerManager)
        o.audioMixerManager = Make<AudioMixerManager>(world, "AudioMixerManager", &root->transform());
    // Its own root: it marks its object to survive scene loads itself.
    if (!o.audioManager) o.audioManager = Make<AudioManager>(world, "AudioManager", nullptr);
    return o;
}

AudioLightweightManager* AudioObjectBuilder::BuildSoundLibrary(engine::World& world,
                                                               engine::Transform* parent) {
    if (!parent) parent = &world.CreateGameObject(std::string(kSceneRoot))->transform();
    engine::GameObject* go = world.CreateGameObject("AudioLightweightManager", parent);
    // Fields first, as an editor would have them, then the object comes alive and builds its buses.
    go->SetActive(false);
    auto* library = go->AddComponent<AudioLightweightManager>();
    library->audioBusAsset = AudioAssetReader::LoadBusAsset(std::string(kBusAsset));
    for (std::string_view path : {kMusicSounds, kGameplaySounds, kUiSounds})
        if (auto table = AudioAssetReader::LoadSoundAsset(std::string(path)); table && table->audioSoundInfos)
            library->audioSoundAssets.push_back(table);
    go->SetActive(true);
    // Started now, so no first request (the music) waits for a long decode: long clips decode on a
    // background thread while the scene comes up, short ones at their first play (the null device
    // reads headers only).
    library->LoadAllSoundAssets();
    return library;
}

AudioObjects AudioObjectBuilder::Build(engine::World& world) {
    AudioObjects o = BuildPersistent(world);
    o.audioLightweightManager = BuildSoundLibrary(world);
    return o;
}

}  // namespace MyManager::GameElements::AudioSystem
