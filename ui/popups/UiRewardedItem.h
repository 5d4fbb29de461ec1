#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "audio/lightweight/AudioSoundIdentify.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamecore/inventory/RewardedInfo.h"
#include "ui/popups/UiSparkleBurst.h"

namespace GameFlows::Main::UI {

// One reward on a reward pop-up: the item's icon and amount, revealed with a pop, a burst of
// sparkles, a light haptic pulse and a sound that rises with the tile's position.
class UiRewardedItem : public engine::Component {
  public:
    using AudioSoundIdentify = MyManager::GameElements::AudioSystem::LightweightSystem::AudioSoundIdentify;
    // Makes a tile under the parent (the tile template).
    using Template = std::function<UiRewardedItem*(engine::GameObject* parent)>;
    using Tiles = std::vector<engine::Ref<UiRewardedItem>>;

    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kRevealStepSeconds = 0.25f;

    engine::Ref<engine::GameObject> itemTrans;
    engine::Ref<engine::ui::Image> icon_Img;
    engine::Ref<engine::GameObject> adObj;
    engine::Ref<engine::ui::Text> amount_TMP;
    engine::Ref<engine::GameObject> fxObj;
    AudioSoundIdentify effectAudioSoundIdentify;

    int Index() const { return index; }
    bool AdsEnable() const { return adsEnable; }
    bool Active() const { return gameObject().activeSelf(); }
    void SetActive(bool value) { gameObject().SetActive(value); }

    void Initialized(int tileIndex);
    void Setup(const RewardedInfo& rewardedInfo, bool ads);
    void Deactive();
    void DeactiveAds();
    void Effect();
    void EffectHide();
    void OnDisable() override;

    // The fill shared by every reward pop-up: each reward above 0 takes the next tile (made
    // from the template when the list runs out), a reward of 0 or less hides the tile in
    // turn without using it up, and the tiles left over are hidden. No list: unchanged.
    static void FillTiles(Tiles& tiles, const Template& tileTemplate, engine::GameObject* parent,
                          const std::vector<RewardedInfo>* rewardedInfos);
    // Numbers tiles placed by a builder in list order.
    static void InitializeTiles(const Tiles& tiles);
    // Pops the shown tiles one after another on real time.
    static engine::Task<void> TRevealTiles(Tiles tiles);

    // The standard tile.
    static UiRewardedItem* Build(engine::GameObject* parent);

  private:
    void KillTweens();
    void ShowIcon(const engine::SpritePtr& sprite);
    engine::GameObject* Item() const;

    int index = 0;
    bool adsEnable = false;
    engine::Ref<UiSparkleBurst> fxPs;
};

}  // namespace GameFlows::Main::UI
