/*
 * Holds the quality level and frame-rate target as plain process-wide values without a lock. The
 * level is an index into names().
 */
#include "engine/core/QualitySettings.h"

#include <algorithm>

namespace engine {
namespace {
int g_level = QualitySettings::kDefaultLevel;
int g_targetFrameRate = -1;
}  // namespace

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> kNames = {"Low", "Medium", "High"};
    return kNames;
}

int QualitySettings::GetQualityLevel() {
    return g_level;
}

// The bounds follow names(): with three names, 7 becomes 2 and -3 becomes 0.
void QualitySettings::SetQualityLevel(int level) {
    g_level = std::clamp(level, 0, static_cast<int>(names().size()) - 1);
}

int QualitySettings::targetFrameRate() {
    return g_targetFrameRate;
}

void QualitySettings::SetTargetFrameRate(int fps) {
    g_targetFrameRate = fps;
}

void QualitySettings::Reset() {
    g_level = kDefaultLevel;
    g_targetFrameRate = -1;
}

}  // namespace engine
