#pragma once

#include <optional>
#include <string>

namespace engine {

// One group of the mixer: a volume in decibels, applied on top of its parent's.
class MixerGroup {
  public:
    MixerGroup(std::string name, MixerGroup* parent, float volumeDb);
    MixerGroup(const MixerGroup&) = delete;
    MixerGroup& operator=(const MixerGroup&) = delete;

    const std::string& Name() const { return name_; }
    MixerGroup* Parent() const { return parent_; }

    // The group's own setting, used while nothing has set the volume from code.
    float DefaultVolumeDb() const { return defaultDb_; }
    void SetDefaultVolumeDb(float db) { defaultDb_ = db; }

    float VolumeDb() const { return setDb_.value_or(defaultDb_); }
    void SetVolumeDb(float db) { setDb_ = db; }
    // Back to the group's own setting.
    void ClearVolumeDb() { setDb_.reset(); }

    // Linear gain of this group and every group above it.
    float Gain() const;

  private:
    std::string name_;
    MixerGroup* parent_;
    float defaultDb_;
    std::optional<float> setDb_;
};

}  // namespace engine
