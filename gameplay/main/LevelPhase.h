#pragma once

#include <cstddef>
#include <iterator>

namespace GameFlows::Main {

// Where the current level stands in the main flow. The screens and the gameplay read it as
// seven flags; each phase sets all seven at once, so they never drift apart.
enum class LevelPhase {
    None,      // no level, or the last one could not be built
    Creating,  // the board is being laid out
    Created,   // built, not yet started
    Cleaning,  // the board is being cleared
    Playing,
    Paused,  // still playing: its timers see a frame time of 0
    Ending,  // won or lost, the result screen not yet shown
    Ended,
};

struct LevelFlags {
    bool isCreating = false;
    bool isCreated = false;
    bool isPlaying = false;
    bool isPausing = false;
    bool isEnding = false;
    bool isEnded = false;
    bool isCleaning = false;
    constexpr bool operator==(const LevelFlags&) const = default;
};

struct LevelPhaseRow {
    LevelPhase phase;
    LevelFlags flags;
};

// The true flags of each phase; every other flag is false.
inline constexpr LevelPhaseRow kLevelPhaseTable[] = {
    {LevelPhase::None, {}},
    {LevelPhase::Creating, {.isCreating = true}},
    {LevelPhase::Created, {.isCreated = true}},
    {LevelPhase::Cleaning, {.isCleaning = true}},
    {LevelPhase::Playing, {.isCreated = true, .isPlaying = true}},
    {LevelPhase::Paused, {.isCreated = true, .isPlaying = true, .isPausing = true}},
    {LevelPhase::Ending, {.isCreated = true, .isEnding = true}},
    {LevelPhase::Ended, {.isCreated = true, .isEnded = true}},
};

constexpr bool EveryPhaseHasItsRow() {
    if (std::size(kLevelPhaseTable) != static_cast<std::size_t>(LevelPhase::Ended) + 1) return false;
    for (std::size_t i = 0; i < std::size(kLevelPhaseTable); ++i)
        if (kLevelPhaseTable[i].phase != static_cast<LevelPhase>(i)) return false;
    return true;
}
static_assert(EveryPhaseHasItsRow(), "one row per phase, in the order of the phases");

constexpr LevelFlags FlagsOf(LevelPhase phase) {
    return kLevelPhaseTable[static_cast<std::size_t>(phase)].flags;
}

}  // namespace GameFlows::Main
