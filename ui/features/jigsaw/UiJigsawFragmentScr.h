#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GameFlows::Main::UI::Jigsaw {

class UiJigsawPictureScr;

// The look of one fragment: which part of the picture it shows and its outline. The outline
// width is a share of the cell's size.
struct FragmentMaterial {
    engine::Vec2 tiling{1, 1};
    engine::Vec2 offset{0, 0};
    float outlineAmount = 0;
    engine::Color outlineColor = engine::Color::White();
};

// One cell of a picture's grid: its part of the picture, shown once the fragment's level is
// unlocked, and its level number during a ripple.
class UiJigsawFragmentScr : public engine::Component {
  public:
    static constexpr float OutlineNoneAmount = 0.025f;
    static constexpr float kRippleAmount = 0.05f;
    static constexpr float kRippleHoldSeconds = 4.0f;

    engine::Ref<engine::ui::Text> level_TMP;
    // The four edges that draw the outline.
    std::array<engine::Ref<engine::ui::Image>, 4> outlineEdges;

    bool Active() const { return gameObject().activeSelf(); }
    void SetActive(bool value) { gameObject().SetActive(value); }
    int Index() const { return index; }
    int FragmentIndex() const { return fragmentIndex; }
    const FragmentMaterial& Mat() const { return mat; }
    engine::ui::Image* Img() const { return img.Get(); }
    engine::ui::Button* Bt() const { return bt.Get(); }

    void Initialized(UiJigsawPictureScr* grid, int cellIndex);
    void Setup(UiJigsawPictureScr* grid, int cellIndex, int fragment, const engine::SpritePtr& texture);
    void Setup(engine::Vec2 tiling, engine::Vec2 offset);
    bool IsUnlock() const;
    void SetOutline(float outlineValue);
    void SetOutline(float outlineAmount, float outlineAlpha, float time);
    void UiUpdate();
    void UiUpdateEndGame();
    void OnClickBt();
    void LateUpdate() override;
    void OnDestroy() override;

    // The standard cell.
    static UiJigsawFragmentScr* Build(engine::GameObject* parent);

  private:
    void KillSequence();
    engine::Color RestColor() const;
    float RestAmount() const;
    void ApplyOutline();

    UiJigsawPictureScr* uiJigsawPictureScr = nullptr;
    engine::Ref<engine::ui::Image> img;
    engine::Ref<engine::ui::Button> bt;
    FragmentMaterial mat;
    engine::SpritePtr texture;
    int index = 0;
    int fragmentIndex = 0;
    engine::TweenHandle sequence;
};

}  // namespace GameFlows::Main::UI::Jigsaw
