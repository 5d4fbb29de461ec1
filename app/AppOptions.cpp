#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

std::optional<int> AppOptions::Parse(int argc, char** argv, AppOptions& out) {
    CLI::App cli{"Zorvik - a 3D tile-matching puzzle game"};
    cli.add_flag("--headless", out.headless, "Run with no window and no sound device");
    cli.add_flag("--offline", out.offline, "Send no network request at all");
    cli.add_flag("--title", out.title, "Open the title scene (intro video, terms, sign-in) before the game");
    cli.add_option("--data-dir", out.dataDir, "Folder for saves, preferences and logs");
    cli.add_option("--assets-dir", out.assetsDir, "Folder of the game's assets");
    cli.add_option("--frames", out.frames, "Run this many frames and exit")->check(CLI::NonNegativeNumber);
    uint64_t seed = 0;
    auto* seedOpt = cli.add_option("--seed", seed, "Seed of the random source");
    cli.add_option("--screenshot", out.screenshot, "Write the last frame to this PNG (with --frames)");
    std::string intent;
    auto* intentOpt = cli.add_option("--opened-from-notification", intent,
                                     "Start as if a notification with this intent data was tapped");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e, std::cout, std::cerr);
    }
    if (seedOpt->count() > 0) out.seed = seed;
    if (intentOpt->count() > 0) out.notificationIntent = intent;
    if (const char* v = std::getenv("ZORVIK_OFFLINE"); v && std::string(v) == "1") out.offline = true;
    return std::nullopt;
}
