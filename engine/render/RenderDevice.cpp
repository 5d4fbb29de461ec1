/*
 * Picks a backend and builds the shared drawing helpers out of the virtual calls each backend
 * supplies. Whole-texture and nine-slice draws end in the virtual DrawTexture that takes a source
 * rect, and LoadTexture decodes the file first, then hands the pixels to CreateTexture. Log lines
 * go through WriteLog to the sink given at construction, which may be empty.
 */
#include "engine/render/RenderDevice.h"

#include "engine/render/NineSlice.h"
#include "engine/render/null/NullRenderDevice.h"
#include "engine/render/offscreen/OffscreenRenderDevice.h"
#include "engine/render/sdl/ImageFile.h"
#include "engine/render/sdl/WindowRenderDevice.h"

namespace engine {

std::unique_ptr<RenderDevice> RenderDevice::Create(RenderBackend kind, int width, int height,
                                                   const std::string& title, RenderLogSink log) {
    switch (kind) {
        case RenderBackend::Window:
            return WindowRenderDevice::Open(width, height, title, std::move(log));
        case RenderBackend::Offscreen:
            return OffscreenRenderDevice::Open(width, height, std::move(log));
        case RenderBackend::Null:
            return std::make_unique<NullRenderDevice>(width, height, std::move(log));
    }
    // Reached only by a value outside the cases above; callers get nullptr, as they do for a
    // backend that failed to open.
    return nullptr;
}

void RenderDevice::DrawTexture(const Texture& texture, const Rect& dst, const DrawOptions& options) {
    DrawTexture(texture,
                Rect{0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())}, dst,
                options);
}

void RenderDevice::DrawNineSlice(const Texture& texture, const NineSliceBorders& borders, const Rect& dst,
                                 Color tint, float borderScale) {
    DrawOptions options;
    options.tint = tint;
    for (const NineSlicePiece& piece : NineSlice::Layout(texture.Size(), borders, dst, borderScale)) {
        DrawTexture(texture, piece.src, piece.dst, options);
    }
}

std::unique_ptr<Texture> RenderDevice::LoadTexture(const std::string& path) {
    std::string error;
    std::optional<Image> image = ImageFile::Load(path, &error);
    if (!image) {
        WriteLog(std::string(kLogImageFailed) + path + ": " + error);
        return nullptr;
    }
    // CreateTexture can still give nullptr, as the null backend does for an empty image, so a
    // decoded file is no promise of a texture.
    return CreateTexture(*image);
}

void RenderDevice::PollEvents(EventQueue&) {}

void RenderDevice::WriteLog(const std::string& line) const {
    if (log_) log_(line);
}

}  // namespace engine
