/*
 * Plays small image-sequence clips through VideoPlayer with hand-fed time steps and checks the
 * clock, the events, the shown frame and the sound track. Each test writes its clip into a
 * temporary directory, points a player at that directory and moves it with Update; no real clock
 * is involved. The player's callbacks count into an Events object owned by the test. The first
 * Update after Prepare or Play is spent on preparation and adds nothing to the clip's time, so
 * many tests begin with a tiny throwaway step. Devices are passed in as raw pointers and may be
 * null, which leaves the timing to be tested alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/sdl/ImageFile.h"
#include "engine/video/VideoPlayer.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Entry i fills frame i. The four colours differ, so a single pixel is enough to tell which frame
// is on the texture.
const Rgba8 kFrameColours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};

// The temporary stream closes at the end of the statement, so the text is on disk before the
// player looks for it. An existing file is truncated, which lets tests replace a description or
// damage a frame.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

// Four 8x8 frames of plain colours at 4 fps: one second long.
std::string MakeClip(const TempDir& dir, const std::string& json = R"({"fps": 4})") {
    for (int i = 0; i < 4; ++i) {
        // File names count from 1 while the colours count from 0: frame_1.png holds
        // kFrameColours[0].
        const std::string name = "frame_" + std::to_string(i + 1) + ".png";
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(ImageFile::SavePng(Image(8, 8, kFrameColours[i]), dir.File(name)));
    }
    WriteText(dir.File("clip.json"), json);
    // A clip is named by its directory, not by the path of clip.json.
    return dir.Path().string();
}

// The callbacks keep a reference to this object, so it must outlive the player. The tests declare
// it before the player, which makes it the later of the two to be destroyed.
struct Events {
    int prepared = 0;
    int ended = 0;
    std::vector<std::string> errors;
    std::vector<std::string> log;
};

// Wires the callbacks to the counters. A test that needs its own reaction sets that handler again
// afterwards, which replaces the counting one.
std::unique_ptr<VideoPlayer> MakePlayer(Events& events, RenderDevice* render = nullptr,
                                        AudioDevice* audio = nullptr) {
    auto player = std::make_unique<VideoPlayer>(render, audio,
                                                [&events](const std::string& l) { events.log.push_back(l); });
    player->SetOnPrepared([&events] { ++events.prepared; });
    player->SetOnLoopPointReached([&events] { ++events.ended; });
    player->SetOnError([&events](const std::string& e) { events.errors.push_back(e); });
    return player;
}

}  // namespace

TEST(VideoPlayerTiming, PreparesOnTheNextUpdateAndEndsAtItsLength) {
    TempDir dir;
    Events events;
    auto player = MakePlayer(events);
    player->SetClip(MakeClip(dir));
    player->Prepare();
    // Prepare only makes the request; neither the state nor the event changes until the next
    // Update.
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_EQ(events.prepared, 0);
    player->Update(0.016);
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_EQ(events.prepared, 1);
    EXPECT_DOUBLE_EQ(player->Length(), 1.0);
    EXPECT_EQ(player->AudioTrackCount(), 0);
    EXPECT_EQ(player->TargetTexture(), nullptr);  // no render device: time only

    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    // Quarter seconds are exact in binary, so three steps give precisely 0.75 and the fourth lands
    // on the length of 1.0 without rounding.
    for (int i = 0; i < 3; ++i)
        player->Update(0.25);
    EXPECT_DOUBLE_EQ(player->Time(), 0.75);
    EXPECT_EQ(events.ended, 0);
    player->Update(0.25);
    EXPECT_EQ(events.ended, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(player->IsPrepared());
    // Time passing after the end must not raise the event again.
    player->Update(1.0);
    EXPECT_EQ(events.ended, 1);
    EXPECT_EQ(events.prepared, 1);
    EXPECT_TRUE(events.log.empty());

    // Playing an ended clip starts it over.
    player->Play();
    EXPECT_DOUBLE_EQ(player->Time(), 0.0);
    // One step as long as the clip also ends it: 0.0 + 1.0 reaches the length.
    player->Update(1.0);
    EXPECT_EQ(events.ended, 2);
}

TEST(VideoPlayerTiming, PlayWithoutPrepareStartsOnceReady) {
    TempDir dir;
    Events events;
    auto player = MakePlayer(events);
    player->SetClip(MakeClip(dir));
    player->Play();
    EXPECT_FALSE(player->IsPlaying());
    player->Update(0.5);  // preparation takes this update; time starts after it
    EXPECT_EQ(events.prepared, 1);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->Time(), 0.0);
    player->Update(0.5);
    EXPECT_DOUBLE_EQ(player->Time(), 0.5);
}

TEST(VideoPlayerTiming, LoopingRaisesTheEventEachTimeRound) {
    TempDir dir;
    Events events;
    auto player = MakePlayer(events);
    player->SetClip(MakeClip(dir));
    player->SetLooping(true);
    player->Play();
    // Used up by preparation, so the loop below starts from time 0.
    player->Update(0.01);
    // Ten steps of 0.25 make 2.5 s on a clip of 1 s: the end is passed twice and 0.5 s of the
    // third round remains.
    for (int i = 0; i < 10; ++i)
        player->Update(0.25);
    EXPECT_EQ(events.ended, 2);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->Time(), 0.5);
}

TEST(VideoPlayerTiming, SkipEndsAtOnceEvenWhenLooping) {
    TempDir dir;
    Events events;
    auto player = MakePlayer(events);
    player->Skip();  // nothing to skip yet
    player->SetClip(MakeClip(dir));
    player->SetLooping(true);
    // A clip is set but not prepared, so there is still no end to jump to and no event.
    player->Skip();
    EXPECT_EQ(events.ended, 0);
    player->Play();
    player->Update(0.01);
    player->Update(0.3);
    // Skip raises the event inside the call and leaves the time at the full length. Looping does
    // not restart the clip, so the later Update of a whole second changes nothing.
    player->Skip();
    EXPECT_EQ(events.ended, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->Time(), 1.0);
    player->Update(1.0);
    EXPECT_EQ(events.ended, 1);
}

TEST(VideoPlayerTiming, PauseHoldsTimeAndStopForgetsTheClip) {
    TempDir dir;
    Events events;
    auto player = MakePlayer(events);
    player->SetClip(MakeClip(dir));
    player->Play();
    player->Update(0.01);
    player->Update(0.4);
    player->Pause();
    EXPECT_TRUE(player->IsPaused());
    EXPECT_FALSE(player->IsPlaying());
    // Five seconds would be far past the end if the pause did not hold the clock.
    player->Update(5.0);
    EXPECT_DOUBLE_EQ(player->Time(), 0.4);
    player->Play();
    // Play after a pause carries on from 0.4 instead of starting over: 0.4 + 0.1 = 0.5.
    player->Update(0.1);
    EXPECT_DOUBLE_EQ(player->Time(), 0.5);

    // Stop gives up the preparation and the position, but the clip stays set, so a later Play can
    // prepare it again.
    player->Stop();
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->Time(), 0.0);
    player->Update(5.0);
    EXPECT_EQ(events.ended, 0);
    EXPECT_TRUE(player->HasClip());
}

TEST(VideoPlayerTiming, HandlersMayStopThePlayer) {
    TempDir dir;
    Events events;
    auto player = MakePlayer(events);
    // The handlers need a plain pointer: a std::function must be copyable, which a captured
    // unique_ptr would prevent. The player owns the handlers, so the pointer cannot outlive its
    // target there.
    VideoPlayer* raw = player.get();
    player->SetOnPrepared([raw, &events] {
        ++events.prepared;
        // Stop runs in the middle of the player's own Update, with a Play still waiting for
        // preparation. That waiting Play has to be dropped too, or the clip would start right
        // after the handler.
        raw->Stop();
    });
    player->SetClip(MakeClip(dir));
    player->Play();
    player->Update(0.1);
    EXPECT_EQ(events.prepared, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->IsPrepared());

    // An empty handler clears the old one; otherwise the next preparation would be stopped again
    // and the loop handler never reached.
    player->SetOnPrepared({});
    player->SetLooping(true);
    player->SetOnLoopPointReached([raw, &events] {
        ++events.ended;
        raw->Stop();
    });
    player->Play();
    player->Update(0.1);
    // 1.5 s crosses the end once. The handler stops the player there, and the loop must not
    // continue with the remaining 0.5 s.
    player->Update(1.5);
    EXPECT_EQ(events.ended, 1);
    EXPECT_FALSE(player->IsPrepared());
}

TEST(VideoPlayerClips, BadClipsRaiseTheErrorEventAndALogLine) {
    struct Case {
        const char* name;
        const char* json;  // nullptr: no description file at all
    };
    // Each row breaks the description in one way. The two audio rows are about the path itself: a
    // sound file that merely does not exist does not fail a clip played without an audio device.
    const Case cases[] = {
        {"no_description", nullptr},
        {"not_json", "{fps: four"},
        {"not_an_object", "[1, 2]"},
        {"no_fps", R"({"frames": ["frame_1.png"]})"},
        {"zero_fps", R"({"fps": 0})"},
        {"huge_fps", R"({"fps": 100000})"},
        {"fps_text", R"({"fps": "24"})"},
        {"audio_outside", R"({"fps": 4, "audio": "../secret.ogg"})"},
        {"audio_absolute", R"({"fps": 4, "audio": "/etc/passwd"})"},
        {"frame_outside", R"({"fps": 4, "frames": ["../frame_1.png"]})"},
        {"frame_not_text", R"({"fps": 4, "frames": [3]})"},
        {"frames_not_list", R"({"fps": 4, "frames": "frame_1.png"})"},
        {"no_frames", R"({"fps": 4, "frames": []})"},
        {"missing_frame", R"({"fps": 4, "frames": ["nope.png"]})"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // Starts from a good clip with all four frames present, so the fault lies in the
        // description alone.
        MakeClip(dir);
        if (c.json) {
            WriteText(dir.File("clip.json"), c.json);
        } else {
            std::filesystem::remove(dir.File("clip.json"));
        }
        // A render device makes the player read the first frame too.
        auto render = RenderDevice::Create(RenderBackend::Null, 10, 10, "t");
        Events events;
        auto player = MakePlayer(events, render.get());
        player->SetClip(dir.Path().string());
        player->Play();
        player->Update(0.1);
        EXPECT_FALSE(player->IsPrepared()) << c.name;
        EXPECT_FALSE(player->IsPlaying()) << c.name;
        EXPECT_EQ(events.prepared, 0) << c.name;
        EXPECT_EQ(events.errors.size(), 1u) << c.name;
        // Fatal, because the next line reads log[0].
        ASSERT_EQ(events.log.size(), 1u) << c.name;
        // rfind with position 0 can match only at the start, so this asks whether the line begins
        // with the prefix.
        EXPECT_EQ(events.log[0].rfind(VideoPlayer::kLogClipFailed, 0), 0u) << events.log[0];
    }
}

TEST(VideoPlayerClips, FramesAreListedOrFoundInNameOrder) {
    TempDir dir;
    MakeClip(dir);
    std::string error;
    auto clip = VideoClip::Open(dir.Path().string(), error);
    ASSERT_TRUE(clip) << error;
    ASSERT_EQ(clip->FrameCount(), 4);
    EXPECT_EQ(std::filesystem::path(clip->FramePath(0)).filename(), "frame_1.png");
    EXPECT_EQ(std::filesystem::path(clip->FramePath(3)).filename(), "frame_4.png");
    // The index is time times fps, rounded down and held at the last frame: 0.5 * 4 = 2, 0.75 * 4
    // = 3, and 5.0 * 4 = 20 becomes 3.
    EXPECT_EQ(clip->FrameAt(0.0), 0);
    EXPECT_EQ(clip->FrameAt(0.5), 2);
    EXPECT_EQ(clip->FrameAt(0.75), 3);
    EXPECT_EQ(clip->FrameAt(5.0), 3);

    // A frames list replaces the search by name: its order is kept and frames it leaves out are
    // not counted. Two frames at 10 fps last 0.2 s, and 0.1 * 10 gives index 1. The sound file
    // need not exist for Open to succeed.
    WriteText(dir.File("clip.json"),
              R"({"fps": 10, "frames": ["frame_4.png", "frame_1.png"], "audio": "a.ogg"})");
    clip = VideoClip::Open(dir.Path().string(), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->FrameCount(), 2);
    EXPECT_EQ(std::filesystem::path(clip->FramePath(0)).filename(), "frame_4.png");
    EXPECT_DOUBLE_EQ(clip->Length(), 0.2);
    EXPECT_EQ(clip->FrameAt(0.1), 1);
    EXPECT_TRUE(clip->HasAudio());
}

TEST(VideoPlayerRender, TheTextureShowsTheFrameOfTheMoment) {
    TempDir dir;
    auto render = RenderDevice::Create(RenderBackend::Offscreen, 16, 16, "t");
    ASSERT_TRUE(render);
    Events events;
    auto player = MakePlayer(events, render.get());
    player->SetClip(MakeClip(dir));
    player->Play();
    player->Update(0.01);
    ASSERT_NE(player->TargetTexture(), nullptr);
    EXPECT_EQ(player->TargetTexture()->Size(), (PixelSize{8, 8}));

    // Stretches the 8x8 frame over the 16x16 target and reads a pixel near the middle, away from
    // the edges. The texture is fetched anew on each call, so no pointer is kept across an Update.
    auto shown = [&] {
        render->BeginFrame(Color::Black());
        render->DrawTexture(*player->TargetTexture(), {0, 0, 16, 16});
        return render->ReadPixels().At(8, 8);
    };
    EXPECT_EQ(shown(), kFrameColours[0]);
    // 0.3 * 4 = 1.2 shows frame 1; the next step reaches 0.55, and 0.55 * 4 = 2.2 shows frame 2.
    // Skip goes to 1.0, where the index is held at 3.
    player->Update(0.3);
    EXPECT_EQ(shown(), kFrameColours[1]);
    player->Update(0.25);
    EXPECT_EQ(shown(), kFrameColours[2]);
    player->Skip();
    EXPECT_EQ(shown(), kFrameColours[3]);
    player->Stop();
    EXPECT_EQ(player->TargetTexture(), nullptr);
    EXPECT_TRUE(events.log.empty());
}

TEST(VideoPlayerRender, ADamagedFrameKeepsThePreviousOneAndIsLoggedOnce) {
    TempDir dir;
    auto render = RenderDevice::Create(RenderBackend::Offscreen, 8, 8, "t");
    Events events;
    auto player = MakePlayer(events, render.get());
    player->SetClip(MakeClip(dir));
    // Only the second and third frames are damaged. The first stays readable, since a bad first
    // frame would fail the preparation instead.
    WriteText(dir.File("frame_2.png"), "not a png");
    WriteText(dir.File("frame_3.png"), "not a png either");
    player->Play();
    player->Update(0.01);
    player->Update(0.3);
    // Time is now 0.55, so both damaged frames have come up, yet only one line is logged and the
    // texture still has the first colour.
    player->Update(0.25);
    EXPECT_TRUE(player->IsPlaying());
    render->DrawTexture(*player->TargetTexture(), {0, 0, 8, 8});
    EXPECT_EQ(render->ReadPixels().At(4, 4), kFrameColours[0]);
    ASSERT_EQ(events.log.size(), 1u);
    EXPECT_EQ(events.log[0].rfind(VideoPlayer::kLogFrameFailed, 0), 0u) << events.log[0];
    // 0.55 + 0.5 passes the length, so damaged frames do not keep the clip from ending.
    player->Update(0.5);
    EXPECT_EQ(events.ended, 1);
}

TEST(VideoPlayerAudio, TheSoundTrackFollowsThePlayer) {
    TempDir dir;
    MakeClip(dir, R"({"fps": 4, "audio": "sound.ogg"})");
    std::filesystem::copy_file(ZORVIK_TEST_SOURCE_DIR "/engine/data/tone_stereo.ogg", dir.File("sound.ogg"));
    // Declared before the player, which holds a raw pointer to it, so the device is destroyed
    // after the player.
    auto audio = AudioDevice::Create(AudioBackend::Null);
    Events events;
    auto player = MakePlayer(events, nullptr, audio.get());
    player->SetClip(dir.Path().string());
    EXPECT_EQ(player->AudioTrackCount(), 0);  // not known before preparing
    player->Prepare();
    player->Update(0.01);
    EXPECT_EQ(player->AudioTrackCount(), 1);
    EXPECT_TRUE(player->CanSetDirectAudioVolume());
    player->SetDirectAudioVolume(0, 0.25f);
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(0), 0.25f);
    // The clip has one track, number 0. Setting any other is ignored, and reading it gives 0
    // rather than the value just set.
    player->SetDirectAudioVolume(3, 0.5f);
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(3), 0.0f);
    // Volumes are held to at most 1.
    player->SetDirectAudioVolume(0, 4.0f);
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(0), 1.0f);
    player->Play();
    player->Update(0.5);
    audio->Update(0.5);
    player->Stop();
    EXPECT_TRUE(events.log.empty());
}

// The description names a sound that was never written to the directory. Without an audio device
// the track count comes from the description alone, so preparation still succeeds and reports one
// track.
TEST(VideoPlayerAudio, AClipWithAudioKeepsItsTrackCountHeadless) {
    TempDir dir;
    MakeClip(dir, R"({"fps": 4, "audio": "sound.ogg"})");
    Events events;
    auto player = MakePlayer(events);
    player->SetClip(dir.Path().string());
    player->Prepare();
    player->Update(0.01);
    EXPECT_EQ(player->AudioTrackCount(), 1);
}
