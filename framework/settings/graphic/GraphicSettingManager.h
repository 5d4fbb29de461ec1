#pragma once

#include "framework/core/SingletonAbstract.h"
#include "framework/settings/graphic/GraphicSettingData.h"

namespace MyManager::GameSetting::Graphic {

// Makes sure the graphic record exists in the settings record and applies it to the engine.
class GraphicSettingManager : public SingletonAbstract<GraphicSettingManager> {
  public:
    using Record = Graphic::GraphicSettingData;
    struct Resolution {
        int width = 0, height = 0, refreshRate = 0;
    };

    // Set as an editor would: the two basic levels stand in for the record's quality level.
    bool usedBasicSetting = true;
    int basicSetting_SDQualityLevel = 0;
    int basicSetting_HDQualityLevel = 1;

    // The record inside the settings record, once late-started.
    static Record* GraphicSettingData();

    void LateStart() override;
    // Applies the record's frame rate and quality level; the screens call it after a change.
    void ChangeQuality();
    const Resolution& defaultResolution() const { return defaultResolution_; }

  protected:
    void LateAwake() override;

  private:
    // The window size is not queried here; nothing reads it.
    Resolution defaultResolution_;
    Record* graphicSettingData = nullptr;
};

}  // namespace MyManager::GameSetting::Graphic
