/*
 * Runs the intro video with coroutines around a single player. LateStart connects the player's
 * events, Load fetches the clip and prepares it, and PlayVideo waits for both before it plays and
 * later offers the skip. The clip's end, a player error and a skip all finish in StopVideo, which
 * raises the stop event. Load has to come before PlayVideo, since a showing without a clip handle
 * ends at once.
 */
#include "ui/title/VideoIntroController.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace GameFlows::Title::Intro {

void VideoIntroController::LateStart() {
    if (!videoPlayer) videoPlayer = gameObject().GetComponentInChildren<engine::VideoPlayerComponent>(true);
    engine::VideoPlayerComponent* player = videoPlayer.Get();
    if (!player) {
        engine::Log::Warning(kLogNoPlayer);
    } else if (!preparedSubscription_.Active()) {
        // Connected once: the title flow calls this before every showing.
        preparedSubscription_ = player->prepareCompleted.Subscribe([this] { VideoPlayer_OnPrepared(); });
        errorSubscription_ =
            player->errorReceived.Subscribe([this](const std::string& why) { VideoPlayer_OnError(why); });
        endSubscription_ = player->loopPointReached.Subscribe([this] { VideoPlayer_OnLoopPointReached(); });
    }
    // Reached without a player as well; a showing then ends in TPlayVideo instead of waiting for a
    // picture.
    SetInitialized(true);
}

void VideoIntroController::Load() {
    // Neither load is awaited here; TPlayVideo does its own waiting on the video handle.
    TLoadRenderTexture().Detach();
    TLoadVideo().Detach();
}

engine::Task<void> VideoIntroController::TLoadRenderTexture() {
    if (videoIntroRenderTexture_AR.empty()) co_return;
    engine::Ref<VideoIntroController> self(this);
    std::shared_ptr<engine::ContentHandle> handle =
        engine::Content::LoadAssetAsync(videoIntroRenderTexture_AR);
    textureHandle_ = handle;
    co_await handle->Wait();
    // The player draws into a texture of its own; the entry is only kept loaded for its life.
    if (!self || handle->Status() != engine::ContentStatus::Succeeded)
        engine::Log::Warning(std::string(kLogClipLoadFailed) + videoIntroRenderTexture_AR);
}

engine::Task<void> VideoIntroController::TLoadVideo() {
    if (videoIntro_AR.empty()) co_return;
    engine::Ref<VideoIntroController> self(this);
    std::shared_ptr<engine::ContentHandle> handle = engine::Content::LoadAssetAsync(videoIntro_AR);
    // Stored before the wait, so a showing started meanwhile can wait on the same handle.
    videoHandle_ = handle;
    co_await handle->Wait();
    // A different handle means the clip was unloaded or loaded again during the wait, so this
    // result is out of date.
    if (!self || videoHandle_ != handle) co_return;
    if (handle->Status() != engine::ContentStatus::Succeeded || !handle->Result()) {
        engine::Log::Warning(std::string(kLogClipLoadFailed) + videoIntro_AR + ": " +
                             handle->OperationException());
        co_return;
    }
    if (engine::VideoPlayerComponent* player = videoPlayer.Get()) {
        // Cleared before Prepare, so that an error reported for the new clip is not wiped out
        // afterwards.
        clipFailed_ = false;
        player->SetClip(handle->Result()->path);
        player->Prepare();
    }
}

void VideoIntroController::PlayVideo() {
    // A showing already under way is replaced: its routines stop, but no stop event is raised for
    // it.
    CancelRoutines();
    showing_ = true;
    const int showing = ++showingId_;
    const int id = StartCoroutine(TPlayVideo(showing));
    // A showing that ended at once has already cleared it.
    if (showing_ && showingId_ == showing) playRoutine_ = id;
}

// Waits in turn for the asset, for the player to be prepared, for playback to run and for the skip
// delay. The routine clears its own id before each StopVideo, because CancelRoutines would
// otherwise stop the very routine that is calling it.
engine::Task<void> VideoIntroController::TPlayVideo(int showing) {
    std::shared_ptr<engine::ContentHandle> handle = videoHandle_;
    if (videoIntro_AR.empty() || !handle) {
        playRoutine_ = -1;
        StopVideo();
        co_return;
    }
    co_await handle->Wait();
    engine::VideoPlayerComponent* player = videoPlayer.Get();
    if (handle->Status() != engine::ContentStatus::Succeeded || !player) {
        playRoutine_ = -1;
        StopVideo();
        co_return;
    }
    engine::Ref<engine::VideoPlayerComponent> playerRef(player);
    // A lost player and a failed clip also end the wait; otherwise the routine could stay in it
    // for good.
    std::function<bool()> prepared = [this, playerRef] {
        return !playerRef || playerRef->isPrepared() || clipFailed_;
    };
    co_await engine::WaitUntil(prepared);
    if (!playerRef) co_return;
    if (clipFailed_) {
        playRoutine_ = -1;
        StopVideo();
        co_return;
    }
    playerRef->Play();
    // A skip in an earlier showing leaves the tracks faded down, so they are put back to full
    // volume.
    for (int track = 0; track < playerRef->audioTrackCount(); ++track)
        playerRef->SetDirectAudioVolume(track, 1.0f);
    // The skip delay is counted from the moment playback is seen running, not from the call to
    // Play.
    std::function<bool()> playing = [playerRef] { return !playerRef || playerRef->isPlaying(); };
    co_await engine::WaitUntil(playing);
    co_await engine::WaitSeconds(enableSkipTime);
    playRoutine_ = -1;
    if (showing == showingId_ && showing_) EnableSkipVideo();
}

