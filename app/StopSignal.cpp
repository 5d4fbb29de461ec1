/*
 * The signal handler only raises a flag; a hook in the world's input phase reads it and does the
 * actual quitting.
 */
#include "app/StopSignal.h"

#include <signal.h>

#include <csignal>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {
volatile std::sig_atomic_t g_stopAsked = 0;

void OnStopSignal(int) {
    g_stopAsked = 1;
}
}  // namespace

void StopSignal::Catch() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void StopSignal::QuitOnSignal(engine::World& world) {
    world.AddHook(engine::FramePhase::Input, [&world] {
        // The flag is never cleared, so quitRequested keeps later frames from logging and quitting
        // again.
        if (!g_stopAsked || world.quitRequested()) return;
        engine::Log::Info(kLogStopping);
        if (world.hasFocus()) world.SetFocus(false);
        world.Quit();
    });
}
