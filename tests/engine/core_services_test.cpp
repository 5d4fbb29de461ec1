/*
 * Checks the engine's static services and its event type: seeded random numbers, listeners, stored
 * preferences, asset path checks and link opening. The services keep their state in static calls
 * rather than in an object, so a test first puts them in a known state by seeding, saving or
 * installing its own opener. The preference tests write real files at PlayerPrefs::FilePath() and
 * call Load() to read them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {
class ServicesTest : public WorldTest {};
}  // namespace

TEST(RandomTest, SeededSourceIsReproducibleAndRangesHoldTheirBounds) {
    Random::InitState(99);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(Random::Range(0, 100));
    // Seeding again restarts the same sequence, so the second run has to match the first draw by
    // draw.
    Random::InitState(99);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Random::Range(0, 100), first[static_cast<size_t>(i)]);
    EXPECT_EQ(Random::Range(5, 5), 5);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i)
        seen.insert(Random::Range(0, 3));
    // The upper bound is left out for integers: Range(0, 3) gives 0, 1 or 2. For floats, below,
    // both ends are allowed.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    for (int i = 0; i < 500; ++i) {
        float f = Random::Range(1.f, 2.f);
        EXPECT_GE(f, 1.f);
        EXPECT_LE(f, 2.f);
    }
}

TEST(EventTest, SubscriptionReleasesWithItsOwnerAndRemovalDuringRaiseIsSafe) {
    Event<int> e;
    int sum = 0;
    {
        auto sub = e.Subscribe([&](int v) { sum += v; });
        e.Invoke(2);
    }
    // The subscription ended with the block above, so this 3 is not added and the sum stays 2.
    e.Invoke(3);
    EXPECT_EQ(sum, 2);
    // Declared before the listener because the lambda reads it by reference during the raise,
    // after AddListener has filled it in.
    int id = 0;
    int calls = 0;
    id = e.AddListener([&](int) {
        ++calls;
        e.RemoveListener(id);
    });
    e.Invoke(0);
    e.Invoke(0);
    EXPECT_EQ(calls, 1);
}

TEST_F(ServicesTest, PreferencesSurviveARestart) {
    PlayerPrefs::SetInt("count", 3);
    PlayerPrefs::SetFloat("volume", 0.5f);
    // The embedded quotes have to be escaped in the file and come back unchanged.
    PlayerPrefs::SetString("name", "zorvik \"quoted\"");
    PlayerPrefs::Save();
    PlayerPrefs::Load();  // as a new run would
    EXPECT_EQ(PlayerPrefs::GetInt("count"), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "zorvik \"quoted\"");
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    PlayerPrefs::DeleteKey("count");
    EXPECT_FALSE(PlayerPrefs::HasKey("count"));
}

TEST_F(ServicesTest, InterruptedPreferenceWriteKeepsTheLastGoodFile) {
    PlayerPrefs::SetInt("coins", 10);
    PlayerPrefs::Save();
    // A crash mid-write leaves only a partial temp file beside the real one.
    std::ofstream(PlayerPrefs::FilePath() + ".tmp") << "{\"coins\": {\"t\": \"i\", \"v\": 99";
    // The partial file says 99, so getting 10 shows that the real file was read.
    PlayerPrefs::Load();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 10);
}

TEST_F(ServicesTest, DamagedPreferenceFileIsSetAsideNotFatal) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before Load()
    // reads it.
    std::ofstream(PlayerPrefs::FilePath()) << "not json";
    LogCapture log;
    PlayerPrefs::Load();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_TRUE(log.Contains("damaged"));
    EXPECT_TRUE(Files::Exists(PlayerPrefs::FilePath() + ".damaged"));
}

TEST(ResourcesTest, PathsOutsideTheAssetsFolderAreRefused) {
    // "a/../../b" goes down one folder and up two, ending above the root; the empty path is
    // refused as well.
    for (const char* bad : {"../secret", "/etc/passwd", "a/../../b", ""})
        EXPECT_FALSE(Resources::IsSafeRelative(bad)) << bad;
    for (const char* good : {"Zorvik/levels 1New/Level 1", "ui/coin.png"})
        EXPECT_TRUE(Resources::IsSafeRelative(good));
}

TEST(ApplicationTest, OnlyHttpsAndMailtoLinksOpen) {
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& u) {
        opened.push_back(u);
        return true;
    });
    EXPECT_TRUE(Application::OpenURL("https://example.org/page"));
    EXPECT_TRUE(Application::OpenURL("mailto:dev@example.org?subject=Feedback"));
    EXPECT_FALSE(Application::OpenURL("http://example.org"));
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    // The scheme is allowed here; the shell characters in the rest are what gets it refused.
    EXPECT_FALSE(Application::OpenURL("https://x.org/$(rm -rf ~)"));
    EXPECT_FALSE(Application::OpenURL("javascript:alert(1)"));
    EXPECT_EQ(opened.size(), 2u);
    // The opener holds a reference to the local list, so it must be removed before the test
    // returns.
    Application::SetUrlOpener(nullptr);
}
