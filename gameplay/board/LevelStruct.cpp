/*
 * Turns level JSON into a LevelStruct and tells whether the result can be played. Parse limits the
 * text's size and nesting, then FromJson walks the document and throws LevelFormatError at a value
 * of the wrong type or range; absent optional fields keep the struct's defaults. A level that
 * parses may still be unplayable, so RefusalReason checks the rules that span several fields,
 * using TileCount, and returns a reason instead of throwing. It judges one stage and does not
 * follow nextStage.
 */
#include "gameplay/board/LevelStruct.h"
#include "engine/core/JsonReader.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace Gameplays::Zorvik {
namespace {
using nlohmann::json;

// Deeper nested stages are dropped: the field is never used and a hostile file could nest
// without end.
constexpr int kMaxStageDepth = 4;

// The key must be present, because at() throws the JSON library's own exception for a missing one;
// the callers test with contains first.
int32_t ReadInt(const json& j, const char* key) {
    const json& v = j.at(key);
    if (!v.is_number_integer()) throw LevelFormatError(std::string(key) + " is not a whole number");
    // The parser stores non-negative integers as unsigned. Reading a huge one as signed could wrap
    // it into range, as 18446744073709551615 would become -1, so it is compared while still
    // unsigned.
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            throw LevelFormatError(std::string(key) + " is out of range");
        return static_cast<int32_t>(u);
    }
    auto i = v.get<int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
        throw LevelFormatError(std::string(key) + " is out of range");
    return static_cast<int32_t>(i);
}

int32_t ReadCell(const json& v) {
    if (!v.is_number_integer()) throw LevelFormatError("a cell of Layers is not a whole number");
    // Only 1 matters; any other value is an empty cell.
    if (v.is_number_unsigned()) return v.get<uint64_t>() == 1 ? 1 : 0;
    return v.get<int64_t>() == 1 ? 1 : 0;
}

LevelStruct FromJson(const json& j, int depth) {
    if (!j.is_object()) throw LevelFormatError("not a level record");
    LevelStruct s;
    // The contains test has to come first, since operator[] on a const object needs an existing
    // key. A missing or null Layers is accepted here and gives a level without tiles, which
    // RefusalReason turns down later.
    if (j.contains("Layers") && !j["Layers"].is_null()) {
        const json& layers = j["Layers"];
        if (!layers.is_array()) throw LevelFormatError("Layers is not a list");
        // Bounds are checked before anything is copied, so an oversized level costs no more than
        // reading its text.
        if (layers.size() > LevelStruct::kMaxLayers) throw LevelFormatError(LevelStruct::kLogTooManyLayers);
        // Counts over all layers of this stage, not per layer; a nested stage starts its own
        // count.
        int tiles = 0;
        for (const json& layer : layers) {
            if (!layer.is_array()) throw LevelFormatError("a layer is not a list of rows");
            if (layer.size() > LevelStruct::kMaxRows) throw LevelFormatError(LevelStruct::kLogTooManyRows);
            auto& rows = s.Layers.emplace_back();
            for (const json& row : layer) {
                if (!row.is_array()) throw LevelFormatError("a row is not a list of cells");
                if (row.size() > LevelStruct::kMaxColumns)
                    throw LevelFormatError(LevelStruct::kLogTooManyColumns);
                auto& cells = rows.emplace_back();
                cells.reserve(row.size());
                for (const json& cell : row) {
                    cells.push_back(ReadCell(cell));
                    // The count rises only for cells equal to 1, and reading stops at the first
                    // tile over the limit.
                    if (cells.back() == 1 && ++tiles > LevelStruct::kMaxTiles)
                        throw LevelFormatError(LevelStruct::kLogTooManyTiles);
                }
            }
        }
    }
    // The top level has depth 0 and reads on while depth is below 4, so up to four nested stages
    // are kept. Deeper ones are dropped silently, but a malformed stage within that depth fails
    // the whole level.
    if (j.contains("nextStage") && j["nextStage"].is_object() && depth < kMaxStageDepth)
        s.nextStage = std::make_shared<LevelStruct>(FromJson(j["nextStage"], depth + 1));
    if (j.contains("LimitedTime")) s.LimitedTime = ReadInt(j, "LimitedTime");
    if (j.contains("IsAllUnknowTiles")) {
        if (!j["IsAllUnknowTiles"].is_boolean())
            throw LevelFormatError("IsAllUnknowTiles is not true or false");
        s.IsAllUnknowTiles = j["IsAllUnknowTiles"].get<bool>();
    }
    if (j.contains("MysteryTilesMaxCount")) s.MysteryTilesMaxCount = ReadInt(j, "MysteryTilesMaxCount");
    if (j.contains("MysteryTilesMinCount")) s.MysteryTilesMinCount = ReadInt(j, "MysteryTilesMinCount");
    if (j.contains("JokersTriplesMaxCountKey"))
        s.JokersTriplesMaxCountKey = ReadInt(j, "JokersTriplesMaxCountKey");
    if (j.contains("JokersTriplesMinCountKey"))
        s.JokersTriplesMinCountKey = ReadInt(j, "JokersTriplesMinCountKey");
    if (j.contains("UniqueTiles")) s.UniqueTiles = ReadInt(j, "UniqueTiles");
    return s;
}
}  // namespace

