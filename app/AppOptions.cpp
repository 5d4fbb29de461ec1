/*
 * Turns the command line into an AppOptions, then lets one environment variable add to it. CLI11
 * writes flags and text straight into the caller's object, while the numbers go through local
 * strings and WholeNumber first. An empty result means the run goes on; a value is the exit code
 * main returns at once, by which time the object may be partly filled.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>

namespace {
constexpr int kUsageError = 2;

// Digits only: a sign or anything else is refused rather than wrapped round.
template <class T>
std::optional<T> WholeNumber(const std::string& text) {
    // from_chars would take a leading minus for an int, so -5 is turned away here.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // 12a stops short of the end and 2147483648 overflows an int, so both are refused.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> Refuse(const std::string& message) {
    std::cerr << "zorvik: " << message << "\n";
    return kUsageError;
}
}  // namespace

std::optional<int> AppOptions::Parse(int argc, char** argv, AppOptions& out) {
    CLI::App cli{"Zorvik - a 3D tile-matching puzzle game"};
    cli.add_flag("--headless", out.headless, "Run with no window and no sound device");
    cli.add_flag("--offline", out.offline, "Send no network request at all");
    cli.add_flag("--title", out.title, "Open the title scene (intro video, terms, sign-in) before the game");
    auto* dataOpt = cli.add_option("--data-dir", out.dataDir, "Folder for saves, preferences and logs");
    auto* assetsOpt = cli.add_option("--assets-dir", out.assetsDir, "Folder of the game's assets");
    // Numbers are taken as text and checked here, so each mistake gets one plain line.
    std::string frames;
    auto* framesOpt = cli.add_option("--frames", frames, "Run this many frames and exit");
    std::string seed;
    auto* seedOpt = cli.add_option("--seed", seed, "Seed of the random source");
    cli.add_option("--screenshot", out.screenshot, "Write the last frame to this PNG (with --frames)");
    std::string intent;
    auto* intentOpt = cli.add_option("--opened-from-notification", intent,
                                     "Start as if a notification with this intent data was tapped");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help arrives as an exception too; exit prints the fitting text and gives 0
        // for it.
        return cli.exit(e, std::cout, std::cerr);
    }
    // count tells an absent flag from one given with bad text: without --frames the default of -1
    // stays.
    if (framesOpt->count() > 0) {
        auto n = WholeNumber<int>(frames);
        if (!n) return Refuse(std::string(kBadFrames) + std::to_string(std::numeric_limits<int>::max()));
        out.frames = *n;
    }
    if (seedOpt->count() > 0) {
        auto n = WholeNumber<uint64_t>(seed);
        if (!n) return Refuse(std::string(kBadSeed) + std::to_string(std::numeric_limits<uint64_t>::max()));
        out.seed = *n;
    }
    if (dataOpt->count() > 0 && out.dataDir.empty()) return Refuse(kEmptyDataDir);
    if (assetsOpt->count() > 0) {
        // With an error code passed in, is_directory answers false on a failed lookup instead of
        // throwing.
        std::error_code ec;
        if (out.assetsDir.empty() || !std::filesystem::is_directory(out.assetsDir, ec))
            return Refuse(std::string(kNoAssetsDir) + out.assetsDir);
    }
    if (intentOpt->count() > 0) out.notificationIntent = intent;
    // Only the exact text 1 counts, and it can switch offline on but not cancel --offline.
    if (const char* v = std::getenv("ZORVIK_OFFLINE"); v && std::string(v) == "1") out.offline = true;
    return std::nullopt;
}
