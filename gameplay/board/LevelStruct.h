#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Gameplays::Zorvik {

// Text that is not a level record.
class LevelFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One level as read from its JSON text; the keys are the field names.
struct LevelStruct {
    // Layer 0 is the bottom; row 0 the top row on screen; a cell holding 1 gets a tile.
    std::vector<std::vector<std::vector<int32_t>>> Layers;
    // Read with the file and never used.
    std::shared_ptr<LevelStruct> nextStage;
    int32_t LimitedTime = 0;
    bool IsAllUnknowTiles = false;
    int32_t MysteryTilesMaxCount = 0;
    int32_t MysteryTilesMinCount = 0;
    int32_t JokersTriplesMaxCountKey = 0;
    int32_t JokersTriplesMinCountKey = 0;
    int32_t UniqueTiles = 0;

    // Throws LevelFormatError for text that is not a level record. Missing keys keep defaults.
    static LevelStruct Parse(const std::string& text);

    // Tiles the board will hold: cells of 1 within each layer's width (its first row).
    int TileCount() const;
    // Why the level cannot be played, or nothing when it can: a dealing with no defined
    // result, a short row, no tiles or a tile count that does not split into triples.
    std::optional<std::string> RefusalReason() const;

    static constexpr const char* kLogNotMultipleOf3 = "(totalTilesCount % 3 != 0)";
    static constexpr const char* kLogUniqueTiles = "Level refused: UniqueTiles must be above 0";
    static constexpr const char* kLogJokerRange =
        "Level refused: JokersTriplesMaxCountKey is below JokersTriplesMinCountKey";
    static constexpr const char* kLogMysteryRange =
        "Level refused: MysteryTilesMaxCount is below MysteryTilesMinCount";
    static constexpr const char* kLogTooManyJokers = "Level refused: more joker tiles than tiles";
    static constexpr const char* kLogShortRow =
        "Level refused: a row is shorter than the first row of its layer";
    static constexpr const char* kLogNoTiles = "Level refused: no tiles";

    // Bounds of any level, shipped or downloaded: a margin above the largest shipped level
    // (8 layers, 10 rows, 9 columns, 210 tiles, under 2 KB), so no level can stall a frame.
    static constexpr size_t kMaxLayers = 16;
    static constexpr size_t kMaxRows = 24;
    static constexpr size_t kMaxColumns = 24;
    static constexpr int kMaxTiles = 600;
    static constexpr size_t kMaxTextBytes = 256u << 10;
    static constexpr const char* kLogTooManyLayers = "Level refused: more than 16 layers";
    static constexpr const char* kLogTooManyRows = "Level refused: a layer has more than 24 rows";
    static constexpr const char* kLogTooManyColumns = "Level refused: a row has more than 24 cells";
    static constexpr const char* kLogTooManyTiles = "Level refused: more than 600 tiles";
};

}  // namespace Gameplays::Zorvik
