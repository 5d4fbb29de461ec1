/*
 * Keeps the groups in the order they were added and maps exposed parameter names to them, so a
 * volume can be set without knowing its group. Groups are never removed and each has its own heap
 * allocation, so the raw pointers in parameters_, in child groups and in callers stay valid as the
 * vector grows.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

namespace engine {

MixerGroup* AudioMixer::AddGroup(const std::string& name, MixerGroup* parent, float volumeDb,
                                 const std::string& exposedParameter) {
    // All checks come before the push, so a refused call changes nothing. As a parent must already
    // be in groups_, parent links cannot form a cycle.
    if (name.empty() || FindGroup(name) || (parent && !Owns(parent))) return nullptr;
    if (!exposedParameter.empty() && parameters_.count(exposedParameter)) return nullptr;
    groups_.push_back(std::make_unique<MixerGroup>(name, parent, volumeDb));
    MixerGroup* group = groups_.back().get();
    if (!exposedParameter.empty()) parameters_[exposedParameter] = group;
    return group;
}

MixerGroup* AudioMixer::FindGroup(const std::string& name) const {
    for (const auto& group : groups_) {
        if (group->Name() == name) return group.get();
    }
    return nullptr;
}

bool AudioMixer::SetFloat(const std::string& parameter, float db) {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    it->second->SetVolumeDb(db);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& db) const {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    db = it->second->VolumeDb();
    return true;
}

bool AudioMixer::ClearFloat(const std::string& parameter) {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    it->second->ClearVolumeDb();
    return true;
}

bool AudioMixer::Owns(const MixerGroup* group) const {
    return std::any_of(groups_.begin(), groups_.end(), [group](const auto& g) { return g.get() == group; });
}

}  // namespace engine
