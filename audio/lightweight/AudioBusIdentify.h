#pragma once

#include <string>

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

// Names one bus of the bus table.
struct AudioBusIdentify {
    std::string busName;
    int busId = 0;

    AudioBusIdentify() = default;
    explicit AudioBusIdentify(int busId) : busId(busId) {}
    static AudioBusIdentify FromName(std::string busName);

    const std::string& BusName() const { return busName; }
    int BusId() const { return busId; }

    // Authoring operation.
    void OnValueChange_Bus();
};

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
