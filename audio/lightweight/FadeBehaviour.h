#pragma once

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

// What a fade does to its voice when it reaches its end.
enum class FadeBehaviour { None = 0, Pause = 1, Stop = 2 };

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
