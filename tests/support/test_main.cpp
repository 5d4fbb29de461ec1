#include <gtest/gtest.h>

#include <cstdlib>

// Tests never need a display, a sound card or the network.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // OpenAL Soft's silent output: the real audio backend runs without a sound card and never
    // reaches one.
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("ZORVIK_OFFLINE", "1", 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
