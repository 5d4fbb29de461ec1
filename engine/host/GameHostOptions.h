#pragma once

#include <string>

#include "engine/core/Application.h"

namespace engine {

// How the host runs the game: a window with sound and a real clock, or headless with a fixed
// step (the null devices, or the offscreen surface when a screenshot is asked for).
struct GameHostOptions {
    bool headless = false;
    int width = 540;
    int height = 960;
    // Who the program is (name, application id, data folder, log file); the host makes it current.
    AppIdentity identity;
    // The window's title; empty takes the identity's name.
    std::string title;
    // Run this many frames, then stop; negative runs until the game quits.
    int frames = -1;
    // Write the last frame here as PNG.
    std::string screenshotPath;
    // Seconds per frame when headless.
    double fixedStep = 1.0 / 60.0;
    // Frames per second the window aims at.
    int targetFps = 60;
};

}  // namespace engine
