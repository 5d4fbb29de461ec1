/*
 * Fills, reveals and hides the reward tiles that the pop-ups share. A tile is built, then
 * initialized with its index, then set up with a reward at zero scale, and Effect finally pops it
 * to full size. The root object carries the active state, while scaling happens on the inner item,
 * which is also the target under which the tweens are registered. The static helpers apply these
 * steps to whole lists.
 */
#include "ui/popups/UiRewardedItem.h"

#include "audio/lightweight/AudioLightweightManager.h"
#include "audio/lightweight/AudioSourceScr.h"
#include "audio/output/SoundOutput.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "gamecore/inventory/InventoryManager.h"
#include "gamecore/inventory/RewardedManager.h"
#include "platform/haptics/Haptics.h"
#include "uiframework/UiKit.h"

namespace GameFlows::Main::UI {

using MyManager::GameElements::AudioSystem::LightweightSystem::AudioLightweightManager;
using MyManager::GameUI::UiKit;

// Falls back to the tile's own object when no inner item is set, so scaling and tween lookup agree
// on one object in either case.
engine::GameObject* UiRewardedItem::Item() const {
    return itemTrans ? itemTrans.Get() : &gameObject();
}

// Finds tweens by target, so each tween on a tile must be given Item() as its target or it will
// not be stopped here.
void UiRewardedItem::KillTweens() {
    gameObject().world().tweens().Kill(Item());
}

// Has to run after fxObj is assigned, since the burst component is looked up here, and before
// Setup, since it clears the icon.
void UiRewardedItem::Initialized(int tileIndex) {
    index = tileIndex;
    ShowIcon(nullptr);
    fxPs = fxObj ? fxObj->GetComponent<UiSparkleBurst>() : nullptr;
}

void UiRewardedItem::Setup(const RewardedInfo& rewardedInfo, bool ads) {
    // Starts the item at zero width and height, so an active tile stays unseen until Effect scales
    // it up.
    Item()->transform().SetLocalScale({0, 0, 1});
    const ItemInfo* item = InventoryManager::Instance()
                               ? InventoryManager::Instance()->GetItem(rewardedInfo.ItemType())
                               : nullptr;
    // With no inventory manager or an unknown item type, the tile is hidden, and the reveal then
    // skips it. Without a reward manager the text is built here, so an amount of 5 reads "x5".
    if (item) {
        ShowIcon(item->IconSpr());
        std::string amount = RewardedManager::Instance()
                                 ? RewardedManager::Instance()->GetRewardedInfoText(rewardedInfo)
                                 : "x" + std::to_string(rewardedInfo.Amount());
        if (auto* text = amount_TMP.Get()) text->text = amount;
        SetActive(true);
    } else {
        ShowIcon(nullptr);
        if (auto* text = amount_TMP.Get()) text->text = "0";
        SetActive(false);
    }
    adsEnable = ads;
    if (auto* ad = adObj.Get()) ad->SetActive(adsEnable);
    if (auto* fx = fxObj.Get()) fx->SetActive(false);
}

void UiRewardedItem::ShowIcon(const engine::SpritePtr& sprite) {
    engine::ui::Image* icon = icon_Img.Get();
    if (!icon) return;
    // Only the override is written. A null sprite therefore uncovers the picture a builder may
    // have put in the plain sprite field.
    icon->overrideSprite = sprite;
    // an image without a picture would draw a plain block
    icon->SetEnabled(sprite != nullptr || icon->sprite != nullptr);
}

void UiRewardedItem::Deactive() {
    ShowIcon(nullptr);
    SetActive(false);
}

void UiRewardedItem::DeactiveAds() {
    adsEnable = false;
    if (auto* ad = adObj.Get()) ad->SetActive(false);
}

void UiRewardedItem::Effect() {
    engine::Transform* t = &Item()->transform();
    // Ends an earlier pop or hide first, so two tweens do not pull the same scale in different
    // directions.
    KillTweens();
    engine::Tweens::To([t] { return t->localScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                       engine::Vec3{1, 1, 1}, kPopSeconds)
        ->SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .SetTarget(Item());
    if (auto* fx = fxObj.Get()) {
        fx->SetActive(true);
        if (auto* burst = fxPs.Get(); burst && !burst->IsPlaying()) burst->Play();
    }
    platform::Haptics::Play(platform::HapticType::LightImpact);
    if (auto* audio = AudioLightweightManager::Instance()) {
        // a later tile sounds higher, so a row of rewards rises like a scale
        if (auto* voice = audio->Play(effectAudioSoundIdentify))
            if (auto* source = voice->AudioSource())
                source->SetPitch(1.0f + 0.2f * static_cast<float>(index));
    }
}

// Shrinks only tiles marked for ads; for the others it leaves the scale and any running tween
// alone.
void UiRewardedItem::EffectHide() {
    if (!adsEnable) return;
    engine::Transform* t = &Item()->transform();
    KillTweens();
    engine::Tweens::To([t] { return t->localScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                       engine::Vec3{0, 0, 1}, kPopSeconds)
        ->SetEase(engine::Ease::InBack)
        .SetUpdate(true)
        .SetTarget(Item());
}

// The tweens hold a raw pointer to the item's transform, so they are ended when the tile is
// switched off.
void UiRewardedItem::OnDisable() {
    KillTweens();
}

void UiRewardedItem::FillTiles(Tiles& tiles, const Template& tileTemplate, engine::GameObject* parent,
                               const std::vector<RewardedInfo>* rewardedInfos) {
    if (!rewardedInfos) return;
    // The count is taken before the loop and stays fixed while new tiles are appended, so t < n
    // refers only to tiles that existed at the start. With three tiles and amounts 5, 0, 2, the
    // first tile shows 5, the second is hidden and then reused for 2, and the third is hidden by
    // the last loop.
    const size_t n = tiles.size();
    size_t t = 0;
    for (size_t p = 0; p < rewardedInfos->size(); ++p) {
        const RewardedInfo& reward = (*rewardedInfos)[p];
        if (reward.Amount() > 0) {
            if (t < n) {
                if (auto* tile = tiles[t].Get()) tile->Setup(reward, false);
            } else if (tileTemplate) {
                if (UiRewardedItem* made = tileTemplate(parent)) {
                    made->Initialized(static_cast<int>(p));
                    made->Setup(reward, false);
                    tiles.emplace_back(made);
                }
            }
            // Advances even if the tile reference is dead or the template made nothing, so that
            // reward is passed over and the next one moves on.
            ++t;
        } else if (t < n) {
            // the next reward reuses this tile
            if (auto* tile = tiles[t].Get()) tile->Deactive();
        }
    }
    for (size_t i = t; i < n; ++i)
        if (auto* tile = tiles[i].Get()) tile->Deactive();
}

void UiRewardedItem::InitializeTiles(const Tiles& tiles) {
    for (size_t i = 0; i < tiles.size(); ++i)
        if (auto* tile = tiles[i].Get()) tile->Initialized(static_cast<int>(i));
}

// Takes the list by value, so the coroutine keeps its own copy while the panel's list may change
// during a wait. Each reference is resolved only at its turn, and hidden tiles are skipped without
// a delay.
engine::Task<void> UiRewardedItem::TRevealTiles(Tiles tiles) {
    for (auto& ref : tiles) {
        UiRewardedItem* tile = ref.Get();
        if (!tile || !tile->Active()) continue;
        tile->Effect();
        co_await engine::WaitRealSeconds(kRevealStepSeconds);
    }
}

// Leaves the index and the burst reference unset; both come from Initialized, which the caller has
// to arrange.
UiRewardedItem* UiRewardedItem::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiRewardedItem");
    UiKit::Place(node, {0.5f, 0.5f}, {150, 170});
    auto* tile = node->AddComponent<UiRewardedItem>();
    auto* item = UiKit::Node(node, "Item");
    tile->fxObj = &UiSparkleBurst::Build(item)->gameObject();
    auto* back = UiKit::Image(item, "Back", "panel_inner");
    back->raycastTarget = false;
    auto* icon = UiKit::Icon(item, "Icon", "", {100, 100}, {0.5f, 0.5f}, {0, 14});
    icon->color = engine::Color::White();
    auto* amount = UiKit::Title(item, "Amount", "", 34);
    UiKit::Place(&amount->gameObject(), {0.5f, 0}, {150, 44}, {0, 26});
    auto* ad = UiKit::Icon(item, "Ad", "icon_ad_badge", {56, 56}, {1, 1}, {-10, -10});
    tile->itemTrans = item;
    tile->icon_Img = icon;
    tile->amount_TMP = amount;
    tile->adObj = &ad->gameObject();
    tile->effectAudioSoundIdentify = AudioSoundIdentify::FromNames("UiSounds", "reward_tile");
    return tile;
}

}  // namespace GameFlows::Main::UI
