/*
 * Turns picture files or blocks of memory into images through SDL_image, and writes images as PNG
 * through libpng. Both ways of reading end in one helper that converts the decoded surface and
 * frees it. Failures come back as an empty optional or false, with a message stored when the
 * caller passed a string for it.
 */
#include "engine/render/sdl/ImageFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/render/sdl/SdlSurfaces.h"

namespace engine {

namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Takes ownership of the surface, which is freed whether or not the conversion worked. Null stands
// for a failed load, whose reason SDL_image holds.
std::optional<Image> FromSurface(SDL_Surface* surface, std::string* error) {
    if (!surface) {
        SetError(error, IMG_GetError());
        return std::nullopt;
    }
    std::optional<Image> image = SdlSurfaces::ToImage(surface);
    SDL_FreeSurface(surface);
    if (!image) SetError(error, SDL_GetError());
    return image;
}

}  // namespace

std::optional<Image> ImageFile::Load(const std::string& path, std::string* error) {
    return FromSurface(IMG_Load(path.c_str()), error);
}

std::optional<Image> ImageFile::Decode(const void* data, size_t size, std::string* error) {
    // The size must fit the int that SDL_RWFromConstMem takes, so larger blocks are turned away
    // before the cast.
    if (!data || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
        SetError(error, "no image data");
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    // The 1 makes SDL_image close the stream, so nothing is left to free here.
    return FromSurface(IMG_Load_RW(rw, 1), error);
}

bool ImageFile::SavePng(const Image& image, const std::string& path, std::string* error) {
    if (image.Empty()) {
        SetError(error, "empty image");
        return false;
    }
    const std::string temp = path + ".tmp";
    FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) {
        SetError(error, std::string("cannot open ") + temp + ": " + std::strerror(errno));
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.Width());
    png.height = static_cast<png_uint_32>(image.Height());
    png.format = PNG_FORMAT_RGBA;
    const bool written = png_image_write_to_stdio(&png, file, 0, image.Data(),
                                                  static_cast<png_int_32>(image.Pitch()), nullptr) != 0;
    const std::string pngMessage = png.message;
    png_image_free(&png);
    // The data is forced to disk before the rename, so the target name is not given to a file
    // whose contents are still only cached.
    const bool flushed = written && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    const bool closed = std::fclose(file) == 0;
    if (!written || !flushed || !closed) {
        SetError(error, written ? std::string("cannot write ") + temp : pngMessage);
        std::remove(temp.c_str());
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        SetError(error, "cannot rename " + temp + ": " + ec.message());
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
