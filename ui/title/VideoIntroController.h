#pragma once

#include <memory>
#include <string>

#include "engine/content/ContentHandle.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/video/VideoPlayerComponent.h"
#include "framework/core/SingletonAbstract.h"
#include "ui/title/OneShotEvent.h"

namespace GameFlows::Title::Intro {

// Loads the intro clip from the content catalogue, plays it with its sound, offers the skip
// after a few seconds (at once when the video fails), fades the sound on skip and reports the
// end of each showing once.
class VideoIntroController : public SingletonAbstract<VideoIntroController> {
  public:
    static constexpr const char* kLogPlayerError = "VideoIntroController: video error: ";
    static constexpr const char* kLogNoPlayer = "VideoIntroController: no video player";
    static constexpr const char* kLogClipLoadFailed = "VideoIntroController: clip load failed: ";

    // Catalogue addresses, set by the scene builder. The player draws into a texture of its own,
    // so the render texture reference is usually left empty.
    std::string videoIntro_AR;
    std::string videoIntroRenderTexture_AR;
    int enableSkipTime = 5;
    float fadeDuration = 0.5f;
    engine::Ref<engine::VideoPlayerComponent> videoPlayer;

    float FadeDuration() const { return fadeDuration; }

    int AddOnVideoPrepareCompleted(OneShotEvent::Handler h) {
        return onVideoPrepareCompleted.Add(std::move(h));
    }
    void RemoveOnVideoPrepareCompleted(int id) { onVideoPrepareCompleted.Remove(id); }
    int AddOnEnableSkipVideo(OneShotEvent::Handler h) { return onEnableSkipVideo.Add(std::move(h)); }
    void RemoveOnEnableSkipVideo(int id) { onEnableSkipVideo.Remove(id); }
    int AddOnStopVideo(OneShotEvent::Handler h) { return onStopVideo.Add(std::move(h)); }
    void RemoveOnStopVideo(int id) { onStopVideo.Remove(id); }

    void LateStart() override;
    void Load();
    void UnLoad();
    void UnLoadVideo();
    void UnLoadRenderTexture();
    engine::Task<void> TLoadVideo();
    engine::Task<void> TLoadRenderTexture();
    void PlayVideo();
    void SkipVideo();

    // A showing is under way: from PlayVideo to its stop.
    bool IsShowing() const { return showing_; }
    void OnDestroy() override;

  protected:
    void LateAwake() override {}

  private:
    engine::Task<void> TPlayVideo(int showing);
    engine::Task<void> TSkipVideo(int showing);
    void EnableSkipVideo();
    void StopVideo();
    void CancelRoutines();
    void VideoPlayer_OnPrepared();
    void VideoPlayer_OnError(const std::string& message);
    void VideoPlayer_OnLoopPointReached();

    OneShotEvent onVideoPrepareCompleted;
    OneShotEvent onEnableSkipVideo;
    OneShotEvent onStopVideo;
    engine::Subscription preparedSubscription_;
    engine::Subscription errorSubscription_;
    engine::Subscription endSubscription_;
    std::shared_ptr<engine::ContentHandle> videoHandle_;
    std::shared_ptr<engine::ContentHandle> textureHandle_;
    // Every showing has its number; routines of an earlier one never act on a later one.
    int showingId_ = 0;
    bool showing_ = false;
    // The player could not open the clip (it may fail before the showing starts).
    bool clipFailed_ = false;
    int playRoutine_ = -1;
    int skipRoutine_ = -1;
};

}  // namespace GameFlows::Title::Intro
