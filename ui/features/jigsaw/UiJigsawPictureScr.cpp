/*
 * Lays a picture out as a grid of fragment cells and turns taps and swipes on it into panel calls.
 * Either Setup stores the picture and its first fragment index, works out a cell size and hands
 * both to Fill, which reuses, hides or makes cells. The start index has to be stored before Fill
 * runs, because Fill derives each cell's overall fragment index from it. After that, updates,
 * end-game updates and taps walk the same cell list, so a cell's position in the list is also its
 * place in the grid.
 */
#include "ui/features/jigsaw/UiJigsawPictureScr.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "gamecore/jigsaw/JigsawData.h"
#include "gamecore/jigsaw/JigsawManager.h"
#include "ui/features/jigsaw/UiJigsawPanel.h"
#include "uiframework/UiKit.h"

namespace GameFlows::Main::UI::Jigsaw {

namespace {

// Used for the swipe distance in OnEndDrag: 0.075 of 720 means a drag must cover more than 54
// canvas units sideways.
constexpr float kCanvasWidth = 720;

}  // namespace

void UiJigsawPictureScr::Initialized(UiJigsawPanel* owner) {
    panel = owner;
    pictureIndex = -1;
}

void UiJigsawPictureScr::Setup(UiJigsawPanel* owner, int picture, const JigsawInfo* jigsawInfo, int start) {
    panel = owner;
    pictureIndex = picture;
    startPictureFragmentIndex = start;
    // With nullptr as the other branch the conditional yields a temporary; binding it to a const
    // reference keeps it alive until the method returns.
    const engine::SpritePtr& sprite = jigsawInfo ? jigsawInfo->PictureSpr() : nullptr;
    engine::Vec2 cell{0, 0};
    if (jigsawInfo && sprite && jigsawInfo->FragmentCount() > 0)
        cell = {sprite->width() / static_cast<float>(jigsawInfo->size.x),
                sprite->height() / static_cast<float>(jigsawInfo->size.y)};
    Fill(jigsawInfo, cell);
}

// Takes the picture from the saved progress instead of from the caller and divides the parent's
// own size among the cells. Swiping is switched off, since this grid follows the current picture
// and has no neighbours to turn to.
void UiJigsawPictureScr::Setup(UiJigsawPanel* owner) {
    panel = owner;
    canSwipe = false;
    JigsawManager* jigsaw = JigsawManager::Instance();
    const JigsawData* data = JigsawData::Instance();
    pictureIndex = data ? data->currentPictureIndex : -1;
    startPictureFragmentIndex = jigsaw ? jigsaw->GetStartPictureFragmentIndex(pictureIndex) : 0;
    const JigsawInfo* info = jigsaw ? jigsaw->GetJigsawInfo(pictureIndex) : nullptr;
    engine::Vec2 cell{0, 0};
    if (auto* parent = fragmentScrs_Parent.Get(); parent && info && info->FragmentCount() > 0)
        cell = {parent->size().x / static_cast<float>(info->size.x),
                parent->size().y / static_cast<float>(info->size.y)};
    Fill(info, cell);
}

// Brings the cells in line with the given picture. The list never shrinks: going from 12 fragments
// to 9 hides cells 9 to 11, and they are shown again when a larger picture needs them.
void UiJigsawPictureScr::Fill(const JigsawInfo* jigsawInfo, engine::Vec2 cellSize) {
    // no picture (an empty list) or an empty grid: nothing to show
    const int total = jigsawInfo ? jigsawInfo->FragmentCount() : 0;
    size = total > 0 ? jigsawInfo->size : JigsawInfo::Size{};
    totalPictureFragmentsCount = total;
    engine::ui::RectTransform* parent = fragmentScrs_Parent.Get();
    if (parent && total > 0)
        if (auto* grid = parent->gameObject().GetComponent<engine::ui::GridLayoutGroup>()) {
            grid->cellSize = cellSize;
            grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
            grid->constraintCount = size.x;
        }
    const engine::SpritePtr picture = total > 0 ? jigsawInfo->PictureSpr() : nullptr;
    const engine::Vec2 tiling = total > 0 ? engine::Vec2{1.0f / size.x, 1.0f / size.y} : engine::Vec2{1, 1};
    // Divides by size.x and size.y, so it may run only when total is above zero; both callers
    // below ensure that.
    auto place = [&](UiJigsawFragmentScr* cell, int j) {
        const int col = j % size.x, row = j / size.x;
        cell->Setup(this, j, startPictureFragmentIndex + j, picture);
        // Rows count from the top while the vertical offset counts from the bottom, hence the 1
        // minus. In a grid 3 wide and 4 high, j = 5 is column 2, row 1, which gives the offset
        // (0.667, 0.5) with a tiling of (0.333, 0.25).
        cell->Setup(tiling, {static_cast<float>(col) / size.x, 1.0f - static_cast<float>(row + 1) / size.y});
        cell->SetActive(true);
    };
    for (size_t j = 0; j < uiJigsawFragmentScrs.size(); ++j) {
        UiJigsawFragmentScr* cell = uiJigsawFragmentScrs[j].Get();
        // A cell that is gone keeps its slot, so the positions of the cells after it still match
        // their fragments.
        if (!cell) continue;
        if (static_cast<int>(j) < total)
            place(cell, static_cast<int>(j));
        else
            cell->SetActive(false);
    }
    // The panel's template wins over the grid's own one. Both are members, so this refers to the
    // chosen one without copying it.
    const Template& make =
        panel && panel->uiJigsawFragmentScr_Prf ? panel->uiJigsawFragmentScr_Prf : fragmentTemplate;
    while (parent && make && static_cast<int>(uiJigsawFragmentScrs.size()) < total) {
        UiJigsawFragmentScr* cell = make(&parent->gameObject());
        // Without a new cell the list would not grow and the loop would never end.
        if (!cell) break;
        // The size before the append is the new cell's position, so cells are numbered in the
        // order they are made.
        const int j = static_cast<int>(uiJigsawFragmentScrs.size());
        cell->Initialized(this, j);
        place(cell, j);
        uiJigsawFragmentScrs.emplace_back(cell);
    }
}

void UiJigsawPictureScr::UiUpdate() {
    for (auto& ref : uiJigsawFragmentScrs)
        if (auto* cell = ref.Get(); cell && cell->Active()) cell->UiUpdate();
}

void UiJigsawPictureScr::UiUpdateEndGame() {
    const JigsawData* data = JigsawData::Instance();
    if (!data || totalPictureFragmentsCount <= 0) return;
    // a finished picture whose last fragment moved on is left as it is
    if (data->currentFragmentIndex >= startPictureFragmentIndex + totalPictureFragmentsCount) return;
    for (int j = 0; j < totalPictureFragmentsCount && j < static_cast<int>(uiJigsawFragmentScrs.size()); ++j)
        if (auto* cell = uiJigsawFragmentScrs[static_cast<size_t>(j)].Get()) cell->UiUpdateEndGame();
}

// Sends a ripple out from the tapped cell, then tells the panel which fragment was picked.
// Distance is counted in steps along columns and rows, so a diagonal neighbour is 2 away.
void UiJigsawPictureScr::OnClickFragmentBt(int index, int fragmentIndex) {
    if (size.x <= 0) return;
    const int cc = index % size.x, rc = index / size.x;
    for (int i = 0; i < totalPictureFragmentsCount && i < static_cast<int>(uiJigsawFragmentScrs.size());
         ++i) {
        UiJigsawFragmentScr* cell = uiJigsawFragmentScrs[static_cast<size_t>(i)].Get();
        if (!cell) continue;
        const int d = std::abs(i % size.x - cc) + std::abs(i / size.x - rc);
        // The strength falls by a fifth for each step: 1 at the tapped cell, 0.6 at distance 2,
        // and 0 from distance 5 on. The last argument of SetOutline runs the other way, from 0.5
        // up to 1.5.
        const float alpha = std::clamp(1.0f - static_cast<float>(d) / kRippleReach, 0.0f, 1.0f);
        cell->SetOutline(UiJigsawFragmentScr::kRippleAmount, alpha, 1.5f - alpha);
    }
    if (panel) panel->OnClick_FragmentBt(pictureIndex, fragmentIndex);
}

void UiJigsawPictureScr::OnInitializePotentialDrag(engine::ui::PointerEventData& e) {
    e.useDragThreshold = true;
}

void UiJigsawPictureScr::OnBeginDrag(engine::ui::PointerEventData& e) {
    if (!canSwipe) return;
    dragTime = engine::Time::time();
    dragPos = e.canvasPosition;
}

// Counts a drag as a swipe only when it lasted more than 0.05 and less than 2 on the engine clock,
// and went clearly more sideways than up or down. A drag of 60 across and 50 down passes, as 60
// exceeds both 57.5 and 54; with 55 down it fails, as 63.25 is needed.
void UiJigsawPictureScr::OnEndDrag(engine::ui::PointerEventData& e) {
    if (!canSwipe || !panel) return;
    const float dt = engine::Time::time() - dragTime;
    const engine::Vec2 d = e.canvasPosition - dragPos;
    if (dt <= 0.05f || dt >= 2.0f) return;
    if (std::abs(d.x) <= 1.15f * std::abs(d.y) || std::abs(d.x) <= 0.075f * kCanvasWidth) return;
    // Dragging to the right pulls the previous picture in from the left.
    if (d.x > 0)
        panel->OnClick_PrevPictureBt();
    else
        panel->OnClick_NextPictureBt();
}

// Builds an empty grid; the cells appear once the caller runs Setup.
UiJigsawPictureScr* UiJigsawPictureScr::BuildFitted(engine::GameObject* parent, engine::Vec2 box,
                                                    bool tappable) {
    auto* node = MyManager::GameUI::UiKit::Node(parent, "Picture");
    MyManager::GameUI::UiKit::Place(node, {0.5f, 0.5f}, box);
    auto* cells = MyManager::GameUI::UiKit::Node(node, "Fragments");
    // The layout group must sit on the node that becomes fragmentScrs_Parent, because Fill looks
    // for it there.
    cells->AddComponent<engine::ui::GridLayoutGroup>()->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    if (!tappable) cells->AddComponent<engine::ui::CanvasGroup>()->blocksRaycasts = false;
    auto* grid = node->AddComponent<UiJigsawPictureScr>();
    grid->canSwipe = false;
    grid->fragmentScrs_Parent = MyManager::GameUI::UiKit::Rect(cells);
    return grid;
}

}  // namespace GameFlows::Main::UI::Jigsaw
