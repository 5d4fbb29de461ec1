#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene2d/Sprite.h"
#include "framework/core/SingletonAbstract.h"
#include "gamecore/themes/BackgroundFxType.h"
#include "gamecore/themes/TapFxType.h"

namespace engine {
class SpriteRenderer;
class World;
}  // namespace engine

// Draws the background theme behind the board: its picture, the decoration of the first
// background and the theme's ambient effect, kept over the camera's whole view.
class BackgroundManager : public SingletonAbstract<BackgroundManager> {
  public:
    static constexpr const char* kLogNoTheme = "BackgroundManager: no background theme ";
    static constexpr const char* kLogNoPicture = "BackgroundManager: background picture not found: ";
    static constexpr const char* kLogBadLooks = "BackgroundManager: background look unreadable: ";
    // The picture is laid out for this frame (canvas units / 100) and scaled to the view.
    static constexpr float kFrameWidth = 7.2f, kFrameHeight = 12.8f;
    static constexpr int kPictureOrder = -1000, kDecorOrder = -990, kFxOrder = -980;

    int currentBgIndex = -1;
    engine::Ref<engine::GameObject> bgDecor;
    engine::Ref<engine::SpriteRenderer> bgImg;
    // by effect kind: position 0 is the empty object of None
    std::vector<engine::Ref<engine::GameObject>> bgFxs;
    engine::SpritePtr spriteCache;
    ::TapFxType tapFxType = ::TapFxType::None;

    // Shows background theme `index`; an index outside the list shows theme 0, an empty list no
    // picture.
    void SetupThemeBg(int index);
    // The effect kind now shown (None when none is).
    BackgroundFxType ShownFx() const { return shownFx; }

    void LateStart() override {}
    void LateUpdate() override;

    // The manager with its picture, decoration and effects, as the scene has it; the decoration
    // and effect looks come from the background list file.
    static BackgroundManager* Build(engine::World& world, const std::string& listPath = kDefaultListPath);
    static constexpr const char* kDefaultListPath = "data/backgrounds.json";

  protected:
    void LateAwake() override {}

  private:
    void ShowFx(int kind);
    void FitToView();
    BackgroundFxType shownFx = BackgroundFxType::None;
};
