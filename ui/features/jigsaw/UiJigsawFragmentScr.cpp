/*
 * Draws one cell of a jigsaw grid, cropped from the whole picture, with an outline made of four
 * edge images. Build creates the cell, Initialized finds its components, the first Setup assigns
 * the fragment and picture, and the second crops that picture. The outline tweens write their
 * values into mat, and LateUpdate carries them over to the edges. Whether the fragment is open
 * isn't stored in the cell but worked out from JigsawData at each check.
 */
#include "ui/features/jigsaw/UiJigsawFragmentScr.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "gamecore/jigsaw/JigsawData.h"
#include "ui/features/jigsaw/UiJigsawPictureScr.h"
#include "uiframework/UiKit.h"

namespace GameFlows::Main::UI::Jigsaw {

using MyManager::GameUI::UiKit;

namespace {

// Locked cells are made transparent with this instead of being deactivated, so their outline
// edges, which are child objects, can still show.
constexpr engine::Color kClear{1, 1, 1, 0};

int UnlockedCount() {
    const JigsawData* data = JigsawData::Instance();
    return data ? data->totalFragmentUnlockCount : 0;
}

}  // namespace

void UiJigsawFragmentScr::Initialized(UiJigsawPictureScr* grid, int cellIndex) {
    uiJigsawPictureScr = grid;
    index = cellIndex;
    img = gameObject().GetComponent<engine::ui::Image>();
    bt = gameObject().GetComponent<engine::ui::Button>();
    mat = {};
}

// Needs Initialized first, which finds the image. The whole picture is shown until the other Setup
// replaces it with this cell's part.
void UiJigsawFragmentScr::Setup(UiJigsawPictureScr* grid, int cellIndex, int fragment,
                                const engine::SpritePtr& picture) {
    uiJigsawPictureScr = grid;
    index = cellIndex;
    fragmentIndex = fragment;
    texture = picture;
    if (auto* image = img.Get()) image->overrideSprite = picture;
    if (auto* text = level_TMP.Get()) {
        // Fragments count from 0 and level numbers from 1, so fragment 4 is labelled 5.
        text->text = std::to_string(fragmentIndex + 1);
        text->color = kClear;
        text->gameObject().SetActive(false);
    }
    // Stops a ripple left from the previous fragment and sets the resting outline. It must come
    // after fragmentIndex is assigned, because the resting look depends on IsUnlock.
    SetOutline(0);
}

// Crops a copy of the sprite, since changing the rect of the picture itself would change it for
// every other holder. Without an image or a picture, just the values in mat are updated.
void UiJigsawFragmentScr::Setup(engine::Vec2 tiling, engine::Vec2 offset) {
    mat.tiling = tiling;
    mat.offset = offset;
    auto* image = img.Get();
    if (!image || !texture) return;
    // the picture's region this cell shows (offsets count from the bottom, pixels from the top)
    auto part = std::make_shared<engine::Sprite>(*texture);
    const float w = texture->width(), h = texture->height();
    const float x0 = texture->rect.w > 0 ? texture->rect.x : 0,
                y0 = texture->rect.h > 0 ? texture->rect.y : 0;
    // The vertical axis is flipped here. For a 400 by 400 picture at the origin, tiling 0.25 by
    // 0.25 and offset (0.5, 0.75) give x 200, y (1 - 0.75 - 0.25) * 400 = 0 and a size of 100 by
    // 100, which is a cell of the top row.
    part->rect = {x0 + offset.x * w, y0 + (1 - offset.y - tiling.y) * h, tiling.x * w, tiling.y * h};
    image->overrideSprite = part;
}

// With an unlock count of 5, fragments 0 to 4 are open. Without JigsawData the count is 0 and all
// cells are locked.
bool UiJigsawFragmentScr::IsUnlock() const {
    return fragmentIndex < UnlockedCount();
}

// The fade started in UiUpdateEndGame isn't part of the sequence, so it has to be killed
// separately through its target, the image.
void UiJigsawFragmentScr::KillSequence() {
    if (sequence) sequence->Kill();
    sequence.reset();
    if (auto* image = img.Get()) gameObject().world().tweens().Kill(image);
}

engine::Color UiJigsawFragmentScr::RestColor() const {
    if (IsUnlock()) return engine::Color::White();
    return uiJigsawPictureScr ? uiJigsawPictureScr->BrownOutlineColor()
                              : engine::Color::FromRGBA8(120, 78, 46);
}

float UiJigsawFragmentScr::RestAmount() const {
    return IsUnlock() ? 0 : OutlineNoneAmount;
}

// The value counts for open cells only; a locked cell keeps OutlineNoneAmount whatever is passed.
// The edges are refreshed at once, without waiting for LateUpdate.
void UiJigsawFragmentScr::SetOutline(float outlineValue) {
    KillSequence();
    mat.outlineColor = RestColor();
    mat.outlineAmount = IsUnlock() ? outlineValue : OutlineNoneAmount;
    if (auto* text = level_TMP.Get()) text->gameObject().SetActive(false);
    ApplyOutline();
}

void UiJigsawFragmentScr::SetOutline(float outlineAmount, float outlineAlpha, float time) {
    KillSequence();
    engine::ui::Text* text = level_TMP.Get();
    if (text) text->gameObject().SetActive(true);
    auto amountTo = [this](float to, float t) {
        return engine::Tweens::To([this] { return mat.outlineAmount; },
                                  [this](float v) { mat.outlineAmount = v; }, to, t);
    };
    auto colorTo = [this](engine::Color to, float t) {
        return engine::Tweens::To([this] { return mat.outlineColor; },
                                  [this](engine::Color c) { mat.outlineColor = c; }, to, t);
    };
    auto textTo = [text](float alpha, float t) {
        return engine::Tweens::To([text] { return text ? text->color : kClear; },
                                  [text](engine::Color c) {
                                      if (text) text->color = c;
                                  },
                                  engine::Color(1, 1, 1, alpha), t);
    };
    const bool open = IsUnlock();
    auto seq = engine::Tweens::NewSequence();
    seq->Append(amountTo(outlineAmount, time));
    seq->Join(colorTo(engine::Color(1, 1, 1, outlineAlpha), time));
    seq->Join(textTo(1, time));
    seq->AppendInterval(kRippleHoldSeconds);
    seq->Append(amountTo(RestAmount(), time));
    // An open cell goes to transparent white and not to RestColor, which is opaque white for it,
    // so the outline fades out while it narrows.
    seq->Join(colorTo(open ? engine::Color(1, 1, 1, 0) : RestColor(), time));
    seq->Join(textTo(0, time));
    seq->AppendCallback([text] {
        if (text) text->gameObject().SetActive(false);
    });
    seq->SetUpdate(true);
    sequence = seq;
}

void UiJigsawFragmentScr::UiUpdate() {
    const bool open = IsUnlock();
    if (auto* image = img.Get()) image->color = open ? engine::Color::White() : kClear;
    if (auto* button = bt.Get()) button->interactable = open;
}

void UiJigsawFragmentScr::UiUpdateEndGame() {
    KillSequence();
    auto* image = img.Get();
    if (!IsUnlock()) {
        if (image) image->color = kClear;
        if (auto* button = bt.Get()) button->interactable = false;
        return;
    }
    if (image) image->color = engine::Color::White();
    if (auto* button = bt.Get()) button->interactable = true;
    // Picks the fragment unlocked last: with a count of 5 that is fragment 4. The other open cells
    // stop here and stay still.
    if (UnlockedCount() != fragmentIndex + 1 || !image) return;
    // the newest fragment fades in and keeps glowing
    image->color.a = 0;
    // The alpha is already 0, so the fragment stays unseen during the one-second delay and then
    // appears over 0.8 seconds. The target is what lets KillSequence find this tween.
    engine::Tweens::To([image] { return image->color.a; }, [image](float a) { image->color.a = a; }, 1.0f,
                       0.8f)
        ->SetDelay(1.0f)
        .SetUpdate(true)
        .SetTarget(image);
    mat.outlineAmount = 0.2f;
    mat.outlineColor = engine::Color(1, 1, 1, 0);
    auto alphaTo = [this](float a) {
        return engine::Tweens::To([this] { return mat.outlineColor.a; },
                                  [this](float v) { mat.outlineColor.a = v; }, a, 0.5f);
    };
    auto seq = engine::Tweens::NewSequence();
    seq->Append(alphaTo(1));
    seq->Append(alphaTo(0));
    // The glow loops without end, so it lasts until KillSequence or OnDestroy kills it.
    seq->SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo).SetUpdate(true);
    sequence = seq;
}

