/*
 * Plays a clip made of numbered pictures and a clip.json through VideoPlayerComponent, stepping
 * the test world's frames, and records the events in the order they arrive. The same player is
 * then skipped and given unusable clips.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/video/VideoPlayerComponent.h"
#include "ui_test_support.h"

using namespace engine;

namespace {
class VideoComponentTest : public UiWorldTest {};
}  // namespace

TEST_F(VideoComponentTest, PlaysAClipFolderOnTheFrameClockAndRaisesItsEvents) {
    for (int i = 1; i <= 3; ++i)
        WritePicture("video/intro/000" + std::to_string(i) + ".png", Solid(8, 8, {10, 20, 30, 255}));
    // Has to follow the pictures: WritePicture creates the folder, which an ofstream would not.
    // Three frames at 6 per second make the 0.5 seconds checked below.
    std::ofstream(assets + "/video/intro/clip.json")
        << R"({"fps": 6, "frames": ["0001.png", "0002.png", "0003.png"]})";
    auto* player = world->CreateGameObject("Intro")->AddComponent<VideoPlayerComponent>();
    std::vector<std::string> events;
    player->prepareCompleted.AddListener([&] { events.push_back("prepared"); });
    player->started.AddListener([&] { events.push_back("started"); });
    player->loopPointReached.AddListener([&] { events.push_back("end"); });
    player->SetClip("video/intro");
    player->Play();
    Frames(2);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->length(), 0.5);
    Seconds(0.6);
    // The exact list also shows that the end is raised once, although the clock ran on past it.
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "started", "end"}));
    EXPECT_FALSE(player->isPlaying());

    // A skip ends it at once; a bad folder is an error, not a crash.
    events.clear();
    player->Play();
    Frames(2);
    player->Skip();
    // No frame is stepped after Skip, so the event has to come from the call itself.
    EXPECT_EQ(events.back(), "end");
    std::string error;
    player->errorReceived.AddListener([&](const std::string& why) { error = why; });
    LogCapture log;
    player->SetClip("video/none");
    player->Play();
    Frames(2);
    EXPECT_FALSE(error.empty());
    player->SetClip("../outside");
    // A path that climbs out with ".." is reported by SetClip already, without Play or a frame.
    EXPECT_TRUE(log.Contains(VideoPlayerComponent::kLogUnsafeClip));
}
