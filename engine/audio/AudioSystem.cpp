/*
 * Ties together a world's audio device, its clips by path and its registered source components.
 * Attach hooks Update into PostLateUpdate, where requested loads are finished, settings are pushed
 * and the device moves on, in that order. Clips are held weakly: one lives as long as its users,
 * and a later request for its path makes a new one.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/host/WorldService.h"

namespace engine {
namespace {
AudioLogSink EngineLog() {
    return [](const std::string& line) { Log::Warning(line); };
}
}  // namespace

AudioSystem* AudioSystem::Current() {
    return WorldService<AudioSystem>::Get();
}

std::shared_ptr<AudioSystem> AudioSystem::Install(World& world, std::unique_ptr<AudioDevice> device) {
    auto system = std::make_shared<AudioSystem>(std::move(device));
    WorldService<AudioSystem>::Install(world, system);
    return system;
}

AudioSystem::AudioSystem() : AudioSystem(AudioDevice::Create(AudioBackend::Null, EngineLog())) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {
    // A null device is replaced here because device() and mixer() dereference device_ without a
    // check.
    if (!device_) device_ = AudioDevice::Create(AudioBackend::Null, EngineLog());
}

AudioSystem::~AudioSystem() {
    // Components may outlive the system; clearing their pointer keeps their destructors from
    // calling Unregister on a dead object.
    for (AudioSourceComponent* s : sources_)
        s->system_ = nullptr;
}

void AudioSystem::Attach(World& world, const std::shared_ptr<AudioSystem>& self) {
    // The hook holds a shared_ptr, so the system lives at least as long as the hook.
    world.AddHook(FramePhase::PostLateUpdate, [self] { self->Update(Time::unscaledDeltaTime()); });
}

void AudioSystem::Update(double unscaledDt) {
    // The list is moved out first, so a RequestLoad made during the loop would land in the emptied
    // loading_ for the next Update and leave this iteration undisturbed.
    auto loading = std::move(loading_);
    loading_.clear();
    for (auto& weak : loading)
        if (auto clip = weak.lock()) clip->FinishLoad(*device_);
    auto sources = sources_;
    for (AudioSourceComponent* s : sources)
        s->PushSettings();
    // Last, so a field changed this frame already applies to the time step taken here.
    device_->Update(unscaledDt);
}

std::shared_ptr<AudioClipAsset> AudioSystem::Clip(const std::string& assetPath, bool preload,
                                                  AudioClipAsset::LoadType type) {
    if (auto it = clips_.find(assetPath); it != clips_.end())
        if (auto live = it->second.lock()) return live;
    auto full = Resources::PathOf(assetPath);
    if (!full) {
        Log::Warning(std::string(AudioClipAsset::kLogUnsafePath) + assetPath);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClipAsset>(std::filesystem::path(assetPath).stem().string(), assetPath,
                                                 type, device_->LoadClip(*full, preload));
    clips_[assetPath] = clip;
    return clip;
}

void AudioSystem::RequestLoad(AudioClipAsset& clip) {
    // Keeps a clip from being queued twice; expired entries lock to null and match nothing.
    for (auto& weak : loading_)
        if (weak.lock().get() == &clip) return;
    auto it = clips_.find(clip.path());
    if (it != clips_.end()) loading_.push_back(it->second);
}

void AudioSystem::Register(AudioSourceComponent* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSourceComponent* source) {
    std::erase(sources_, source);
}

}  // namespace engine
