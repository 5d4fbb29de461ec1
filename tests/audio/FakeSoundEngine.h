/*
 * Stands in for the real sound engine so that tests can control clips, outputs and mixer without a
 * device. Constructing it makes it the current engine and ties it to a world, whose frames then
 * drive the outputs. Outputs belong to whoever created them, and the engine only tracks them to
 * step them. Clips are shared, so a test can keep one and change its state while the code under
 * test uses it.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/output/SoundEngine.h"
#include "engine/core/World.h"

// A sound engine that keeps time and state only, stepped by the world's frames: clips have a
// length and a load state tests can set, sources play, wait on delays, pause and end.
class FakeSoundEngine : public MyManager::GameElements::AudioSystem::SoundEngine {
  public:
    using SoundClip = MyManager::GameElements::AudioSystem::SoundClip;
    using SoundClipLoadState = MyManager::GameElements::AudioSystem::SoundClipLoadState;
    using SoundOutput = MyManager::GameElements::AudioSystem::SoundOutput;
    using SoundMixer = MyManager::GameElements::AudioSystem::SoundMixer;
    using SoundOutputConfiguration = MyManager::GameElements::AudioSystem::SoundOutputConfiguration;

    class FakeClip : public SoundClip {
      public:
        FakeClip(std::string name, double length) : name_(std::move(name)), length_(length) {}
        const std::string& Name() const override { return name_; }
        SoundClipLoadState LoadState() const override { return state; }
        bool IsStreamed() const override { return streamed; }
        // Counts every request, even for a clip already loaded. With asyncLoad set, the clip stays
        // Loading until the test changes state itself.
        void LoadAudioData() override {
            ++loadRequests;
            state = asyncLoad ? SoundClipLoadState::Loading : SoundClipLoadState::Loaded;
        }
        void UnloadAudioData() override { state = SoundClipLoadState::Unloaded; }
        double Length() const { return length_; }

        // Clips start out loaded, so a test that does not care about loading can play them
        // straight away.
        SoundClipLoadState state = SoundClipLoadState::Loaded;
        // A streamed clip may start in any load state, as Start checks the state of the others
        // only.
        bool streamed = false;
        bool asyncLoad = false;  // a load request leaves the clip Loading until a test finishes it
        int loadRequests = 0;

      private:
        std::string name_;
        double length_;
    };

    class FakeOutput : public SoundOutput {
      public:
        explicit FakeOutput(FakeSoundEngine& engine) : engine_(engine) {}
        // Takes itself off the engine's list so that the next frame does not step a destroyed
        // output. The engine must therefore outlive its outputs.
        ~FakeOutput() override { std::erase(engine_.outputs_, this); }
        void Play() override { Start(0); }
        void PlayDelayed(double seconds) override { Start(seconds); }
        void Pause() override {
            // Delay and position are left alone, so UnPause can carry on from the same point. A
            // stopped output stays stopped.
            if (phase_ == Phase::Playing || phase_ == Phase::Waiting) phase_ = Phase::Paused;
        }
        void UnPause() override {
            // Any delay still left shows that the pause fell in the wait. Paused with 0.3 seconds
            // to go, the output waits those 0.3 seconds before it plays.
            if (phase_ == Phase::Paused) phase_ = delay_ > 0 ? Phase::Waiting : Phase::Playing;
        }
        void Stop() override {
            // A leftover delay does no harm, because Start sets it afresh and UnPause acts on a
            // paused output only.
            phase_ = Phase::Stopped;
            position_ = 0;
        }
        // A start that is still waiting on its delay counts as playing. IsWaiting tells the two
        // apart.
        bool IsPlaying() const override { return phase_ == Phase::Playing || phase_ == Phase::Waiting; }
        bool IsWaiting() const { return phase_ == Phase::Waiting; }
        bool IsPausedHere() const { return phase_ == Phase::Paused; }
        double Position() const { return position_; }
        void Advance(double dt);

      private:
        // Paused covers both a halted wait and a halted sound, with delay_ keeping the difference.
        enum class Phase { Stopped, Waiting, Playing, Paused };
        void Start(double delay);
        FakeSoundEngine& engine_;
        Phase phase_ = Phase::Stopped;
        double delay_ = 0;
        double position_ = 0;
    };

    // Keeps a parameter's own level apart from the level set over it, so clearing restores the
    // first without having to remember it elsewhere.
    class FakeMixer : public SoundMixer {
      public:
        bool SetFloat(const std::string& parameter, float decibels) override;
        bool GetFloat(const std::string& parameter, float& decibels) const override;
        bool ClearFloat(const std::string& parameter) override;
        // Exposes a parameter; its own setting is what ClearFloat goes back to.
        void Expose(const std::string& parameter, float ownDb = 0) { own_[parameter] = ownDb; }
        float Db(const std::string& parameter) const;

      private:
        // Also serves as the list of exposed parameters: a name absent here is refused by
        // SetFloat, GetFloat and ClearFloat.
        std::map<std::string, float> own_;
        // Holds overrides only, and these win over own_ when a level is read.
        std::map<std::string, float> set_;
    };

    explicit FakeSoundEngine(engine::World& world);
    ~FakeSoundEngine() override;

    std::unique_ptr<SoundOutput> CreateOutput() override;
    // Known clips come from AddClip; any other path gives a one-second clip.
    MyManager::GameElements::AudioSystem::SoundClipPtr Clip(const std::string& assetPath) override;
    SoundMixer& Mixer() override { return mixer; }
    bool IsPaused() const override { return paused; }
    SoundOutputConfiguration Configuration() const override { return configuration; }
    // Only records the request for tests to check. Outputs and clips keep their state.
    void Reset(const SoundOutputConfiguration& c) override {
        configuration = c;
        ++resets;
    }

    std::shared_ptr<FakeSoundEngine::FakeClip> AddClip(const std::string& path, double length,
                                                       SoundClipLoadState state = SoundClipLoadState::Loaded);

    FakeMixer mixer;
    // Set by tests. While true, Advance returns at once, so every output stands still but keeps
    // its phase and IsPlaying does not change.
    bool paused = false;
    SoundOutputConfiguration configuration;
    int resets = 0;

  private:
    friend class FakeOutput;
    engine::World& world_;
    int hook_ = 0;
    // Keyed by asset path, and keeps each clip alive for later lookups.
    std::map<std::string, std::shared_ptr<FakeSoundEngine::FakeClip>> clips_;
    // Not owned. CreateOutput adds to it and the output's destructor removes from it.
    std::vector<FakeOutput*> outputs_;
};
