#pragma once

#include <cstdint>
#include <set>

#include "engine/render/Image.h"

// How many colours a sampled picture shows: a drawn screen has many, spread over the picture;
// a blank one (nothing drawn) has one or two.
inline size_t SampledColours(const engine::Image& img, int step = 7) {
    std::set<uint32_t> colours;
    for (int y = 0; y < img.Height(); y += step)
        for (int x = 0; x < img.Width(); x += step) {
            engine::Rgba8 p = img.At(x, y);
            colours.insert(static_cast<uint32_t>(p.r) << 16 | static_cast<uint32_t>(p.g) << 8 | p.b);
        }
    return colours.size();
}
