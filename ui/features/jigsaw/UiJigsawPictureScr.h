#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "gamecore/jigsaw/JigsawInfo.h"
#include "ui/features/jigsaw/UiJigsawFragmentScr.h"

namespace GameFlows::Main::UI::Jigsaw {

class UiJigsawPanel;

// The fragment grid of one picture: cells made from a template, each showing its part of the
// picture once its level is unlocked. A horizontal swipe turns to the next or previous picture.
class UiJigsawPictureScr : public engine::Component,
                           public engine::ui::IInitializePotentialDragHandler,
                           public engine::ui::IBeginDragHandler,
                           public engine::ui::IDragHandler,
                           public engine::ui::IEndDragHandler {
  public:
    using Template = std::function<UiJigsawFragmentScr*(engine::GameObject* parent)>;
    static constexpr float kRippleReach = 5.0f;

    engine::Color brownOutlineColor = engine::Color::FromRGBA8(120, 78, 46);
    engine::Ref<engine::ui::RectTransform> fragmentScrs_Parent;
    std::vector<engine::Ref<UiJigsawFragmentScr>> uiJigsawFragmentScrs;
    bool canSwipe = true;
    // Cells of grids that no picture screen owns.
    Template fragmentTemplate = &UiJigsawFragmentScr::Build;

    engine::Color BrownOutlineColor() const { return brownOutlineColor; }
    int PictureIndex() const { return pictureIndex; }
    int StartPictureFragmentIndex() const { return startPictureFragmentIndex; }
    int TotalPictureFragmentsCount() const { return totalPictureFragmentsCount; }
    JigsawInfo::Size Size() const { return size; }

    void Initialized(UiJigsawPanel* panel);
    // The grid of one picture at the picture's own pixel size; no picture hides every cell.
    void Setup(UiJigsawPanel* panel, int pictureIndex, const JigsawInfo* jigsawInfo,
               int startPictureFragmentIndex);
    // The grid of the current picture, fitted to the parent (the win screen and the home card).
    void Setup(UiJigsawPanel* panel);
    void UiUpdate();
    void UiUpdateEndGame();
    void OnClickFragmentBt(int index, int fragmentIndex);

    void OnInitializePotentialDrag(engine::ui::PointerEventData& e) override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& /*e*/) override {}
    void OnEndDrag(engine::ui::PointerEventData& e) override;

    // A grid of the current picture in a box of this size under parent (the win screen and the
    // home card); a grid that is only looked at lets taps through to what lies under it.
    static UiJigsawPictureScr* BuildFitted(engine::GameObject* parent, engine::Vec2 size, bool tappable);

  private:
    void Fill(const JigsawInfo* jigsawInfo, engine::Vec2 cellSize);

    UiJigsawPanel* panel = nullptr;
    int pictureIndex = -1;
    int startPictureFragmentIndex = 0;
    int totalPictureFragmentsCount = 0;
    JigsawInfo::Size size;
    float dragTime = 0;
    engine::Vec2 dragPos;
};

}  // namespace GameFlows::Main::UI::Jigsaw
