/*
 * Stores the player's graphic choices as plain values. Setters change only the record, so a new
 * frame rate or quality reaches the engine when GraphicSettingManager::ChangeQuality runs.
 * GraphicSettingManager makes a missing record and calls ResetData on it before use. Fields gives
 * a callback the same members by name, for code that handles the record as a whole.
 */
#pragma once

#include "framework/data/RecordFields.h"
#include "framework/settings/graphic/GraphicEnums.h"

namespace MyManager::GameSetting::Graphic {

// The graphic part of the settings record. Only the HD switch, frame rate, quality level and
// eye-care mode are applied; the rest is kept as saved.
class GraphicSettingData {
  public:
    // Null until GraphicSettingManager exists and its LateStart has found or made the record.
    static GraphicSettingData* Instance();
    // The first-start values (construction values differ: 45 fps, level 2).
    void ResetData();

    // While the manager uses its basic levels, this switch alone picks the quality level: on gives
    // the HD level, off the SD level.
    bool IsHDQuality() const { return isHDQuality; }
    void SetIsHDQuality(bool v) { isHDQuality = v; }
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int v) { targetFrameRate = v; }
    // Passed to the engine only when the manager's usedBasicSetting is off; otherwise it is stored
    // without effect on the level.
    int QualityLevel() const { return qualityLevel; }
    void SetQualityLevel(int v) { qualityLevel = v; }
    Graphic_ShadowQuality ShadowQuality() const { return shadowQuality; }
    void SetShadowQuality(Graphic_ShadowQuality v) { shadowQuality = v; }
    Graphic_TextureQuality TextureQuality() const { return textureQuality; }
    void SetTextureQuality(Graphic_TextureQuality v) { textureQuality = v; }
    Graphic_ModelQuality ModelQuality() const { return modelQuality; }
    void SetModelQuality(Graphic_ModelQuality v) { modelQuality = v; }
    Graphic_EffectQuality EffectQuality() const { return effectQuality; }
    void SetEffectQuality(Graphic_EffectQuality v) { effectQuality = v; }
    Graphic_ResolutionDivide ResolutionDivide() const { return resolutionDivide; }
    void SetResolutionDivide(Graphic_ResolutionDivide v) { resolutionDivide = v; }
    bool IsEnable_PostProcessing() const { return isEnable_PostProcessing; }
    void SetIsEnable_PostProcessing(bool v) { isEnable_PostProcessing = v; }
    // The return type needs its namespace because the method hides the enum of the same name
    // inside the class.
    Graphic::EyeCareMode EyeCareMode() const { return eyeCareMode; }
    void SetEyeCareMode(Graphic::EyeCareMode v) { eyeCareMode = v; }

    // One list serves const and mutable records, since Self follows the argument. A member left
    // out here is not passed to the callback.
    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("isHDQuality", self.isHDQuality);
        field("targetFrameRate", self.targetFrameRate);
        field("qualityLevel", self.qualityLevel);
        field("shadowQuality", self.shadowQuality);
        field("textureQuality", self.textureQuality);
        field("modelQuality", self.modelQuality);
        field("effectQuality", self.effectQuality);
        field("resolutionDivide", self.resolutionDivide);
        field("isEnable_PostProcessing", self.isEnable_PostProcessing);
        field("eyeCareMode", self.eyeCareMode);
    }

  private:
    bool isHDQuality = true;
    // Seen only in a record that has not gone through ResetData, which sets 60.
    int32_t targetFrameRate = 45;
    // ResetData replaces this with the engine's current level.
    int32_t qualityLevel = 2;
    Graphic_ShadowQuality shadowQuality = Graphic_ShadowQuality::Default;
    Graphic_TextureQuality textureQuality = Graphic_TextureQuality::Default;
    Graphic_ModelQuality modelQuality = Graphic_ModelQuality::Default;
    Graphic_EffectQuality effectQuality = Graphic_EffectQuality::Medium;
    Graphic_ResolutionDivide resolutionDivide = Graphic_ResolutionDivide::Default;
    bool isEnable_PostProcessing = false;
    Graphic::EyeCareMode eyeCareMode = Graphic::EyeCareMode::Normal;
};

}  // namespace MyManager::GameSetting::Graphic
