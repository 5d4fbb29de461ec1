/*
 * Runs the screen where pictures are browsed, a fragment is picked and its level is started. The
 * selected picture and fragment are kept in JigsawData and not in the panel: the click handlers
 * write them there and the labels are redrawn from them. Turning a page runs the whole UiUpdate,
 * while picking a fragment refreshes only the level text. Build creates and wires the nodes, and
 * Initialized then connects the fragment grid to the panel.
 */
#include "ui/features/jigsaw/UiJigsawPanel.h"

#include <algorithm>

#include "engine/ui/GridLayoutGroup.h"
#include "gamecore/jigsaw/JigsawData.h"
#include "gamecore/jigsaw/JigsawManager.h"
#include "gameplay/main/MainManager.h"
#include "monetisation/ads/AdsID.h"
#include "monetisation/ads/AdsManager.h"
#include "ui/screens/UiScreenFlow.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiLocal.h"
#include "uiframework/UiManager.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Main::UI::Jigsaw {

using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiLocal;
using MyManager::GameUI::UiPanelAnimations;
using Orvane::MonetSystem::AdsManager;

namespace {

// A missing manager counts as an empty list, which TurnPicture and OnClick_PlayBt treat as nothing
// to do.
int PictureCount() {
    JigsawManager* jigsaw = JigsawManager::Instance();
    return jigsaw ? jigsaw->TotalPicturesCount() : 0;
}

void Interactable(const engine::Ref<engine::ui::Button>& button, bool value) {
    if (auto* b = button.Get()) b->interactable = value;
}

}  // namespace

void UiJigsawPanel::Initialized() {
    UiPanelAbstract::Initialized();
    if (auto* grid = uiJigsawPictureScr.Get()) grid->Initialized(this);
}

// An index of -1 means that no picture is selected yet, so the panel starts on the current one,
// and clearing the fragment makes PlayLevel fall back to the current level. An earlier selection
// is kept on reopening. This runs before the base Open so that the selection is in place while the
// panel opens.
void UiJigsawPanel::Open(bool isSwitch) {
    if (JigsawData* data = JigsawData::Instance(); data && data->selectPictureIndex == -1) {
        data->selectPictureIndex = data->currentPictureIndex;
        data->selectFragmentIndex = -1;
    }
    UiPanelAbstract::Open(isSwitch);
}

void UiJigsawPanel::UiUpdate() {
    UiPanelAbstract::UiUpdate();
    JigsawManager* jigsaw = JigsawManager::Instance();
    const JigsawData* data = JigsawData::Instance();
    const int p = data ? data->selectPictureIndex : -1;
    const JigsawInfo* info = jigsaw ? jigsaw->GetJigsawInfo(p) : nullptr;
    if (auto* grid = uiJigsawPictureScr.Get()) {
        // The grid is set up even when info is null, so that it doesn't go on showing the picture
        // from the previous update.
        grid->Setup(this, p, info, jigsaw ? jigsaw->GetStartPictureFragmentIndex(p) : 0);
        grid->UiUpdate();
    }
    if (auto* backdrop = pictureBackdrop_Img.Get()) {
        backdrop->sprite = info ? info->PictureSpr() : nullptr;
        backdrop->SetEnabled(info != nullptr);
    }
    if (info) {
        if (auto* name = pictureNameTMP.Get())
            name->text = std::to_string(p + 1) + ". " + info->PictureName();
        // PictureName is also the localisation key. Its raw text stands in the label, such as "1.
        // Name" for index 0, until the coroutine puts the translated one there.
        StartCoroutine(TShowPictureName(p, info->PictureName()));
    } else if (auto* name = pictureNameTMP.Get()) {
        name->text.clear();
    }
    // without a picture there is nothing to browse or play
    Interactable(prevBt, info && p > 0);
    // The last valid index is the count minus one: with 5 pictures the button is off at index 4.
    Interactable(nextBt, info && p < PictureCount() - 1);
    Interactable(playBt, info != nullptr);
    ShowLevelText();
}

