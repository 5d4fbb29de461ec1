// Level texts, shipped or downloaded: parsing and the checks before a board is laid out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gameplay/board/LevelStruct.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        auto level = Gameplays::Zorvik::LevelStruct::Parse(text);
        (void)level.RefusalReason();
        (void)level.TileCount();
    } catch (const Gameplays::Zorvik::LevelFormatError&) {
    }
    return 0;
}
