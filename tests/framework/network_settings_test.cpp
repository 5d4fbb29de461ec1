/*
 * Loads the network settings with and without an override file in the data folder and checks which
 * values win. Shipped values come first, the file replaces those it names, and an entry that
 * cannot be used is logged and passed over. A file that cannot be read or parsed as a whole
 * changes nothing.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "framework/networking/NetworkSettings.h"
#include "support/TestWorld.h"

using MyManager::Networking::NetworkSettings;

namespace {
class NetworkSettingsTest : public WorldTest {};
}  // namespace

TEST_F(NetworkSettingsTest, ShippedValuesUseHttpsForEverySecret) {
    NetworkSettings s = NetworkSettings::Load();
    EXPECT_FALSE(s.allowInsecureLoopback);
    EXPECT_EQ(s.hosts.size(), 8u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the address begins with this prefix.
    EXPECT_EQ(s.host_URL.rfind("https://", 0), 0u);
    EXPECT_EQ(s.ipstack_URL.rfind("https://", 0), 0u);
    EXPECT_EQ(s.ipinfo_URL.rfind("https://", 0), 0u);
    EXPECT_EQ(s.ipstack_Token, "4c1f0a9b7e2d58c36b0f1e9d2a7c4b80");
    EXPECT_EQ(s.ipinfo_Token, "3b7e6f2d4c8a0f");
    EXPECT_NE(s.ipstack_URL.find("{0}"), std::string::npos);
}

TEST_F(NetworkSettingsTest, AFileInTheDataFolderOverridesAndBadValuesAreSkipped) {
    ASSERT_TRUE(engine::Files::WriteAtomic(
        dataDir + "/" + NetworkSettings::kOverrideFile,
        R"({"hosts":["127.0.0.1","8.8.8.8; reboot","example.com",7],"ipinfo_Token":"abc","probePort":70000})"));
    engine::LogCapture log;
    NetworkSettings s = NetworkSettings::Load();
    // One of four entries survives. The one with trailing text, the host name and the number are
    // each logged as bad, which gives the count of 3 below.
    EXPECT_EQ(s.hosts, std::vector<std::string>{"127.0.0.1"});
    EXPECT_EQ(s.ipinfo_Token, "abc");
    // 70000 is above the highest port, 65535, so the shipped 53 stays.
    EXPECT_EQ(s.probePort, 53);
    EXPECT_EQ(s.host_URL.rfind("https://", 0), 0u);
    EXPECT_EQ(log.Count(NetworkSettings::kBadHost), 3);

    NetworkSettings kept = s;
    // The text is not a JSON object, so `Apply` must leave the earlier override as it was and not
    // fall back to the shipped values.
    kept.Apply("[not an object]", "test");
    EXPECT_EQ(kept.ipinfo_Token, "abc");
    EXPECT_TRUE(log.Contains(NetworkSettings::kBadFile));
}

TEST_F(NetworkSettingsTest, AnOverrideThatIsNotAFileOrNestsWithoutEndLeavesTheShippedValues) {
    const std::string local = dataDir + "/" + NetworkSettings::kOverrideFile;
    // Loaded before any override exists, to have something to compare with.
    const NetworkSettings shipped = NetworkSettings::Load();
    // Opening a pipe without a writer can block, and the zero device never ends, so the loader
    // must not simply open and read whatever it finds. The third kind is an ordinary file with
    // 100000 unclosed levels.
    for (const char* kind : {"fifo", "devzero", "deep"}) {
        SCOPED_TRACE(kind);
        // The previous kind has to go first, because creating a pipe or a link fails if the name
        // is taken. For the link, only the link itself is removed.
        std::filesystem::remove(local);
        if (std::string(kind) == "fifo")
            ASSERT_EQ(::mkfifo(local.c_str(), 0644), 0);
        else if (std::string(kind) == "devzero")
            std::filesystem::create_symlink("/dev/zero", local);
        else
            ASSERT_TRUE(engine::Files::WriteAtomic(local, "{\"hosts\":" + std::string(100000, '[') + "}"));
        engine::LogCapture log;
        NetworkSettings s = NetworkSettings::Load();
        EXPECT_EQ(s.hosts, shipped.hosts);
        EXPECT_TRUE(log.Contains(NetworkSettings::kBadFile));
    }
}
