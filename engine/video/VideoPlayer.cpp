/*
 * Runs a clip as a small state machine driven by Update. Prepare and Play only set flags. The next
 * Update opens the clip in FinishPrepare, and later ones move time_ on and pick the picture for
 * that time. A frame folder is addressed by index through ShowFrame, while a video file is read
 * forward, one frame ahead, through ShowFileFrameAt. Handlers are called from inside these steps
 * and may stop or restart the player, so state is settled before an event is raised and checked
 * again after it.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/sdl/ImageFile.h"

namespace engine {

VideoPlayer::VideoPlayer(RenderDevice* render, AudioDevice* audio, VideoLogSink log)
    : render_(render), audio_(audio), log_(std::move(log)) {}

VideoPlayer::~VideoPlayer() {
    Release();
}

void VideoPlayer::SetClip(const std::string& folder) {
    Stop();
    folder_ = folder;
}

// Does nothing without a clip or when one is already open, so repeated calls cost nothing.
void VideoPlayer::Prepare() {
    if (!HasClip() || IsPrepared()) return;
    preparing_ = true;
}

void VideoPlayer::Play() {
    // Resuming keeps time_ and the sound position. Start would play the sound from its beginning.
    if (paused_) {
        paused_ = false;
        playing_ = true;
        if (sound_) sound_->UnPause();
        return;
    }
    if (playing_) return;
    if (IsPrepared()) {
        Start();
        return;
    }
    if (!HasClip()) return;
    // Remembered until FinishPrepare has opened the clip, which then calls Start.
    playRequested_ = true;
    Prepare();
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
    if (sound_) sound_->Pause();
}

void VideoPlayer::Stop() {
    Release();
}

// Works while playing, paused or not yet started. The clip stays prepared with time_ at its end,
// so a later Play begins again from the top.
void VideoPlayer::Skip() {
    if (!IsPrepared()) return;
    ReachEnd();
}

void VideoPlayer::SetDirectAudioVolume(int track, float volume) {
    // NaN has to be refused here, because std::clamp would pass it through. The value is kept in
    // volume_ even with no source, and StartSound applies it to the next one.
    if (track != 0 || std::isnan(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (sound_) sound_->SetVolume(volume_);
}

float VideoPlayer::GetDirectAudioVolume(int track) const {
    return track == 0 ? volume_ : 0.0f;
}

void VideoPlayer::Update(double dtSeconds) {
    // The update that opens the clip ends here, so its time step, perhaps a long one, is not
    // counted as playback.
    if (preparing_) {
        FinishPrepare();
        return;
    }
    // Written as a negated comparison so that a NaN step is refused along with zero and negative
    // ones.
    if (!playing_ || !(dtSeconds > 0)) return;
    time_ += dtSeconds;
    const double length = Length();
    if (time_ < length) {
        if (file_)
            ShowFileFrameAt(time_);
        else
            ShowFrame(clip_->FrameAt(time_));
        return;
    }
    if (!looping_) {
        ReachEnd();
        return;
    }
    // The overshoot carries into the next round: with a length of 10, a time of 10.5 becomes 0.5.
    // A step that spans several rounds still raises a single event.
    time_ = length > 0 ? std::fmod(time_, length) : 0.0;
    // A file reads forward only: a loop opens it again.
    if (file_ && !RewindFile()) return;
    if (sound_) sound_->Play();
    if (onLoopPointReached_) onLoopPointReached_();
    // The handler may have stopped the player.
    if (playing_ && clip_) ShowFrame(clip_->FrameAt(time_));
    if (playing_ && file_) ShowFileFrameAt(time_);
}

void VideoPlayer::FinishPrepare() {
    preparing_ = false;
    std::string error;
    bool ok = false;
    if (VideoFile::IsVideoFileName(folder_)) {
        ok = PrepareFile(error);
    } else {
        std::optional<VideoClip> clip = VideoClip::Open(folder_, error);
        std::optional<Image> first;
        // With a render device the first picture must load too, or the whole clip counts as
        // failed. Without one, opening the clip is enough.
        if (clip && render_) {
            first = ImageFile::Load(clip->FramePath(0), &error);
            if (!first) clip.reset();
        }
        if (clip) {
            clip_ = std::move(clip);
            if (first) texture_ = render_->CreateTexture(*first);
            if (audio_ && clip_->HasAudio()) StartSound(audio_->LoadClip(clip_->AudioPath()));
            ok = true;
        }
    }
    if (!ok) {
        // Released before the error is raised, so the handler sees an unprepared player and may
        // set another clip. folder_ survives Release and can still be logged.
        Release();
        if (log_) log_(std::string(kLogClipFailed) + folder_ + ": " + error);
        if (onError_) onError_(error);
        return;
    }
    time_ = 0;
    // The texture already holds frame 0, so ShowFrame(0) has nothing to load.
    shownFrame_ = 0;
    if (onPrepared_) onPrepared_();
    // The handler may have stopped the player, or started it already.
    if (playRequested_ && IsPrepared() && !playing_) Start();
    playRequested_ = false;
}

bool VideoPlayer::PrepareFile(std::string& error) {
    file_ = VideoFile::Open(folder_, error);
    if (!file_) return false;
    fileLength_ = file_->Length();
    // Headless players keep time only: the first frame proves the stream decodes, no more.
    Image first;
    double firstTime = 0;
    if (!file_->ReadFrame(first, firstTime)) {
        error = "no picture could be decoded";
        file_.reset();
        return false;
    }
    // Playback ends by comparing time_ with the length, so a file without a positive one is
    // refused. The negated test catches NaN as well.
    if (!(fileLength_ > 0)) {
        error = "unknown length";
        file_.reset();
        return false;
    }
    if (render_ && render_->Kind() != RenderBackend::Null) {
        texture_ = render_->CreateTexture(first);
        fileFramesEnded_ = !file_->ReadFrame(nextFrame_, nextFrameTime_);
    }
    // A sound track that cannot be decoded is only logged, and the clip then plays silently.
    if (audio_ && file_->HasAudio()) {
        std::string soundError;
        if (std::optional<PcmData> pcm = file_->ReadAudio(soundError))
            StartSound(audio_->CreateClip(folder_, *pcm));
        else if (log_)
            log_(std::string(kLogClipFailed) + folder_ + ": sound: " + soundError);
    }
    return true;
}

// Needs audio_ to be set. The source is only made ready here; Start begins the sound together with
// the clock.
void VideoPlayer::StartSound(std::shared_ptr<AudioClip> clip) {
    soundClip_ = std::move(clip);
    sound_ = audio_->CreateSource();
    sound_->SetClip(soundClip_);
    sound_->SetVolume(volume_);
}

void VideoPlayer::ShowFileFrameAt(double seconds) {
    if (!DrawsFrames()) return;
    bool changed = false;
    Image shown;
    // Reads past every frame already due and uploads just the last. At 25 frames a second, with
    // 0.04 waiting and 0.1 asked for, 0.04 and 0.08 are taken, 0.08 is shown and 0.12 waits. The
    // small tolerance keeps rounding in the summed time from delaying a frame.
    while (!fileFramesEnded_ && nextFrameTime_ <= seconds + 1e-6) {
        std::swap(shown, nextFrame_);
        changed = true;
        fileFramesEnded_ = !file_->ReadFrame(nextFrame_, nextFrameTime_);
    }
    if (changed && !texture_->Update(shown) && !frameErrorReported_) {
        frameErrorReported_ = true;
        if (log_) log_(std::string(kLogFrameFailed) + folder_ + ": wrong size");
    }
}

void VideoPlayer::Start() {
    // True after ReachEnd, which leaves time_ at the length. A freshly prepared clip has time_ 0
    // and its first picture up, so it needs no rewind.
    if (time_ >= Length()) {
        time_ = 0;
        if (file_ && !RewindFile()) return;
        if (clip_) ShowFrame(0);
    }
    playing_ = true;
    paused_ = false;
    if (sound_) sound_->Play();
}

// The event comes last, with time_ at the exact length and the flags cleared, so a handler can
// call Play or SetClip without later lines undoing it.
void VideoPlayer::ReachEnd() {
    time_ = Length();
    playing_ = false;
    paused_ = false;
    if (sound_) sound_->Stop();
    if (clip_) ShowFrame(clip_->FrameCount() - 1);
    if (onLoopPointReached_) onLoopPointReached_();
}

bool VideoPlayer::DrawsFrames() const {
    return render_ && render_->Kind() != RenderBackend::Null && texture_;
}

void VideoPlayer::ShowFrame(int index) {
    if (index == shownFrame_) return;
    shownFrame_ = index;
    if (!DrawsFrames()) return;
    std::string error;
    std::optional<Image> image = ImageFile::Load(clip_->FramePath(index), &error);
    if (image && texture_->Update(*image)) return;
    // One line per clip: a damaged frame keeps the previous one on screen.
    if (frameErrorReported_) return;
    frameErrorReported_ = true;
    if (log_)
        log_(std::string(kLogFrameFailed) + clip_->FramePath(index) + ": " + (image ? "wrong size" : error));
}

// The old reader is replaced only once the new one has delivered a picture. On failure playback
// ends but the player stays prepared. The caller sets time_ itself.
bool VideoPlayer::RewindFile() {
    std::string error;
    std::unique_ptr<VideoFile> again = VideoFile::Open(folder_, error);
    Image first;
    double firstTime = 0;
    if (!again || !again->ReadFrame(first, firstTime)) {
        if (log_) log_(std::string(kLogClipFailed) + folder_ + ": " + error);
        playing_ = false;
        return false;
    }
    file_ = std::move(again);
    if (DrawsFrames()) {
        texture_->Update(first);
        fileFramesEnded_ = !file_->ReadFrame(nextFrame_, nextFrameTime_);
    }
    return true;
}

// Returns to the unprepared state but keeps folder_, volume_, looping_ and the handlers, so the
// same clip can be prepared again.
void VideoPlayer::Release() {
    sound_.reset();
    soundClip_.reset();
    texture_.reset();
    clip_.reset();
    file_.reset();
    fileLength_ = 0;
    nextFrame_ = Image();
    fileFramesEnded_ = true;
    preparing_ = false;
    playRequested_ = false;
    playing_ = false;
    paused_ = false;
    frameErrorReported_ = false;
    time_ = 0;
    // Matches no frame index, so ShowFrame will not take a new clip's frame for one already shown.
    shownFrame_ = -1;
}

}  // namespace engine
