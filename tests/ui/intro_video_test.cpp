/*
 * Plays generated clips through the intro controller and counts how often it offers the skip and
 * reports the stop. SetUp builds a temporary asset folder with its own catalog, points the global
 * resource and content state at it, and creates the controller with a player on a child object.
 * Show then runs one showing from loading to playing with counting listeners attached. The tests
 * advance time around two moments, the skip delay of about five seconds and the end of the clip,
 * and check that each showing stops once and leaves no coroutine running.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/sdl/ImageFile.h"
#include "engine/video/VideoPlayerComponent.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "ui/title/VideoIntroController.h"

namespace {
using GameFlows::Title::Intro::VideoIntroController;
namespace fs = std::filesystem;

// The intro controller over small frame-sequence clips of a test asset folder (headless: the
// player only keeps time), so each clip's length is chosen by the test.
class IntroVideoTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The asset folder is global state, so the old one is kept for TearDown to put back.
        oldAssets = engine::Resources::AssetsDir();
        fs::create_directories(assets.Path() / "data");
        // A clip lasts frames divided by fps: 4 / 2 gives 2 s and 20 / 2 gives 10 s, one on each
        // side of the skip delay.
        MakeClip("short", 2, 4, true);     // 2 s, shorter than the skip delay
        MakeClip("long", 2, 20, true);     // 10 s
        MakeClip("silent", 2, 20, false);  // 10 s, no sound track
        fs::create_directories(assets.Path() / "broken");
        std::ofstream(assets.File("broken/clip.json")) << "{ not json";
        // The last two entries fail in different ways: "broken" has a clip file that does not
        // parse, while "gone" has an address but no folder behind it.
        std::ofstream(assets.File("data/catalog.json")) << R"({"entries": [
            {"address": "Intro/Short", "path": "short"}, {"address": "Intro/Long", "path": "long"},
            {"address": "Intro/Silent", "path": "silent"}, {"address": "Intro/Broken", "path": "broken"},
            {"address": "Intro/Gone", "path": "gone"}]})";
        // The catalog path set below is relative to this folder, so the folder has to be in place
        // before content is initialised.
        engine::Resources::SetAssetsDir(assets.Path().string());
        engine::Content::Reset();
        engine::Content::SetCatalogPath("data/catalog.json");
        auto init = engine::Content::InitializeAsync();
        Frames(2);
        auto* root = world->CreateGameObject("VideoIntroController");
        controller = root->AddComponent<VideoIntroController>();
        world->CreateGameObject("VideoPlayer", &root->transform())
            ->AddComponent<engine::VideoPlayerComponent>();
    }
    void TearDown() override {
        // The world goes first, so the controller and player are destroyed while the content and
        // asset folder they use are still set.
        world.reset();
        engine::Content::Reset();
        engine::Resources::SetAssetsDir(oldAssets);
        WorldTest::TearDown();
    }
    // Frame names start at f100 so that they sort in playing order. The red value i * 10 fits a
    // byte up to i = 25; the longest clip here reaches 190.
    void MakeClip(const std::string& name, int fps, int frames, bool sound) {
        fs::create_directories(assets.Path() / name);
        for (int i = 0; i < frames; ++i)
            engine::ImageFile::SavePng(engine::Image(4, 4, {uint8_t(i * 10), 0, 0, 255}),
                                       assets.File(name + "/f" + std::to_string(100 + i) + ".png"));
        // The closing brace is added at the write below, so the audio entry can be appended first:
        // a clip with sound at 2 fps gives {"fps": 2, "audio": "sound.ogg"}.
        std::string json = R"({"fps": )" + std::to_string(fps);
        if (sound) {
            fs::copy_file(ZORVIK_TEST_SOURCE_DIR "/engine/data/tone_stereo.ogg",
                          assets.File(name + "/sound.ogg"));
            json += R"(, "audio": "sound.ogg")";
        }
        std::ofstream(assets.File(name + "/clip.json")) << json << "}";
    }
    // One showing as the title flow runs it, counting what the controller raises.
    void Show(const std::string& clip, int& skipCount, int& stopCount) {
        // The listeners are added before PlayVideo, so a stop raised as soon as playing begins is
        // still counted. They hold references to the counters, which must outlive them, and the
        // ids are overwritten by the next Show.
        controller->videoIntro_AR = clip;
        controller->LateStart();
        controller->Load();
        skipId = controller->AddOnEnableSkipVideo([&skipCount] { ++skipCount; });
        stopId = controller->AddOnStopVideo([&stopCount] { ++stopCount; });
        controller->PlayVideo();
    }
    void Show(const std::string& clip) { Show(clip, skips, stops); }

    TempDir assets;
    std::string oldAssets;
    VideoIntroController* controller = nullptr;
    int skips = 0;
    int stops = 0;
    int skipId = -1;
    int stopId = -1;
};
}  // namespace

TEST_F(IntroVideoTest, AClipShorterThanTheSkipDelayEndsWithoutSkipAndLeavesNoWait) {
    // The clip ends at 2 s: it still shows at 1.5 s and has stopped by 2.5 s. The later 5 s go
    // past the skip delay, where a leftover wait would raise its skip.
    Show("Intro/Short");
    Seconds(1.5);
    EXPECT_TRUE(controller->IsShowing());
    Seconds(1.0);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(skips, 0);
    EXPECT_EQ(controller->RunningCoroutineCount(), 0) << "no skip wait left behind";
    Seconds(5);
    EXPECT_EQ(skips, 0);
}

// A showing stopped early and a new one started: the first one's wait never offers the skip to
// the second; the second gets its own full delay, and each end is reported once.
TEST_F(IntroVideoTest, EachShowingHasItsOwnSkipDelay) {
    int firstSkips = 0, firstStops = 0;
    Show("Intro/Long", firstSkips, firstStops);
    Seconds(3);
    controller->UnLoad();
    EXPECT_EQ(controller->RunningCoroutineCount(), 0);
    // The first showing's listeners leave with it (as its panel would).
    controller->RemoveOnEnableSkipVideo(skipId);
    controller->RemoveOnStopVideo(stopId);
    Show("Intro/Long");
    // Six seconds have now passed since the first showing began but only three since the second,
    // so a surviving first wait would have fired by here. The next 2.2 s bring the second showing
    // to 5.2 s, past its own delay.
    Seconds(3);
    EXPECT_EQ(skips, 0) << "the first showing's wait ended with it";
    EXPECT_EQ(firstSkips, 0);
    Seconds(2.2);
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(stops, 0);
    // This takes the second showing to 10.2 s, past its 10 s length, so the stop comes from the
    // clip's end and the SkipVideo that follows must add none.
    Seconds(5);
    EXPECT_EQ(stops, 1);
    controller->SkipVideo();
    Seconds(1);
    EXPECT_EQ(stops, 1);
}

TEST_F(IntroVideoTest, ABrokenOrMissingClipStopsAtOnceSoTheTitleGoesOn) {
    for (const char* clip : {"Intro/Broken", "Intro/Gone", ""}) {
        SCOPED_TRACE(clip);
        // One controller serves every round, so the counters are cleared here and the showing is
        // unloaded at the end.
        skips = stops = 0;
        engine::LogCapture log;
        Show(clip);
        Frames(5);
        EXPECT_EQ(stops, 1);
        EXPECT_FALSE(controller->IsShowing());
        EXPECT_EQ(controller->RunningCoroutineCount(), 0);
        if (std::string(clip) == "Intro/Broken") {
            EXPECT_EQ(skips, 1) << "a player error offers the skip at once";
            EXPECT_TRUE(log.Contains(VideoIntroController::kLogPlayerError));
        }
        controller->UnLoad();
    }
}

TEST_F(IntroVideoTest, SkipFadesTheSoundThenStopsAndASilentClipStopsAtOnce) {
    Show("Intro/Silent");
    Seconds(5.2);
    ASSERT_EQ(skips, 1);
    controller->SkipVideo();
    // No time passes between the skip and this check, so the stop has to be raised inside
    // SkipVideo itself.
    EXPECT_EQ(stops, 1) << "nothing to fade";
    controller->UnLoad();

    skips = stops = 0;
    Show("Intro/Long");
    Seconds(5.2);
    // The player is fetched before the skip so that its volume can be read during the fade and its
    // state after the stop.
    engine::VideoPlayerComponent* player = controller->videoPlayer.Get();
    controller->SkipVideo();
    // A second skip during the fade must neither cut it short nor cause another stop.
    controller->SkipVideo();
    // At 0.2 s the volume must be partway down with no stop yet; the stop has to arrive by 0.6 s.
    Seconds(0.2);
    EXPECT_GT(player->GetDirectAudioVolume(0), 0.4f);
    EXPECT_LT(player->GetDirectAudioVolume(0), 0.9f);
    EXPECT_EQ(stops, 0);
    Seconds(0.4);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(player->isPlaying());
    // About 11.8 s have passed since the start, beyond the 10 s at which the clip would have ended
    // by itself.
    Seconds(6);
    EXPECT_EQ(stops, 1) << "the end of the clip after a skip is not a second stop";
}
