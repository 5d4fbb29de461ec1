#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// Reads PNG and JPEG pictures into RGBA8 images and writes PNG.
class ImageFile {
  public:
    static std::optional<Image> Load(const std::string& path, std::string* error = nullptr);
    static std::optional<Image> Decode(const void* data, size_t size, std::string* error = nullptr);
    // Written to a temporary file first and renamed over the target, so a crash leaves no half file.
    static bool SavePng(const Image& image, const std::string& path, std::string* error = nullptr);
};

}  // namespace engine