// Both parameters are taken by value, since the coroutine may still be waiting after UiUpdate has
// returned and a reference could dangle. JigsawData is read after the wait, so the check sees the
// selection as it is by then.
engine::Task<void> UiJigsawPanel::TShowPictureName(int pictureIndex, std::string key) {
    const std::string text = co_await UiLocal::TGet(std::move(key));
    const JigsawData* data = JigsawData::Instance();
    // a later turn of the page has its own name on the way
    if (!data || data->selectPictureIndex != pictureIndex) co_return;
    if (auto* name = pictureNameTMP.Get()) name->text = std::to_string(pictureIndex + 1) + ". " + text;
}

// A picked fragment wins, index 0 included; any negative value means none is picked and gives the
// current one. The result counts from 0, and -1 stands for missing data.
int UiJigsawPanel::PlayLevel() const {
    const JigsawData* data = JigsawData::Instance();
    if (!data) return -1;
    return data->selectFragmentIndex >= 0 ? data->selectFragmentIndex : data->currentFragmentIndex;
}

// Index 4 is shown as 5 after the level word. Without data PlayLevel gives -1, so the number shown
// is 0.
void UiJigsawPanel::ShowLevelText() {
    stringBuilder = levelSE + " " + std::to_string(PlayLevel() + 1);
    if (auto* text = level_TMP.Get()) text->text = stringBuilder;
}

void UiJigsawPanel::TurnPicture(int step) {
    JigsawData* data = JigsawData::Instance();
    const int count = PictureCount();
    // an empty list has no range to clamp into
    if (!data || count <= 0) return;
    // Steps past either end stay on the last valid picture: at index 4 of 5, a step of 1 gives 4
    // again. The picked fragment isn't changed here.
    data->selectPictureIndex = std::clamp(data->selectPictureIndex + step, 0, count - 1);
    UiUpdate();
}

void UiJigsawPanel::OnClick_PrevPictureBt() {
    TurnPicture(-1);
}

void UiJigsawPanel::OnClick_NextPictureBt() {
    TurnPicture(1);
}

// Refreshing the text is enough here. A full UiUpdate would set up the grid again and start
// another name lookup.
void UiJigsawPanel::OnClick_FragmentBt(int pictureIndex, int fragmentIndex) {
    JigsawData* data = JigsawData::Instance();
    if (!data) return;
    data->selectPictureIndex = pictureIndex;
    data->selectFragmentIndex = fragmentIndex;
    ShowLevelText();
}

void UiJigsawPanel::OnClick_PlayBt() {
    const int level = PlayLevel();
    MainManager* main = MainManager::Instance();
    // A level of -1 means there is no data, and without pictures the current index has nothing to
    // refer to, so neither case starts a level.
    if (!main || level < 0 || PictureCount() <= 0) return;
    main->CreateLevelAtPlayPanel(MyManager::Gameplay::GameplayType::Normal, level, level);
}

// The coins are paid from the callback given to the ad manager, so the click alone pays nothing.
void UiJigsawPanel::OnClick_MoreCoinBt() {
    AdsManager::Instance()->ShowRewardedAd([this] { OnAdsRewarded_MoreCoin(); }, AdsID::Jigsaw_FreeCoin);
}

void UiJigsawPanel::OnAdsRewarded_MoreCoin() {
    UiScreenFlow::PayFreeCoins(kFreeCoinAmount);
}

// The translated word is stored because ShowLevelText builds the label anew each time the level
// changes.
void UiJigsawPanel::OnStringUpdate_Level_LSE(const std::string& value) {
    levelSE = value;
    ShowLevelText();
}

