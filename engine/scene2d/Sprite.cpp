/*
 * Builds sprite descriptions and shares them through a cache, reading only the start of each PNG
 * for its size. Bordered sprites are copies of cached ones, so each caller's borders stay its own.
 * Clearing the cache drops only its references; sprites held elsewhere live on.
 */
#include "engine/scene2d/Sprite.h"

#include <fstream>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {
std::map<std::string, SpritePtr>& Cache() {
    static std::map<std::string, SpritePtr> cache;
    return cache;
}
}  // namespace

std::pair<int, int> Sprites::PngSize(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    unsigned char h[24] = {};
    // The 24 bytes are the 8-byte signature, the first chunk's length and type (4 each), then
    // width and height (4 each). A shorter file gives (0, 0).
    if (!in.read(reinterpret_cast<char*>(h), 24)) return {0, 0};
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    for (int i = 0; i < 8; ++i)
        if (h[i] != sig[i]) return {0, 0};
    // PNG numbers are big-endian: bytes 00 00 02 80 read as 2 * 256 + 128 = 640.
    auto be = [&](int o) { return (h[o] << 24) | (h[o + 1] << 16) | (h[o + 2] << 8) | h[o + 3]; };
    return {be(16), be(20)};
}

SpritePtr Sprites::Load(const std::string& path, float pixelsPerUnit) {
    std::string key = path + "@" + std::to_string(pixelsPerUnit);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto s = std::make_shared<Sprite>();
    s->path = path;
    s->pixelsPerUnit = pixelsPerUnit;
    if (auto full = Resources::PathOf(path)) {
        auto [w, h] = PngSize(*full);
        s->textureWidth = w;
        s->textureHeight = h;
        if (w == 0) Log::Warning("Sprite not found or not a PNG: " + path);
    }
    // Stored even when the size stayed 0, so later loads of that key skip the disk until Clear.
    cache[key] = s;
    return s;
}

SpritePtr Sprites::WithBorder(const std::string& path, float l, float b, float r, float t) {
    auto base = Load(path);
    auto s = std::make_shared<Sprite>(*base);
    s->borderL = l;
    s->borderB = b;
    s->borderR = r;
    s->borderT = t;
    return s;
}

void Sprites::Clear() {
    Cache().clear();
}

}  // namespace engine
