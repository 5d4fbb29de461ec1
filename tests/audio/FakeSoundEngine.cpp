/*
 * Carries out the fake engine's timing, mixer and clip lookup. Each frame the world's input hook
 * calls Advance on every living output, which counts down a delay, moves the position and ends or
 * wraps the sound. No audio is produced, so the result depends only on frame time, pitch and clip
 * length.
 */
#include "FakeSoundEngine.h"

#include <algorithm>

#include "engine/core/Time.h"

using MyManager::GameElements::AudioSystem::SoundClipPtr;

void FakeSoundEngine::FakeOutput::Start(double delay) {
    auto* clip = dynamic_cast<FakeSoundEngine::FakeClip*>(Clip().get());
    // A refused start leaves the phase and position as they were. A clip that is not streamed must
    // be loaded already, as nothing here waits for it.
    if (!Enabled() || !clip) return;
    if (!clip->streamed && clip->state != SoundClipLoadState::Loaded) return;
    position_ = 0;
    delay_ = std::max(0.0, delay);
    phase_ = delay_ > 0 ? Phase::Waiting : Phase::Playing;
}

void FakeSoundEngine::FakeOutput::Advance(double dt) {
    if (engine_.paused) return;
    if (phase_ == Phase::Waiting) {
        delay_ -= dt;
        if (delay_ > 0) return;
        // Time left over after the delay counts as playing time. With 0.05 seconds to wait and a
        // frame of 0.2, delay_ becomes -0.15 and the sound plays 0.15 seconds in this same frame.
        dt = -delay_;
        delay_ = 0;
        phase_ = Phase::Playing;
    }
    if (phase_ != Phase::Playing) return;
    auto* clip = dynamic_cast<FakeSoundEngine::FakeClip*>(Clip().get());
    if (!clip) {
        Stop();
        return;
    }
    position_ += dt * Pitch();
    if (position_ < clip->Length()) return;
    // Keeps the overshoot, so a one-second loop at 2.3 goes on at 0.3. The length check prevents
    // an endless loop on an empty clip, which stops instead.
    if (Loop() && clip->Length() > 0) {
        while (position_ >= clip->Length())
            position_ -= clip->Length();
        return;
    }
    Stop();
}

bool FakeSoundEngine::FakeMixer::SetFloat(const std::string& parameter, float decibels) {
    // Only exposed parameters can be set, so a misspelt name is reported as false.
    if (!own_.count(parameter)) return false;
    set_[parameter] = decibels;
    return true;
}

bool FakeSoundEngine::FakeMixer::GetFloat(const std::string& parameter, float& decibels) const {
    auto own = own_.find(parameter);
    if (own == own_.end()) return false;
    auto set = set_.find(parameter);
    decibels = set != set_.end() ? set->second : own->second;
    return true;
}

bool FakeSoundEngine::FakeMixer::ClearFloat(const std::string& parameter) {
    if (!own_.count(parameter)) return false;
    // Drops the override alone, so GetFloat falls back to the value given to Expose.
    set_.erase(parameter);
    return true;
}

float FakeSoundEngine::FakeMixer::Db(const std::string& parameter) const {
    float db = 0;
    GetFloat(parameter, db);
    return db;
}

FakeSoundEngine::FakeSoundEngine(engine::World& world) : world_(world) {
    hook_ = world_.AddHook(engine::FramePhase::Input, [this] {
        for (FakeOutput* o : outputs_)
            o->Advance(engine::Time::unscaledDeltaTime());
    });
    SetCurrent(this);
}

FakeSoundEngine::~FakeSoundEngine() {
    // Another engine may have become current since, and that one must stay registered.
    if (Current() == this) SetCurrent(nullptr);
}

std::unique_ptr<FakeSoundEngine::SoundOutput> FakeSoundEngine::CreateOutput() {
    auto out = std::make_unique<FakeOutput>(*this);
    // Keeps a bare pointer for stepping. The caller owns the output, whose destructor takes it off
    // the list.
    outputs_.push_back(out.get());
    return out;
}

SoundClipPtr FakeSoundEngine::Clip(const std::string& assetPath) {
    auto it = clips_.find(assetPath);
    if (it != clips_.end()) return it->second;
    // AddClip stores the new clip, so asking for the same path again returns the same object.
    return AddClip(assetPath, 1.0);
}

std::shared_ptr<FakeSoundEngine::FakeClip> FakeSoundEngine::AddClip(const std::string& path, double length,
                                                                    SoundClipLoadState state) {
    auto clip = std::make_shared<FakeSoundEngine::FakeClip>(path, length);
    clip->state = state;
    // Adding a path again replaces the clip for later lookups, while holders of the earlier one
    // keep it.
    clips_[path] = clip;
    return clip;
}