UiJigsawPanel* UiJigsawPanel::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiJigsawPanel");
    auto* panel = node->AddComponent<UiJigsawPanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Popup());
    auto* back = UiKit::Image(node, "Back", "", engine::Color::FromRGBA8(250, 236, 214));
    UiKit::Stretch(&back->gameObject());
    auto* header = UiKit::Image(node, "Header", "panel_header");
    UiKit::Place(&header->gameObject(), {0.5f, 1}, {520, 110}, {0, -80});
    auto* title = UiKit::Title(&header->gameObject(), "Title", "Pictures", 48);
    UiKit::Stretch(&title->gameObject(), 20, 20, 8, 20);
    auto* home = UiKit::IconButton(node, "BackBt", "button_round_blue", "glyph_home");
    UiKit::Place(&home->gameObject(), {0, 1}, {100, 100}, {70, -80});
    home->onClick.AddListener([panel] { panel->OnClick_BackBt(); });

    auto* name = UiKit::Label(node, "PictureName", "", 40, UiKit::kInk, true);
    UiKit::Place(&name->gameObject(), {0.5f, 1}, {620, 60}, {0, -175});

    auto* frame = UiKit::Image(node, "Frame", "panel_inner");
    UiKit::Place(&frame->gameObject(), {0.5f, 0.5f}, {640, 640}, {0, 110});
    // Locked fragments are transparent, so this faint copy of the picture is what appears in their
    // place. It has the same 600 by 600 size and centre as the fragment grid, and the two must
    // stay equal for the parts to line up.
    auto* backdrop =
        UiKit::Image(&frame->gameObject(), "PictureBackdrop", "", engine::Color(0.35f, 0.3f, 0.3f, 0.22f));
    UiKit::Place(&backdrop->gameObject(), {0.5f, 0.5f}, {600, 600});
    backdrop->raycastTarget = false;
    auto* gridNode = UiKit::Node(&frame->gameObject(), "Fragments");
    UiKit::Place(gridNode, {0.5f, 0.5f}, {600, 600});
    auto* grid = gridNode->AddComponent<engine::ui::GridLayoutGroup>();
    grid->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    // The component sits on the frame, while the cells belong under the separate Fragments node,
    // which also carries the grid layout.
    auto* picture = frame->gameObject().AddComponent<UiJigsawPictureScr>();
    picture->fragmentScrs_Parent = UiKit::Rect(gridNode);

    auto* prev = UiKit::IconButton(node, "PrevBt", "button_round_orange", "glyph_arrow_left");
    UiKit::Place(&prev->gameObject(), {0.5f, 0}, {100, 100}, {-250, 370});
    prev->onClick.AddListener([panel] { panel->OnClick_PrevPictureBt(); });
    auto* next = UiKit::IconButton(node, "NextBt", "button_round_orange", "glyph_arrow_right");
    UiKit::Place(&next->gameObject(), {0.5f, 0}, {100, 100}, {250, 370});
    next->onClick.AddListener([panel] { panel->OnClick_NextPictureBt(); });
    auto* level = UiKit::Label(node, "Level", "Level 1", 38, UiKit::kInk, true);
    UiKit::Place(&level->gameObject(), {0.5f, 0}, {360, 60}, {0, 370});

    auto* play = UiKit::TextButton(node, "PlayBt", "button_green", "Play", 50);
    UiKit::Place(&play->gameObject(), {0.5f, 0}, {300, 120}, {-90, 250});
    play->onClick.AddListener([panel] { panel->OnClick_PlayBt(); });
    auto* more = UiKit::Button(node, "MoreCoinBt", "button_orange");
    UiKit::Place(&more->gameObject(), {0.5f, 0}, {200, 96}, {180, 250});
    // The 30 is written out here and not taken from kFreeCoinAmount, so a change to that amount
    // needs a change to this caption as well.
    auto* moreText = UiKit::Title(&more->gameObject(), "Caption", "+30 <sprite=0>", 32);
    UiKit::Stretch(&moreText->gameObject(), 66, 8, 6, 12);
    UiKit::Icon(&more->gameObject(), "Ad", "icon_ad_badge", {56, 56}, {0, 0.5f}, {42, 4});
    more->onClick.AddListener([panel] { panel->OnClick_MoreCoinBt(); });

    panel->level_TMP = level;
    panel->pictureNameTMP = name;
    panel->uiJigsawPictureScr = picture;
    panel->prevBt = prev;
    panel->nextBt = next;
    panel->playBt = play;
    panel->pictureBackdrop_Img = backdrop;
    // Bound after the references are set: the callback redraws through level_TMP, and a value
    // arriving before that assignment would not reach the label.
    UiLocal::Bind(node, "Level", [panel](const std::string& v) { panel->OnStringUpdate_Level_LSE(v); });
    return panel;
}

}  // namespace GameFlows::Main::UI::Jigsaw
