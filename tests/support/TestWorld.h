/*
 * Prepares the engine's static services and a new world for each test, then takes them down in
 * reverse. Fixtures that override SetUp or TearDown have to call these versions.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

// A fresh world, data folder and seeded random source per test.
class WorldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir =
            (fs::temp_directory_path() / "zorvik-tests" /
             (std::string(info->test_suite_name()) + "." + info->name() + "." + std::to_string(::getpid())))
                .string();
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        // Set before the preferences load and the world is built, so both start with this empty
        // folder in place.
        engine::Files::SetDataDir(dataDir);
        engine::PlayerPrefs::Load();
        // A fixed seed gives each test the same random sequence, whatever ran before it.
        engine::Random::InitState(1234);
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        // The world goes first, so writes started by its destruction are covered by the flush.
        world.reset();
        // Saves still on their way to this folder land before it goes.
        engine::Files::FlushWrites();
        std::filesystem::remove_all(dataDir);
    }
    void Frames(int n, double dt = 1.0 / 60.0) { world->StepFrames(n, dt); }
    void Seconds(double s, double dt = 1.0 / 60.0) { world->StepSeconds(s, dt); }

    std::string dataDir;
    std::unique_ptr<engine::World> world;
};
