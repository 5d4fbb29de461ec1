#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/MixerGroup.h"

namespace engine {

// Named groups in a tree, with their volumes reachable by exposed parameter names (the game
// names them "<group>_Volume"). Groups live as long as the mixer; sources point at them.
class AudioMixer {
  public:
    // Nothing when the name is taken or the parent is not a group of this mixer. An empty
    // parameter name exposes nothing.
    MixerGroup* AddGroup(const std::string& name, MixerGroup* parent = nullptr, float volumeDb = 0.0f,
                         const std::string& exposedParameter = {});
    MixerGroup* FindGroup(const std::string& name) const;
    const std::vector<std::unique_ptr<MixerGroup>>& Groups() const { return groups_; }

    // False (and no change) when no group exposes the parameter.
    bool SetFloat(const std::string& parameter, float db);
    bool GetFloat(const std::string& parameter, float& db) const;
    // The group goes back to its own setting.
    bool ClearFloat(const std::string& parameter);

  private:
    bool Owns(const MixerGroup* group) const;

    std::vector<std::unique_ptr<MixerGroup>> groups_;
    std::map<std::string, MixerGroup*> parameters_;
};

}  // namespace engine
