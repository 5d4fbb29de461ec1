// The rich-text markup of the game's texts (localised strings come from data files).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)engine::ui::RichText::Parse(text, 40, engine::Color::White());
    (void)engine::ui::RichText::StripTags(text);
    (void)engine::ui::RichText::ParseColor(text);
    return 0;
}
