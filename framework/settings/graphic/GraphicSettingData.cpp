#include "framework/settings/graphic/GraphicSettingData.h"

#include "engine/core/QualitySettings.h"
#include "framework/settings/graphic/GraphicSettingManager.h"

namespace MyManager::GameSetting::Graphic {

GraphicSettingData* GraphicSettingData::Instance() {
    return GraphicSettingManager::GraphicSettingData();
}

void GraphicSettingData::ResetData() {
    isHDQuality = true;
    targetFrameRate = 60;
    qualityLevel = engine::QualitySettings::GetQualityLevel();
    shadowQuality = Graphic_ShadowQuality::Default;
    textureQuality = Graphic_TextureQuality::Default;
    modelQuality = Graphic_ModelQuality::Default;
    effectQuality = Graphic_EffectQuality::Medium;
    resolutionDivide = Graphic_ResolutionDivide::Default;
    isEnable_PostProcessing = false;
    eyeCareMode = Graphic::EyeCareMode::Normal;
}

void GraphicSettingData::WriteJson(DataSystem::JsonFieldWriter& w) const {
    w.Write("isHDQuality", isHDQuality);
    w.Write("targetFrameRate", targetFrameRate);
    w.Write("qualityLevel", qualityLevel);
    w.Write("shadowQuality", shadowQuality);
    w.Write("textureQuality", textureQuality);
    w.Write("modelQuality", modelQuality);
    w.Write("effectQuality", effectQuality);
    w.Write("resolutionDivide", resolutionDivide);
    w.Write("isEnable_PostProcessing", isEnable_PostProcessing);
    w.Write("eyeCareMode", eyeCareMode);
}

void GraphicSettingData::ReadJson(const DataSystem::JsonFieldReader& r) {
    r.Read("isHDQuality", isHDQuality);
    r.Read("targetFrameRate", targetFrameRate);
    r.Read("qualityLevel", qualityLevel);
    r.Read("shadowQuality", shadowQuality);
    r.Read("textureQuality", textureQuality);
    r.Read("modelQuality", modelQuality);
    r.Read("effectQuality", effectQuality);
    r.Read("resolutionDivide", resolutionDivide);
    r.Read("isEnable_PostProcessing", isEnable_PostProcessing);
    r.Read("eyeCareMode", eyeCareMode);
}

}  // namespace MyManager::GameSetting::Graphic
