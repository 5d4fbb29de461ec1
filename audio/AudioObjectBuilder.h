#pragma once

#include <memory>
#include <string_view>

#include "audio/AudioObjects.h"
#include "audio/output/DeviceSoundEngine.h"

namespace engine {
class AudioDevice;
class World;
class Transform;
}  // namespace engine

namespace MyManager::GameElements::AudioSystem {

// Creates the audio managers with the values an editor would give them.
class AudioObjectBuilder {
  public:
    static constexpr std::string_view kApplicationRoot = "[Application]";
    static constexpr std::string_view kPersistentRoot = "[Audio]";
    static constexpr std::string_view kSceneRoot = "[Sound Library]";
    static constexpr std::string_view kBusAsset = "data/audio_bus_asset.json";
    static constexpr std::string_view kMusicSounds = "data/audio_sounds_music.json";
    static constexpr std::string_view kGameplaySounds = "data/audio_sounds_gameplay.json";
    static constexpr std::string_view kUiSounds = "data/audio_sounds_ui.json";

    // Puts the sound library on the device: the mixer gets its groups, and the library its engine.
    // Keep the result as long as the device; the device's Update must run every frame.
    static std::unique_ptr<DeviceSoundEngine> ConnectDevice(engine::AudioDevice& device);

    // The managers that outlive scenes: the audio settings (late-started by the settings manager's
    // late start; at once when that has already run), the mixer manager and the audio manager.
    // They go under the application's persistent root when it has been built (call this after the
    // application's objects), else under a persistent root of their own. A second call returns the
    // same managers.
    static AudioObjects BuildPersistent(engine::World& world);
    // The sound library of a scene, with the bus table and the game's sound tables, their clips
    // loading. Under parent, or a root of its own.
    static LightweightSystem::AudioLightweightManager* BuildSoundLibrary(engine::World& world,
                                                                         engine::Transform* parent = nullptr);
    // Both, for the main scene.
    static AudioObjects Build(engine::World& world);
};

}  // namespace MyManager::GameElements::AudioSystem
