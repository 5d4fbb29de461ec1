/*
 * Reports the screen from the first source that has it: the override, then the render device's
 * output, then the default size.
 */
#include "platform/display/ScreenMetrics.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

namespace platform::display {
namespace {
std::optional<ScreenMetrics>& Override() {
    static std::optional<ScreenMetrics> value;
    return value;
}
}  // namespace

ScreenMetrics ScreenMetrics::Current() {
    if (Override()) return *Override();
    ScreenMetrics m;
    if (engine::RenderDevice* device = engine::Renderer::CurrentDevice()) {
        const engine::PixelSize size = device->OutputSize();
        // Both sides must be positive, so an output of 0 x 960 keeps both defaults rather than
        // mixing the two sources. The dpi stays at the baseline.
        if (size.width > 0 && size.height > 0) {
            m.widthPixels = size.width;
            m.heightPixels = size.height;
        }
    }
    return m;
}

void ScreenMetrics::SetOverride(std::optional<ScreenMetrics> metrics) {
    Override() = metrics;
}

}  // namespace platform::display
