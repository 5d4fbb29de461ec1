#pragma once

#include <string>

namespace MyManager::GameElements::AudioSystem {

// The engine's audio mixer as the game reaches it: exposed volume parameters in decibels.
class SoundMixer {
  public:
    virtual ~SoundMixer() = default;
    // False (and no change) when no group exposes the parameter.
    virtual bool SetFloat(const std::string& parameter, float decibels) = 0;
    virtual bool GetFloat(const std::string& parameter, float& decibels) const = 0;
    // The group goes back to the mixer's own setting.
    virtual bool ClearFloat(const std::string& parameter) = 0;
};

}  // namespace MyManager::GameElements::AudioSystem
