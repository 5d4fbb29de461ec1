#pragma once

#include <memory>
#include <string>
#include <vector>

#include "FakeSoundEngine.h"
#include "audio/lightweight/AudioBusAsset.h"
#include "audio/lightweight/AudioLightweightManager.h"
#include "audio/lightweight/AudioSoundAsset.h"
#include "support/TestWorld.h"

namespace lw = MyManager::GameElements::AudioSystem::LightweightSystem;

// A world with a fake sound engine and helpers to build buses, tables and the facade.
class AudioWorldTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        sound = std::make_unique<FakeSoundEngine>(*world);
        for (const char* p :
             {"Master_Volume", "BGM_Volume", "Ambient_Volume", "SFX_Volume", "UI_Volume", "Voice_Volume"})
            sound->mixer.Expose(p);
    }
    void TearDown() override {
        WorldTest::TearDown();
        sound.reset();
    }

    static lw::AudioBusInfo Bus(const std::string& name, int maxVoices, int preset = 0,
                                bool canReplace = true) {
        lw::AudioBusInfo bus;
        bus.name = name;
        bus.OnValueChange_Bus();
        bus.audioMixerGroup = name;
        bus.maxAudioSource = maxVoices;
        bus.preset_AudioSource = preset;
        bus.canReplace = canReplace;
        return bus;
    }

    // An entry of one clip; the clip is made on the fake engine with the given length.
    lw::AudioSoundInfo Sound(const std::string& name, const std::string& bus, double seconds = 1.0) {
        lw::AudioSoundInfo info;
        info.soundName = name;
        info.OnValueChange_Name();
        info.busName = bus;
        info.OnValueChange_Bus();
        info.audioClip = sound->AddClip("sounds/" + name + ".ogg", seconds);
        return info;
    }

    static std::shared_ptr<lw::AudioSoundAsset> Table(const std::string& name,
                                                      std::vector<lw::AudioSoundInfo> infos) {
        auto asset = std::make_shared<lw::AudioSoundAsset>();
        asset->OnInspectorGUI_Identify(name);
        asset->audioSoundInfos = std::move(infos);
        return asset;
    }

    // Builds the facade the way a scene does: fields first, then the object comes alive.
    lw::AudioLightweightManager* MakeFacade(std::vector<lw::AudioBusInfo> buses,
                                            std::vector<std::shared_ptr<lw::AudioSoundAsset>> tables = {}) {
        engine::GameObject* go = world->CreateGameObject("AudioLightweightManager");
        go->SetActive(false);
        auto* facade = go->AddComponent<lw::AudioLightweightManager>();
        facade->audioBusAsset = std::make_shared<lw::AudioBusAsset>();
        facade->audioBusAsset->audioBusInfos = std::move(buses);
        facade->audioSoundAssets = std::move(tables);
        go->SetActive(true);
        return facade;
    }

    FakeSoundEngine::FakeOutput* OutputOf(const lw::AudioSourceScr* voice) {
        return dynamic_cast<FakeSoundEngine::FakeOutput*>(
            const_cast<MyManager::GameElements::AudioSystem::SoundOutput*>(voice->Output()));
    }

    std::unique_ptr<FakeSoundEngine> sound;
};