void UiJigsawFragmentScr::OnClickBt() {
    if (uiJigsawPictureScr) uiJigsawPictureScr->OnClickFragmentBt(index, fragmentIndex);
}

void UiJigsawFragmentScr::ApplyOutline() {
    auto* rt = engine::ui::RectTransform::Of(gameObject());
    const float side = rt ? std::min(rt->size().x, rt->size().y) : 0;
    // Taking the smaller side gives all four edges the same thickness: an amount of 0.025 on a 120
    // by 100 cell is 2.5. Without a rect the width is 0 and the edges are disabled.
    const float width = mat.outlineAmount * side;
    // left, right, bottom, top
    for (size_t i = 0; i < outlineEdges.size(); ++i) {
        auto* edge = outlineEdges[i].Get();
        if (!edge) continue;
        edge->color = mat.outlineColor;
        edge->SetEnabled(width > 0.01f && mat.outlineColor.a > 0.001f);
        auto* e = engine::ui::RectTransform::Of(edge->gameObject());
        const bool vertical = i < 2;
        // The anchors from Build already stretch each edge along its side of the cell, so 0 on
        // that axis means full length and only the thickness is set.
        e->sizeDelta = vertical ? engine::Vec2{width, 0} : engine::Vec2{0, width};
    }
}

void UiJigsawFragmentScr::LateUpdate() {
    ApplyOutline();
}

