/*
 * Gives audio tests a complete sound stack inside a test world: device, sound engine, mixer groups
 * and, on request, the facade with its buses and tables. SetUp builds these from the device
 * upwards, and TearDown takes them apart in the opposite order. Tests usually make entries with
 * Sound or Entry, group them with Table, and hand the result to MakeFacade. They then look at the
 * engine's own sources through EngineSource and at mixer levels through Db.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/lightweight/AudioBusAsset.h"
#include "audio/lightweight/AudioLightweightManager.h"
#include "audio/lightweight/AudioSoundAsset.h"
#include "audio/mixer/AudioMixerAsset.h"
#include "audio/output/DeviceSoundClip.h"
#include "audio/output/DeviceSoundEngine.h"
#include "audio/output/DeviceSoundOutput.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

namespace lw = MyManager::GameElements::AudioSystem::LightweightSystem;
namespace as = MyManager::GameElements::AudioSystem;

// A world on the null audio device (stepped every frame, as the game loop does), the game's mixer
// groups, and helpers to build clips of exact length, buses, tables and the facade.
class AudioWorldTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Backend is virtual, so a derived fixture chooses the device here without repeating the
        // rest of the set-up. Log lines are collected instead of printed, so tests can check them.
        device = engine::AudioDevice::Create(Backend(),
                                             [this](const std::string& line) { deviceLog.push_back(line); });
        // Uses unscaled time, so a changed time scale does not speed up or slow down the device.
        world->AddHook(engine::FramePhase::Input,
                       [this] { device->Update(engine::Time::unscaledDeltaTime()); });
        sound = std::make_unique<as::DeviceSoundEngine>(*device);
        // Registers a bare pointer, while the fixture keeps ownership. TearDown must therefore
        // clear it before the engine is destroyed.
        as::SoundEngine::SetCurrent(sound.get());
        as::MixerSystem::AudioMixerAsset::Build(device->Mixer());
    }
    // The base teardown runs while engine and device still exist, for whatever the world still
    // holds of them. The engine goes before the device because it was built on a reference to it.
    void TearDown() override {
        WorldTest::TearDown();
        as::SoundEngine::SetCurrent(nullptr);
        sound.reset();
        device.reset();
    }

    virtual engine::AudioBackend Backend() const { return engine::AudioBackend::Null; }

    // A loaded clip of silence, exactly that long.
    as::SoundClipPtr MakeClip(const std::string& name, double seconds) {
        // At 1000 samples per second on one channel a sample is one millisecond, so 0.25 seconds
        // gives 250 samples. Anything finer than a millisecond is cut off.
        engine::PcmData pcm;
        pcm.channels = 1;
        pcm.sampleRate = 1000;
        pcm.samples.assign(static_cast<size_t>(seconds * 1000), 0);
        return std::make_shared<as::DeviceSoundClip>(*device, device->CreateClip(name, pcm), name);
    }

    static lw::AudioBusInfo Bus(const std::string& name, int maxVoices, int preset = 0,
                                bool canReplace = true) {
        lw::AudioBusInfo bus;
        bus.name = name;
        bus.OnValueChange_Bus();
        // Bus and mixer group share one name, so a test names the group it wants by naming the
        // bus.
        bus.audioMixerGroup = name;
        bus.maxAudioSource = maxVoices;
        bus.preset_AudioSource = preset;
        bus.canReplace = canReplace;
        return bus;
    }

    static lw::AudioSoundInfo Entry(const std::string& name, const std::string& bus, as::SoundClipPtr clip) {
        lw::AudioSoundInfo info;
        info.soundName = name;
        info.OnValueChange_Name();
        info.busName = bus;
        info.OnValueChange_Bus();
        info.audioClip = std::move(clip);
        return info;
    }
    // The sound's name also serves as its clip's name, and the clip is one second of silence
    // unless a length is given.
    lw::AudioSoundInfo Sound(const std::string& name, const std::string& bus, double seconds = 1.0) {
        return Entry(name, bus, MakeClip(name, seconds));
    }

    static std::shared_ptr<lw::AudioSoundAsset> Table(const std::string& name,
                                                      std::vector<lw::AudioSoundInfo> infos) {
        auto asset = std::make_shared<lw::AudioSoundAsset>();
        // This name is the first of the two that AudioSoundIdentify::FromNames takes, and the
        // entry's soundName is the second.
        asset->OnInspectorGUI_Identify(name);
        asset->audioSoundInfos = std::move(infos);
        return asset;
    }

    // Builds the facade the way a scene does: fields first, then the object comes alive.
    lw::AudioLightweightManager* MakeFacade(std::vector<lw::AudioBusInfo> buses,
                                            std::vector<std::shared_ptr<lw::AudioSoundAsset>> tables = {}) {
        engine::GameObject* go = world->CreateGameObject("AudioLightweightManager");
        // Kept inactive while the fields are filled, since a component added to an active object
        // would come alive without its buses and tables.
        go->SetActive(false);
        auto* facade = go->AddComponent<lw::AudioLightweightManager>();
        facade->audioBusAsset = std::make_shared<lw::AudioBusAsset>();
        facade->audioBusAsset->audioBusInfos = std::move(buses);
        facade->audioSoundAssets = std::move(tables);
        go->SetActive(true);
        return facade;
    }

    // The voice must not be null. Casting a reference throws std::bad_cast if the output is not a
    // device output, so a wrong set-up stops the test at once.
    static const engine::AudioSource& EngineSource(const lw::AudioSourceScr* voice) {
        return dynamic_cast<const as::DeviceSoundOutput&>(*voice->Output()).EngineSource();
    }
    float Db(const std::string& parameter) const {
        // Starts at 0, so a parameter that GetFloat leaves untouched reads as 0 dB.
        float db = 0;
        device->Mixer().GetFloat(parameter, db);
        return db;
    }

    // Declared before the device so that it is destroyed after it, as the device's log callback
    // appends to this list.
    std::vector<std::string> deviceLog;
    std::unique_ptr<engine::AudioDevice> device;
    std::unique_ptr<as::DeviceSoundEngine> sound;
};