LevelStruct LevelStruct::Parse(const std::string& text) {
    std::string error;
    // Sets its own limit on the text's size and keeps the reader's default nesting limit; a
    // failure comes back as a discarded value with the message in error.
    json doc = engine::JsonReader::Parse<json>(text, &error, {kMaxTextBytes, engine::JsonLimits{}.maxDepth});
    if (doc.is_discarded()) throw LevelFormatError(error);
    return FromJson(doc, 0);
}

// The first row of a layer sets its width, and cells beyond it do not count: after a first row of
// two cells, a row 1, 1, 1 adds 2. Short rows are allowed for, so this also works on a level that
// RefusalReason would turn down.
int LevelStruct::TileCount() const {
    int n = 0;
    for (const auto& layer : Layers) {
        if (layer.empty()) continue;
        const size_t w = layer.front().size();
        for (const auto& row : layer)
            for (size_t c = 0; c < w && c < row.size(); ++c)
                if (row[c] == 1) ++n;
    }
    return n;
}

// Gives the first rule broken, or nothing for a playable level. Rows may be longer than their
// layer's first row but not shorter.
std::optional<std::string> LevelStruct::RefusalReason() const {
    for (const auto& layer : Layers) {
        if (layer.empty()) continue;
        for (const auto& row : layer)
            if (row.size() < layer.front().size()) return kLogShortRow;
    }
    if (UniqueTiles <= 0) return kLogUniqueTiles;
    if (JokersTriplesMaxCountKey < JokersTriplesMinCountKey) return kLogJokerRange;
    if (MysteryTilesMaxCount < MysteryTilesMinCount) return kLogMysteryRange;
    const int n = TileCount();
    if (n == 0) return kLogNoTiles;
    if (n % 3 != 0) return kLogNotMultipleOf3;
    // The most joker triples the draw over [min, max) can give.
    const int64_t maxJokers = JokersTriplesMaxCountKey > JokersTriplesMinCountKey
                                  ? JokersTriplesMaxCountKey - 1
                                  : JokersTriplesMinCountKey;
    // With a minimum of 1 and a maximum of 4 the draw gives at most 3 triples, so 9 tiles pass and
    // 6 do not. Equal bounds give that very number. The 64-bit type keeps the product from
    // overflowing when the maximum is near the int limit.
    if (maxJokers * 3 > n) return kLogTooManyJokers;
    return std::nullopt;
}

}  // namespace Gameplays::Zorvik
