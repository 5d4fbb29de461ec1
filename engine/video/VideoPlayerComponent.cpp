/*
 * Ties a VideoPlayer to a component's life: creates it on first need, turns its callbacks into the
 * component's events and steps it from Update with unscaled time. The started event has no
 * counterpart in the player, so it is found here by comparing the playing state between updates.
 */
#include "engine/video/VideoPlayerComponent.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

// Constructor and destructor are defined here because the header only forward-declares
// VideoPlayer, and unique_ptr needs the full type to delete it.
VideoPlayerComponent::VideoPlayerComponent() = default;
VideoPlayerComponent::~VideoPlayerComponent() = default;

// Called by each method that may come first, so SetClip or Play works even before Awake. The
// handlers capture this, which holds because the component owns the player and the player raises
// nothing while being destroyed.
void VideoPlayerComponent::Make() {
    if (player_) return;
    AudioSystem* audio = AudioSystem::Current();
    player_ = std::make_unique<VideoPlayer>(Renderer::CurrentDevice(), audio ? &audio->device() : nullptr,
                                            [](const std::string& line) { Log::Warning(line); });
    player_->SetOnPrepared([this] { prepareCompleted.Invoke(); });
    player_->SetOnError([this](const std::string& why) { errorReceived.Invoke(why); });
    player_->SetOnLoopPointReached([this] { loopPointReached.Invoke(); });
}

void VideoPlayerComponent::Awake() {
    Make();
}

void VideoPlayerComponent::OnEnable() {
    // Applies on each enable, not just the first. Play does nothing if the clip is already running
    // and resumes it if paused.
    if (playOnAwake && !clip_.empty()) Play();
}

void VideoPlayerComponent::SetClip(const std::string& assetFolder) {
    Make();
    auto full = Resources::PathOf(assetFolder);
    // A refused path leaves the previous clip in place and still playing.
    if (!full) {
        Log::Warning(std::string(kLogUnsafeClip) + assetFolder);
        return;
    }
    // clip_ keeps the asset path as given, while the player receives the resolved one.
    clip_ = assetFolder;
    player_->SetClip(*full);
}

void VideoPlayerComponent::Prepare() {
    Make();
    player_->Prepare();
}

void VideoPlayerComponent::Play() {
    Make();
    player_->SetLooping(isLooping);
    player_->Play();
}

void VideoPlayerComponent::Pause() {
    if (player_) player_->Pause();
}

void VideoPlayerComponent::Stop() {
    if (player_) player_->Stop();
    // Without this, Stop and Play between two updates would look like unbroken playback, and
    // started would not be raised again.
    wasPlaying_ = false;
}

void VideoPlayerComponent::Skip() {
    if (player_) player_->Skip();
}

bool VideoPlayerComponent::isPrepared() const {
    return player_ && player_->IsPrepared();
}
bool VideoPlayerComponent::isPlaying() const {
    return player_ && player_->IsPlaying();
}
double VideoPlayerComponent::time() const {
    return player_ ? player_->Time() : 0;
}
double VideoPlayerComponent::length() const {
    return player_ ? player_->Length() : 0;
}
Texture* VideoPlayerComponent::texture() const {
    return player_ ? player_->TargetTexture() : nullptr;
}
int VideoPlayerComponent::audioTrackCount() const {
    return player_ ? player_->AudioTrackCount() : 0;
}
void VideoPlayerComponent::SetDirectAudioVolume(int track, float volume) {
    if (player_) player_->SetDirectAudioVolume(track, volume);
}
float VideoPlayerComponent::GetDirectAudioVolume(int track) const {
    return player_ ? player_->GetDirectAudioVolume(track) : 0;
}

void VideoPlayerComponent::Update() {
    if (!player_) return;
    // isLooping is a plain public field, so it is copied on each update; a change during playback
    // counts from the next one.
    player_->SetLooping(isLooping);
    player_->Update(Time::unscaledDeltaTime());
    bool playing = player_->IsPlaying();
    // Raised on the change from not playing to playing. A loop does not raise it, but resuming
    // does if an update ran during the pause.
    if (playing && !wasPlaying_) started.Invoke();
    wasPlaying_ = playing;
}

}  // namespace engine
