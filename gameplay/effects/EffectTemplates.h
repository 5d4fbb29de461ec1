#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gameplay/effects/EffectObjInfo.h"

namespace MyManager::GameElements::EffectSystem {

// Reads the effect kinds from their descriptor ("data/effect_templates.json") and gives each a
// template: a builder that makes the instance's object tree (sprites that grow and fade).
class EffectTemplates {
  public:
    static std::vector<std::unique_ptr<EffectObjInfo>> Load(const std::string& path = kDefaultPath);
    // Same, from descriptor text; a malformed text is logged and gives no kinds.
    static std::vector<std::unique_ptr<EffectObjInfo>> FromText(const std::string& text,
                                                                const std::string& origin);

    static constexpr const char* kDefaultPath = "data/effect_templates.json";
    static constexpr const char* kLogMissing = "Effect templates not found: ";
    static constexpr const char* kLogMalformed = "Effect templates unreadable: ";
};

}  // namespace MyManager::GameElements::EffectSystem
