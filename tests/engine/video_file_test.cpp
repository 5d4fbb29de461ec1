/*
 * Runs the intro video through both layers: VideoFile, which opens and decodes it, and
 * VideoPlayer, which plays it against time passed to Update. Nothing here waits for a real clock,
 * so the tests choose the steps and can place themselves just before or after the end. The player
 * is tried with neither device, with a null audio device and with an offscreen renderer, and
 * unusable files go through both layers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/render/RenderDevice.h"
#include "engine/video/VideoFile.h"
#include "engine/video/VideoPlayer.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

const std::string kIntro = std::string(ZORVIK_ASSETS_DIR) + "/video/intro.mp4";

// Collects what a player reports. Counters, not flags, so that an event raised twice shows up.
struct Seen {
    int prepared = 0;
    int ended = 0;
    std::vector<std::string> errors;
    std::vector<std::string> log;
};

std::unique_ptr<VideoPlayer> Player(Seen& seen, RenderDevice* render = nullptr,
                                    AudioDevice* audio = nullptr) {
    // The callbacks keep a reference to seen, so it has to outlive the player. The tests declare
    // it first, which makes it the last to be destroyed.
    auto player = std::make_unique<VideoPlayer>(render, audio,
                                                [&seen](const std::string& l) { seen.log.push_back(l); });
    player->SetOnPrepared([&seen] { ++seen.prepared; });
    player->SetOnLoopPointReached([&seen] { ++seen.ended; });
    player->SetOnError([&seen](const std::string& e) { seen.errors.push_back(e); });
    return player;
}

}  // namespace

// The shipped intro, decoded with no window: its size, rate, length and every frame in order.
TEST(IntroVideoFile, TheShippedIntroDecodesWholeAtItsSize) {
    std::string error;
    auto file = VideoFile::Open(kIntro, error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->Width(), 360);
    EXPECT_EQ(file->Height(), 640);
    EXPECT_DOUBLE_EQ(file->Fps(), 24.0);
    EXPECT_NEAR(file->Length(), 6.0, 0.05);
    EXPECT_LT(std::filesystem::file_size(kIntro), 400u * 1024u);

    Image frame;
    // Starts below zero so that a first frame at time 0 still counts as later than the one before.
    double seconds = -1, last = -1;
    int frames = 0;
    Image first, middle;
    while (file->ReadFrame(frame, seconds)) {
        EXPECT_GT(seconds, last);
        last = seconds;
        if (frames == 0) first = frame;
        // Halfway through: 72 / 24 = 3 seconds in.
        if (frames == 72) middle = frame;
        ++frames;
    }
    // 6 seconds x 24 frames. A dropped or repeated picture would change the count even if the
    // times still rose.
    EXPECT_EQ(frames, 144);
    EXPECT_EQ(frame.Width(), 360);
    EXPECT_NE(first, middle);  // it moves

    ASSERT_TRUE(file->HasAudio());
    // Read after the pictures have run out, so the sound must not depend on how far the frames
    // have been read.
    std::optional<PcmData> sound = file->ReadAudio(error);
    ASSERT_TRUE(sound) << error;
    EXPECT_EQ(sound->channels, 2);
    EXPECT_NEAR(sound->Length(), 6.0, 0.1);
}

// Missing, empty, garbage and picture-less files: refused with a reason, never a crash.
TEST(IntroVideoFile, UnusableFilesAreRefusedWithAReason) {
    TempDir dir;
    std::ofstream(dir.File("empty.mp4")).flush();
    std::ofstream(dir.File("garbage.mp4")) << std::string(4096, 'x');
    // A sound file under a video container's name: it has content that can be decoded but no
    // picture.
    std::filesystem::copy_file(ZORVIK_TEST_SOURCE_DIR "/engine/data/tone_stereo.ogg", dir.File("sound.mkv"));
    // The intro cut short: the header survives, the pictures do not.
    {
        std::ifstream in(kIntro, std::ios::binary);
        std::string head(2000, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        std::ofstream(dir.File("cut.mp4"), std::ios::binary) << head;
    }
    // cut.mp4 is left out here because its header is intact. It is tried below, where the player
    // also needs a picture.
    for (const char* name : {"missing.mp4", "empty.mp4", "garbage.mp4", "sound.mkv"}) {
        std::string error;
        EXPECT_FALSE(VideoFile::Open(dir.File(name), error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    for (const char* name : {"missing.mp4", "garbage.mp4", "cut.mp4"}) {
        // A fresh record and player for each file, so the counts of exactly one belong to that
        // file alone.
        Seen seen;
        auto player = Player(seen);
        player->SetClip(dir.File(name));
        player->Play();
        player->Update(0.016);
        EXPECT_FALSE(player->IsPrepared()) << name;
        EXPECT_FALSE(player->IsPlaying()) << name;
        EXPECT_EQ(seen.errors.size(), 1u) << name;
        ASSERT_EQ(seen.log.size(), 1u) << name;
        // rfind with position 0 matches only at the start, so this asks whether the line begins
        // with the known prefix; the rest may vary.
        EXPECT_EQ(seen.log[0].rfind(VideoPlayer::kLogClipFailed, 0), 0u) << seen.log[0];
    }
}

// Headless: the file's length is kept on the injected clock, with its sound track, and no texture.
TEST(IntroVideoFile, AHeadlessPlayerKeepsTheFilesTime) {
    // Declared before the player, which holds a plain pointer to it, and so destroyed after it.
    auto audio = AudioDevice::Create(AudioBackend::Null);
    Seen seen;
    auto player = Player(seen, nullptr, audio.get());
    player->SetClip(kIntro);
    player->Play();
    player->Update(1.0 / 60);
    ASSERT_TRUE(player->IsPrepared()) << (seen.errors.empty() ? "" : seen.errors[0]);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->TargetTexture(), nullptr);
    EXPECT_EQ(player->AudioTrackCount(), 1);
    EXPECT_NEAR(player->Length(), 6.0, 0.05);
    // With the update above this makes 301 / 60, about 5.02 seconds: close to the end, but not
    // there.
    for (int i = 0; i < 5 * 60; ++i)
        player->Update(1.0 / 60);
    EXPECT_EQ(seen.ended, 0);
    // Brings the total to 362 / 60, about 6.03 seconds, just past the end, which must have been
    // reported once.
    for (int i = 0; i < 61; ++i)
        player->Update(1.0 / 60);
    EXPECT_EQ(seen.ended, 1);
    EXPECT_TRUE(seen.log.empty());
}

// With a renderer the texture follows the clock: a second in, the picture has changed.
TEST(IntroVideoFile, TheTextureMovesWithTime) {
    auto render = RenderDevice::Create(RenderBackend::Offscreen, 360, 640, "t");
    ASSERT_TRUE(render);
    Seen seen;
    auto player = Player(seen, render.get());
    player->SetClip(kIntro);
    player->Play();
    player->Update(0.01);
    ASSERT_NE(player->TargetTexture(), nullptr);
    EXPECT_EQ(player->TargetTexture()->Size(), (PixelSize{360, 640}));
    // Clears to black and asks for the texture again on each call, so two results differ only if
    // the player's picture does. The target has the video's own size, so nothing is scaled.
    auto shown = [&] {
        render->BeginFrame(Color::Black());
        render->DrawTexture(*player->TargetTexture(), {0, 0, 360, 640});
        return render->ReadPixels();
    };
    const Image atStart = shown();
    for (int i = 0; i < 30; ++i)
        player->Update(0.1);
    EXPECT_NE(shown(), atStart);
    // One step far beyond the end has to finish the clip just as small ones do, with a single
    // event.
    player->Update(10);
    EXPECT_EQ(seen.ended, 1);
    EXPECT_TRUE(seen.log.empty());
}
