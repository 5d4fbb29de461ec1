/*
 * Runs the game offline against a loopback server that would answer a remote config request, then
 * judges the run by the request count and the JSON files it left.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

#ifdef ZORVIK_HAVE_HTTPLIB
namespace {
// A missing, empty or malformed file gives a discarded value instead of an exception, so the
// is_object checks in the test fail cleanly.
nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return nlohmann::json::parse(s.str(), nullptr, false);
}
}  // namespace

// The game as a player starts it offline, with a remote endpoint configured: nothing is asked,
// the reminders are scheduled and the defaults serve.
TEST(CloudRunTest, AnOfflineRunAsksNothingAndSchedulesTheReminders) {
    LoopbackServer server;
    // Atomic because the handler counts on a server thread while the test reads it here.
    std::atomic<int> hits{0};
    server.server().Get("/remote", [&](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.set_content(R"({"Theme_UnlockLevel":"12"})", "application/json");
    });
    TempDir dir;
    {
        // The stream closes at the end of this block, so the settings are on disk before the game
        // starts.
        std::ofstream settings(dir.File("cloud_settings.json"));
        settings << nlohmann::json{
            {"remoteConfigUrl", server.Url("/remote")},
            {"allowInsecureLoopback",
             true}}.dump();
    }
    ASSERT_EQ(RunGame({"--headless", "--offline", "--data-dir", dir.Path().string(), "--frames", "400",
                       "--opened-from-notification", "daily"}),
              0);
    EXPECT_EQ(hits, 0);
    const auto schedule = ReadJson(dir.File("notifications.json"));
    ASSERT_TRUE(schedule.is_object());
    EXPECT_FALSE(schedule["scheduled"].empty());
    const auto prefs = ReadJson(dir.File("prefs.json"));
    ASSERT_TRUE(prefs.is_object());
    // The server would have answered 12, so 6 shows that the default was kept.
    EXPECT_EQ(prefs["Theme_UnlockLevel"]["v"], 6);
    EXPECT_FALSE(std::filesystem::exists(dir.File("auth.json"))) << "nobody signed in";
}
#endif