void UiJigsawFragmentScr::OnDestroy() {
    // the outline tweens write into this cell
    if (sequence) sequence->Kill();
}

UiJigsawFragmentScr* UiJigsawFragmentScr::Build(engine::GameObject* parent) {
    auto* image = UiKit::Image(parent, "Fragment", "");
    auto* node = &image->gameObject();
    auto* button = node->AddComponent<engine::ui::Button>();
    button->targetGraphic = image;
    // The button does no tinting of its own, as UiUpdate uses the image colour to show whether the
    // fragment is open.
    button->transition = engine::ui::Selectable::Transition::None;
    auto* cell = node->AddComponent<UiJigsawFragmentScr>();
    button->onClick.AddListener([cell] { cell->OnClickBt(); });
    // anchors of the left, right, bottom and top edges
    const engine::Vec2 mins[] = {{0, 0}, {1, 0}, {0, 0}, {0, 1}};
    const engine::Vec2 maxs[] = {{0, 1}, {1, 1}, {1, 0}, {1, 1}};
    const engine::Vec2 pivots[] = {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0.5f, 1}};
    // The order left, right, bottom, top must be kept, because ApplyOutline treats the first two
    // edges as vertical.
    for (size_t i = 0; i < 4; ++i) {
        auto* edge = UiKit::Image(node, "Outline", "");
        edge->raycastTarget = false;
        auto* rt = engine::ui::RectTransform::Of(edge->gameObject());
        rt->anchorMin = mins[i];
        rt->anchorMax = maxs[i];
        rt->pivot = pivots[i];
        rt->SetAnchoredPosition({0, 0});
        cell->outlineEdges[i] = edge;
    }
    auto* level = UiKit::Title(node, "Level", "", 34);
    UiKit::Stretch(&level->gameObject());
    level->gameObject().SetActive(false);
    cell->level_TMP = level;
    return cell;
}

}  // namespace GameFlows::Main::UI::Jigsaw
