/*
 * Reaches the graphic record through its manager and fills in first-start values.
 */
#include "framework/settings/graphic/GraphicSettingData.h"

#include "engine/core/QualitySettings.h"
#include "framework/settings/graphic/GraphicSettingManager.h"

namespace MyManager::GameSetting::Graphic {

GraphicSettingData* GraphicSettingData::Instance() {
    return GraphicSettingManager::GraphicSettingData();
}

// Changes stored values only; GraphicSettingManager::ChangeQuality passes them to the engine.
void GraphicSettingData::ResetData() {
    isHDQuality = true;
    targetFrameRate = 60;
    // Taken from the engine at the moment of the call, so the result is not a fixed number.
    qualityLevel = engine::QualitySettings::GetQualityLevel();
    shadowQuality = Graphic_ShadowQuality::Default;
    textureQuality = Graphic_TextureQuality::Default;
    modelQuality = Graphic_ModelQuality::Default;
    effectQuality = Graphic_EffectQuality::Medium;
    resolutionDivide = Graphic_ResolutionDivide::Default;
    isEnable_PostProcessing = false;
    eyeCareMode = Graphic::EyeCareMode::Normal;
}

}  // namespace MyManager::GameSetting::Graphic
