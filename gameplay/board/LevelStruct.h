#pragma once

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
};

}  // namespace Gameplays::Zorvik
