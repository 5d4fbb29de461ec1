/*
 * Links the graphic part of the settings record to the engine. LateStart finds that part, or makes
 * it with first-start values, keeps a pointer to it and applies it.
 */
#include "framework/settings/graphic/GraphicSettingManager.h"

#include <memory>

#include "engine/core/QualitySettings.h"
#include "framework/settings/GameSettingData.h"

namespace MyManager::GameSetting::Graphic {

GraphicSettingManager::Record* GraphicSettingManager::GraphicSettingData() {
    GraphicSettingManager* manager = Instance();
    return manager ? manager->graphicSettingData : nullptr;
}

void GraphicSettingManager::LateAwake() {
    defaultResolution_ = Resolution{};
}

void GraphicSettingManager::LateStart() {
    GameSettingData* settings = GameSettingData::Instance();
    Record* record = settings ? settings->graphicSettingData.get() : nullptr;
    if (settings && !record) {
        auto made = std::make_unique<Record>();
        made->ResetData();
        // Taken before the move; moving the unique_ptr leaves the object at the same address.
        record = made.get();
        settings->graphicSettingData = std::move(made);
    }
    // Borrowed: the settings record owns the object. Null when no settings are loaded, and
    // ChangeQuality then does nothing.
    graphicSettingData = record;
    ChangeQuality();
    isInitialized = true;
}

void GraphicSettingManager::ChangeQuality() {
    if (!graphicSettingData) return;
    engine::QualitySettings::SetTargetFrameRate(graphicSettingData->TargetFrameRate());
    int level = graphicSettingData->QualityLevel();
    // The basic levels replace the stored one: with the starting values, HD on gives 1 and off
    // gives 0.
    if (usedBasicSetting)
        level = graphicSettingData->IsHDQuality() ? basicSetting_HDQualityLevel : basicSetting_SDQualityLevel;
    engine::QualitySettings::SetQualityLevel(level);
}

}  // namespace MyManager::GameSetting::Graphic