void VideoIntroController::EnableSkipVideo() {
    onEnableSkipVideo.Raise();
}

void VideoIntroController::SkipVideo() {
    // A skip still fading is not started again; ids from 0 up count as running.
    if (!showing_ || skipRoutine_ >= 0) return;
    const int showing = showingId_;
    const int id = StartCoroutine(TSkipVideo(showing));
    // Without a sound fade the routine can finish inside StartCoroutine, and storing its id then
    // would leave a dead one behind.
    if (showing_ && showingId_ == showing) skipRoutine_ = id;
}

engine::Task<void> VideoIntroController::TSkipVideo(int showing) {
    engine::VideoPlayerComponent* player = videoPlayer.Get();
    // When the sound can't be faded the showing stops right away. The test on fadeDuration also
    // protects the division in the loop.
    if (player && player->canSetDirectAudioVolume() && player->audioTrackCount() > 0 && fadeDuration > 0) {
        engine::Ref<engine::VideoPlayerComponent> playerRef(player);
        float t = fadeDuration;
        while (t > 0) {
            co_await engine::NextFrame();
            if (!playerRef) co_return;
            // Real time, independent of the game's time scale. With a fade of 0.5 seconds and a
            // frame of 0.1, t falls to 0.4 and the volume to 0.8; when the last frame takes t
            // below 0, the volume is held at 0.
            t -= engine::Time::unscaledDeltaTime();
            for (int track = 0; track < playerRef->audioTrackCount(); ++track)
                playerRef->SetDirectAudioVolume(track, std::max(0.0f, t / fadeDuration));
        }
    }
    skipRoutine_ = -1;
    if (showing == showingId_) StopVideo();
}

void VideoIntroController::StopVideo() {
    CancelRoutines();
    if (engine::VideoPlayerComponent* player = videoPlayer.Get()) player->Stop();
    // Cleared before the event, so a handler that starts a new showing does not have its flag
    // overwritten.
    showing_ = false;
    onStopVideo.Raise();
}

void VideoIntroController::CancelRoutines() {
    // Cleared before stopping: a routine may be the caller.
    const int play = std::exchange(playRoutine_, -1);
    const int skip = std::exchange(skipRoutine_, -1);
    if (play >= 0) StopCoroutine(play);
    if (skip >= 0) StopCoroutine(skip);
}

void VideoIntroController::UnLoad() {
    // Ends a showing silently: unlike StopVideo, no stop event is raised. The player is stopped
    // before its clip is let go.
    CancelRoutines();
    showing_ = false;
    if (engine::VideoPlayerComponent* player = videoPlayer.Get()) player->Stop();
    UnLoadRenderTexture();
    UnLoadVideo();
}

void VideoIntroController::UnLoadRenderTexture() {
    if (videoIntroRenderTexture_AR.empty() || !textureHandle_) return;
    if (textureHandle_->IsDone()) engine::Content::Release(textureHandle_);
    textureHandle_.reset();
}

void VideoIntroController::UnLoadVideo() {
    if (videoIntro_AR.empty() || !videoHandle_) return;
    if (videoHandle_->IsDone()) engine::Content::Release(videoHandle_);
    // Also tells a TLoadVideo still waiting that its result is no longer wanted.
    videoHandle_.reset();
}

void VideoIntroController::VideoPlayer_OnPrepared() {
    onVideoPrepareCompleted.Raise();
}

void VideoIntroController::VideoPlayer_OnError(const std::string& message) {
    engine::Log::Warning(std::string(kLogPlayerError) + message);
    clipFailed_ = true;
    // Raised before the stop, so in a running showing the stop event comes second and the skip
    // button ends up hidden.
    EnableSkipVideo();
    // A broken file ends the showing at once, so the title goes on.
    if (showing_) StopVideo();
}

void VideoIntroController::VideoPlayer_OnLoopPointReached() {
    if (showing_) StopVideo();
}

void VideoIntroController::OnDestroy() {
    CancelRoutines();
    // The player's callbacks capture a raw this, so they must be disconnected before the object
    // goes away.
    preparedSubscription_.Release();
    errorSubscription_.Release();
    endSubscription_.Release();
    onVideoPrepareCompleted.Clear();
    onEnableSkipVideo.Clear();
    onStopVideo.Clear();
    SingletonAbstract<VideoIntroController>::OnDestroy();
}

}  // namespace GameFlows::Title::Intro
