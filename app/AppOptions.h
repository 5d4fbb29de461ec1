#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the command line and the environment ask of this run.
struct AppOptions {
    bool headless = false;
    bool offline = false;
    std::string dataDir;
    std::string assetsDir;
    int frames = -1;  // run this many frames, then exit 0
    std::optional<uint64_t> seed;
    std::string screenshot;
    // Stands in for a start from a tapped notification; the text is its intent data.
    std::optional<std::string> notificationIntent;
    // Open the title scene (intro, terms, sign-in) before the game.
    bool title = false;

    // Returns an exit code when the program should stop at once (help, bad flag).
    static std::optional<int> Parse(int argc, char** argv, AppOptions& out);

    static constexpr const char* kBadFrames = "--frames: expected a whole number from 0 to ";
    static constexpr const char* kBadSeed = "--seed: expected a whole number from 0 to ";
    static constexpr const char* kEmptyDataDir = "--data-dir: the folder name is empty";
    static constexpr const char* kNoAssetsDir = "--assets-dir: no such folder: ";
};
