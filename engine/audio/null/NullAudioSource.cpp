/*
 * Steps a silent voice's clock by elapsed time and pitch.
 */
#include "engine/audio/null/NullAudioSource.h"

#include <cmath>

namespace engine {

bool NullAudioSource::AdvanceVoice(double dt) {
    const double length = Clip() ? Clip()->Length() : 0.0;
    if (length <= 0) return true;
    position_ += dt * Pitch();
    if (position_ < length) return false;
    if (Loop()) {
        // Keeps the overshoot: 5.5 s in a 2 s clip goes on at 1.5.
        position_ = std::fmod(position_, length);
        return false;
    }
    position_ = 0;
    return true;
}

}  // namespace engine
