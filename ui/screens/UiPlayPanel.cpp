/*
 * Builds the in-level screen and keeps it in step with the game. Build creates the widgets and
 * hands the parts that change later to the panel, and UiUpdate then fills the labels and stock
 * badges from MainManager and GameCoreData. A booster tap either spends stock and runs through the
 * gameplay controller or opens a purchase offer with the level paused. The rewards for the extra
 * slot and the pet are given in callbacks handed to AdsManager. SetTime decides whether the clock
 * is low and how fast it flickers, while Update draws the flicker and LateUpdate moves the clear
 * add-slot button over its counterpart in the world.
 */
#include "ui/screens/UiPlayPanel.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "audio/lightweight/AudioLightweightManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/remote/GameRemoteAdConfig.h"
#include "framework/settings/GameSettingData.h"
#include "gamecore/GameCoreAPI.h"
#include "gamecore/GameCoreData.h"
#include "gamecore/inventory/RewardedManager.h"
#include "gameplay/controller/AddSlot.h"
#include "gameplay/controller/GameplayController.h"
#include "gameplay/controller/GameplayLevelController.h"
#include "gameplay/main/MainManager.h"
#include "monetisation/ads/AdsID.h"
#include "monetisation/ads/AdsManager.h"
#include "platform/display/ScreenMetrics.h"
#include "ui/popups/UiPopupPurchaseItemsPanel.h"
#include "ui/popups/UiPopupPurchaseRemoveAdsPanel.h"
#include "ui/popups/UiPopupRewardedPanel.h"
#include "ui/popups/UiPopupShopMiniPanel.h"
#include "ui/screens/UiPausePanel.h"
#include "ui/screens/UiRemoveAdsBt.h"
#include "ui/screens/UiScreenFlow.h"
#include "ui/screens/UiScreenKit.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiLocal.h"
#include "uiframework/UiManager.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Main::UI {

using MyManager::GameElements::AudioSystem::LightweightSystem::AudioLightweightManager;
using MyManager::Gameplay::GameplayType;
using MyManager::GameRemote::GameRemoteAdConfig;
using MyManager::GameSetting::GameSettingData;
using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiLocal;
using MyManager::GameUI::UiManager;
using MyManager::GameUI::UiPanelAbstract;
using MyManager::GameUI::UiPanelAnimations;
using Orvane::MonetSystem::AdsManager;

// The string must equal the trigger name given to AddTransition in PetController, or IESetPet
// would fire a trigger that leads nowhere.
const int UiPlayPanel::animHash_PetDeactive = engine::Animator::StringToHash("Deactive");

namespace {

// The remove-ads button under the pause button is the lowest control of the top bar.
constexpr float kRemoveAdsTop = 138;
// Build places the button from this size and BoardTopInset reserves room from it, so changing it
// moves the control and the board limit together.
constexpr float kRemoveAdsSize = 80;
constexpr float kBoardGap = 12;

// The pet bobs while it waits and shrinks away on "Deactive".
std::shared_ptr<const engine::AnimatorController> PetController() {
    // Built on the first call and shared afterwards, so a later panel reuses the same clips.
    static const auto controller = [] {
        // Loops every 1.2 seconds: 14 units up by 0.6, then back to the start height, so the
        // repeat shows no jump.
        auto idle = std::make_shared<engine::AnimationClip>("Idle", 1.2f, true);
        idle->PositionKey(0, {0, 0})
            .PositionKey(0.6f, {0, 14}, engine::Ease::InOutSine)
            .PositionKey(1.2f, {0, 0}, engine::Ease::InOutSine);
        // The clip lasts kPetHideSeconds, the same time IESetPet waits before it switches the
        // object off. With different values the pet would vanish halfway through shrinking or
        // linger at zero size.
        auto hide = std::make_shared<engine::AnimationClip>("Deactive", UiPlayPanel::kPetHideSeconds);
        hide->ScaleKey(0, {1, 1, 1}).ScaleKey(UiPlayPanel::kPetHideSeconds, {0, 0, 1}, engine::Ease::InBack);
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Idle", idle);
        c->AddState("Deactive", hide);
        c->AddTransition("Deactive", "Deactive");
        c->defaultState = "Idle";
        return c;
    }();
    return controller;
}

std::string MonthDay(std::chrono::year_month_day date) {
    static const std::array<const char*, 12> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const unsigned m = static_cast<unsigned>(date.month());
    const unsigned d = static_cast<unsigned>(date.day());
    std::string out = m >= 1 && m <= 12 ? months[m - 1] : "???";
    out += d < 10 ? " 0" : " ";
    out += std::to_string(d);
    return out;
}

// Returns how many of a booster the player owns. Without a GameCoreData, or for a type other than
// the three boosters, it returns 0, which callers treat as out of stock.
int Stock(ItemType type) {
    GameCoreData* core = GameCoreData::Instance();
    if (!core) return 0;
    switch (type) {
        case ItemType::Undo:
            return core->UndoAmount();
        case ItemType::Hint:
            return core->HintAmount();
        case ItemType::Shuffle:
            return core->ShuffleAmount();
        default:
            return 0;
    }
}

}  // namespace

// --- refresh

void UiPlayPanel::Initialized() {
    UiPanelAbstract::Initialized();
    // petObj has to be set by now. If it is not, petAnim stays null and the offer still shows and
    // hides, but without its animations, since each use of petAnim checks for null.
    petAnim = petObj ? petObj->GetComponent<engine::Animator>() : nullptr;
}

// The gate for pausing, boosters, rewarded ads and the pet offer. A level that is ending or has
// ended no longer counts, even if IsPlaying is still true.
bool UiPlayPanel::InPlay() const {
    MainManager* main = MainManager::Instance();
    return main && main->IsPlaying() && !main->IsEnding() && !main->IsEnded();
}

// Rebuilds the texts and badges from current data, so it can be called again at any time. It also
// withdraws a pet offer on show, which means that spending a booster ends the offer too, because
// UseBooster finishes here.
void UiPlayPanel::UiUpdate() {
    MainManager* main = MainManager::Instance();
    // Without a MainManager the mode is None, so both mode branches below can use main without
    // another null check.
    const GameplayType mode = main ? main->GameplayType() : GameplayType::None;
    if (mode == GameplayType::Normal) {
        // Uses the current controller if there is one, otherwise asks for the one registered for
        // Normal mode.
        auto* controller = main->GameplayController() ? main->GameplayController()
                                                      : main->GetGameplayController(GameplayType::Normal);
        auto* progress = controller ? controller->GameplayDataAbstract() : nullptr;
        // The displayed index may run ahead of the real one but is raised here when it lags
        // behind. This must come before the label is composed, which reads the displayed index.
        if (progress && progress->FakeLevelIndex() < progress->LevelIndex())
            progress->FakeLevelIndex(progress->LevelIndex());
        // Indexes start at 0 and the label at 1, so index 4 reads "Level 5" with the default
        // prefix. Both labels get the text because ActiveTime shows one or the other.
        stringBuilder = level_LS + " " + std::to_string(main->FakeLevelIndex() + 1);
        if (auto* t = level_TMP.Get()) t->text = stringBuilder;
        if (auto* t = timeLevel_TMP.Get()) t->text = stringBuilder;
        const int levelIndex = progress ? progress->LevelIndex() : 0;
        // With ads enabled, the offer opens at progress indexes 5, 15, 25 and so on, unless
        // ShowPopUp is already set. In every other case the flag is cleared. Missing progress
        // counts as index 0, which never matches.
        if (GameSettingData::Ads_Enable() && levelIndex % 10 == 5 &&
            !UiPopupPurchaseRemoveAdsPanel::ShowPopUp) {
            if (auto* ui = GetUiManager()) ui->OpenPanel<UiPopupPurchaseRemoveAdsPanel>();
        } else {
            UiPopupPurchaseRemoveAdsPanel::ShowPopUp = false;
        }
    } else if (mode == GameplayType::DailyChallenged) {
        stringBuilder = MonthDay(main->DailyChallengeDate());
        if (auto* t = level_TMP.Get()) t->text = stringBuilder;
        if (auto* t = timeLevel_TMP.Get()) t->text = stringBuilder;
    }
    ShowBadge(Stock(ItemType::Undo), undoAmount_TMP.Get(), undoUnlockObj.Get(), undoLockObj.Get());
    ShowBadge(Stock(ItemType::Hint), hintAmount_TMP.Get(), hintUnlockObj.Get(), hintLockObj.Get());
    ShowBadge(Stock(ItemType::Shuffle), shuffleAmount_TMP.Get(), shuffleUnlockObj.Get(),
              shuffleLockObj.Get());
    // a pet routine still running hides the pet again when it ends
    if (auto* pet = petObj.Get()) pet->SetActive(false);
    // Lets ActivePet make a new offer at once. A routine left over from the old one does no harm
    // to it, because SetPetItem stops that routine before starting its own.
    isPetActive = false;
}

// Shows exactly one of two badges: the count when stock is above zero, otherwise the one that
// stands for buying. Null parts are skipped.
void UiPlayPanel::ShowBadge(int stock, engine::ui::Text* amount, engine::GameObject* normal,
                            engine::GameObject* empty) {
    const bool has = stock > 0;
    if (amount) {
        amount->gameObject().SetActive(has);
        if (has) amount->text = std::to_string(stock);
    }
    if (normal) normal->SetActive(has);
    if (empty) empty->SetActive(!has);
}

void UiPlayPanel::OnUpdateString_level_LSE(const std::string& value) {
    // Only stores the translated prefix. The labels pick it up at the next UiUpdate.
    level_LS = value;
}

// --- buttons

void UiPlayPanel::OnClick_BackBt() {
    if (!enableBackBt || !IsFree()) return;
    OnClick_PauseBt();
}

void UiPlayPanel::OnClick_PauseBt() {
    if (!InPlay()) return;
    UiManager* ui = GetUiManager();
    // Leaves before anything is paused: the pause sits in the callback for SwitchPanel, so without
    // a UiManager the level simply keeps running.
    if (!ui) return;
    ui->SwitchPanel<UiPausePanel>([] {
        if (auto* main = MainManager::Instance()) main->PauseGame();
    });
}

// Pauses before opening so the clock does not run behind the offer. When the panel opens, the game
// stays paused on return, and resuming is left to whoever closes the offer.
void UiPlayPanel::OpenPausedOffer(UiPanelAbstract* offer) {
    MainManager* main = MainManager::Instance();
    if (main) main->PauseGame();
    UiManager* ui = GetUiManager();
    // an offer that cannot open must not leave the level frozen behind nothing
    if ((!ui || !ui->OpenPanel(offer)) && main) main->ResumeGame();
}

void UiPlayPanel::OnClick_RemoveAdsBt() {
    UiManager* ui = GetUiManager();
    OpenPausedOffer(ui ? ui->GetPanel<UiPopupPurchaseRemoveAdsPanel>() : nullptr);
}

void UiPlayPanel::OnClick_ShopBt() {
    if (auto* ui = GetUiManager()) ui->OpenPanel<UiPopupShopMiniPanel>();
}

// Handles a tap on any of the three boosters. With empty stock it turns into a purchase offer for
// that same item; otherwise it checks, pays, acts and refreshes, in that order.
void UiPlayPanel::UseBooster(ItemType itemType) {
    if (!InPlay()) return;
    if (Stock(itemType) <= 0) {
        UiManager* ui = GetUiManager();
        auto* purchase = ui ? ui->GetPanel<UiPopupPurchaseItemsPanel>() : nullptr;
        // The popup has to know the item before it is opened.
        if (purchase) purchase->Setup(itemType);
        OpenPausedOffer(purchase);
        return;
    }
    MainManager* main = MainManager::Instance();
    auto* controller = main ? main->GameplayController() : nullptr;
    if (!controller) return;
    // Any type other than Undo or Hint is treated as Shuffle here and below, so a fourth booster
    // needs its own case in both places.
    bool can = itemType == ItemType::Undo   ? controller->CanUndo()
               : itemType == ItemType::Hint ? controller->CanHint()
                                            : controller->CanShuffle();
    // Asked before paying, so a booster that would do nothing, such as an undo with no move to
    // take back, costs no stock.
    if (!can) return;
    // Payment comes before the effect: if the stock cannot be reduced, the booster does not run.
    if (!GameCoreAPI::DecreaseItem(itemType, 1)) return;
    if (itemType == ItemType::Undo)
        controller->Undo();
    else if (itemType == ItemType::Hint)
        controller->Hint();
    else
        controller->Shuffle();
    UiUpdate();
}

void UiPlayPanel::OnClick_UndoBt() {
    UseBooster(ItemType::Undo);
}

void UiPlayPanel::OnClick_HintBt() {
    UseBooster(ItemType::Hint);
}

void UiPlayPanel::OnClick_ShuffleBt() {
    UseBooster(ItemType::Shuffle);
}

void UiPlayPanel::OnClick_AddSlotBt() {
    if (!InPlay()) return;
    // The tap itself grants nothing. The slot is added in the callback, and AdsID tells the ad
    // system which placement was used.
    AdsManager::Instance()->ShowRewardedAd([this] { OnAdsRewarded_AddSlotBt(); }, AdsID::Play_AddSlot);
}

void UiPlayPanel::OnAdsRewarded_AddSlotBt() {
    GameSettingData::SetAds_RWAddSlotCount(GameSettingData::Ads_RWAddSlotCount() + 1);
    GameCoreAPI::DecreaseItem(ItemType::AddSlot, 0);
    if (auto* gameplay = Gameplays::Zorvik::GameplayController::Instance())
        if (gameplay->levelController) gameplay->levelController->AddSlot();
    if (auto* audio = AudioLightweightManager::Instance()) audio->Play(audioSoundIdentify);
}

void UiPlayPanel::OnClick_PetBt() {
    if (!InPlay()) return;
    AdsManager::Instance()->ShowRewardedAd([this] { OnAdsRewarded_PetItem(); }, AdsID::Play_PetItem);
}

// Grants what SetPetItem last stored in petItemType and petAmount, shows it in the reward popup,
// then takes the offer off the screen. The item is granted even if the popup is unavailable.
void UiPlayPanel::OnAdsRewarded_PetItem() {
    GameSettingData::SetAds_RWPetItemCount(GameSettingData::Ads_RWPetItemCount() + 1);
    const std::vector<RewardedInfo> reward = {{petItemType, petAmount}};
    RewardedManager::Rewarded(reward);
    UiManager* ui = GetUiManager();
    if (auto* popup = ui ? ui->GetPanel<UiPopupRewardedPanel>() : nullptr) {
        popup->Setup("", reward);
        ui->OpenPanel(popup);
    }
    // The offer is over, so its timer must not run on. Ids from 0 up are live routines and -1
    // means none, which is why the test is >= 0.
    if (ieSetPet >= 0) StopCoroutine(ieSetPet);
    ieSetPet = -1;
    if (auto* pet = petObj.Get()) pet->SetActive(false);
    isPetActive = false;
}

// --- the pet offer

bool UiPlayPanel::ActivePet() {
    const GameRemoteAdConfig& ads = UiScreenFlow::AdConfig();
    if (isPetActive || !InPlay() || ads.RWPetItem == 0 ||
        GameSettingData::Ads_RWPetItemCount() > ads.RWPetItem)
        return false;
    const int undo = Stock(ItemType::Undo), hint = Stock(ItemType::Hint), shuffle = Stock(ItemType::Shuffle);
    // Coins are the fallback when every booster is in stock. Otherwise the first empty one in the
    // order undo, hint, shuffle wins: stocks of 2, 0 and 0 give a hint.
    ItemType item = ItemType::Coin;
    if (undo <= 0 && hint <= 0 && shuffle <= 0) {
        static constexpr std::array<ItemType, 4> any = {ItemType::Coin, ItemType::Undo, ItemType::Hint,
                                                        ItemType::Shuffle};
        // With all three empty, each of the four items is equally likely. The upper bound is
        // exclusive, so the index runs from 0 to 3.
        item = any[static_cast<size_t>(engine::Random::Range(0, 4))];
    } else if (undo <= 0) {
        item = ItemType::Undo;
    } else if (hint <= 0) {
        item = ItemType::Hint;
    } else if (shuffle <= 0) {
        item = ItemType::Shuffle;
    }
    SetPetItem(item);
    return true;
}

// Fixes the item and amount that a watched ad will pay out, updates the bubble to match, and
// starts the display timer.
void UiPlayPanel::SetPetItem(ItemType itemType) {
    petItemType = itemType;
    // boosters 1 or 2, coins 30 to 149
    petAmount = itemType == ItemType::Coin ? engine::Random::Range(30, 150) : engine::Random::Range(1, 3);
    if (auto* o = petItemGoldObj.Get()) o->SetActive(itemType == ItemType::Coin);
    if (auto* o = petItemUndoObj.Get()) o->SetActive(itemType == ItemType::Undo);
    if (auto* o = petItemHintObj.Get()) o->SetActive(itemType == ItemType::Hint);
    if (auto* o = petItemShufferObj.Get()) o->SetActive(itemType == ItemType::Shuffle);
    if (auto* t = petItemAmount_TMP.Get()) t->text = "+" + std::to_string(static_cast<int>(petAmount));
    if (auto* pet = petObj.Get()) {
        // The hide clip ends at scale zero, so a pet shown before would come back invisible
        // without this.
        pet->transform().SetLocalScale({1, 1, 1});
        pet->SetActive(true);
        if (auto* anim = petAnim.Get()) {
            // A trigger still pending from the previous offer would send the new pet straight into
            // its hide animation.
            anim->ResetTrigger(animHash_PetDeactive);
            anim->Play("Idle");
        }
    }
    isPetActive = true;
    // An older routine would otherwise wake up in the middle of this offer and hide it early.
    if (ieSetPet >= 0) StopCoroutine(ieSetPet);
    ieSetPet = StartCoroutine(IESetPet());
}

// Game time: the offer waits while the game is paused.
engine::Task<void> UiPlayPanel::IESetPet() {
    // The pet can be tapped for 7.5 seconds, then shrinks for 0.5, so an offer nobody takes is
    // gone after 8.
    co_await engine::WaitSeconds(kPetShowSeconds);
    if (auto* anim = petAnim.Get()) anim->SetTrigger(animHash_PetDeactive);
    co_await engine::WaitSeconds(kPetHideSeconds);
    if (auto* pet = petObj.Get()) pet->SetActive(false);
    isPetActive = false;
    // Marks that no routine is left, so later code does not try to stop a finished one.
    ieSetPet = -1;
}

// --- the countdown

void UiPlayPanel::StopTimeTweens() {
    auto& tweens = gameObject().world().tweens();
    if (auto* slider = timeSlider.Get()) tweens.Kill(slider);
    if (auto* fill = timeImg.Get()) tweens.Kill(fill);
    timeSequence.reset();
}

// Swaps the plain level title for the countdown block, which has its own level label, or back.
// Both directions clear the flicker and tint, so a new level does not inherit a red bar.
void UiPlayPanel::ActiveTime(bool active) {
    if (auto* t = level_TMP.Get()) t->gameObject().SetActive(!active);
    if (auto* o = timeObj.Get()) o->SetActive(active);
    StopTimeTweens();
    timeFlicking = false;
    if (auto* fill = timeImg.Get()) fill->color = engine::Color::White();
}

// Sets the limit and fills the bar to the top. Call it before SetTime, which measures the low-time
// share against this maximum.
void UiPlayPanel::SetMaxTime(float maxTime) {
    engine::ui::Slider* slider = timeSlider.Get();
    if (!slider) return;
    slider->SetRange(0, maxTime);
    slider->SetValueWithoutNotify(maxTime);
}

void UiPlayPanel::SetTime(float time) {
    engine::ui::Slider* slider = timeSlider.Get();
    if (!slider) return;
    // Only a jump upwards of more than 0.25, such as added time, is animated. Normal ticking and
    // small corrections are set directly, so the bar does not trail behind the clock.
    if (time - slider->value() > kBarTweenSeconds) {
        gameObject().world().tweens().Kill(slider);
        engine::Tweens::To([slider] { return slider->value(); },
                           [slider](float v) { slider->SetValueWithoutNotify(v); }, time, kBarTweenSeconds)
            ->SetTarget(slider);
    } else {
        slider->SetValueWithoutNotify(time);
    }
    // The share comes from the slider rather than from time, so while the bar is climbing the
    // warning follows what the player sees. A maximum of zero counts as empty.
    const float r = slider->maxValue > 0 ? slider->value() / slider->maxValue : 0;
    engine::ui::Image* fill = timeImg.Get();
    // Entering low time kills a fade back to white that may still be running, since that tween and
    // Update would both write the fill colour. The phase restarts at 0, the white end of the
    // gradient.
    if (!timeFlicking && r <= kLowTimeShare) {
        timeFlicking = true;
        if (fill) gameObject().world().tweens().Kill(fill);
        flickPhase = 0;
    } else if (timeFlicking && r > kLowTimeShare) {
        // Leaving low time stops Update from tinting, then fades from the current colour to white
        // instead of snapping.
        timeFlicking = false;
        if (fill) {
            gameObject().world().tweens().Kill(fill);
            timeSequence = engine::Tweens::To([fill] { return fill->color; },
                                              [fill](engine::Color c) { fill->color = c; },
                                              engine::Color::White(), kBarTweenSeconds);
            timeSequence->SetTarget(fill);
        }
    }
    // the tint hurries as the clock runs out: 1 at a fifth of the limit left, 1.5 at zero
    if (timeFlicking) flickSpeed = 1 + 0.5f * (1 - r / kLowTimeShare);
}

// Finds the pair of keys around t and blends between them, which needs the keys in ascending
// order. With the gradient from Build, t = 0.25 lies halfway between white and the middle colour.
// Values outside the keys take the nearest end, and an empty gradient gives white.
engine::Color UiPlayPanel::FlickColor(float t) const {
    if (timeFlickGradient.empty()) return engine::Color::White();
    if (t <= timeFlickGradient.front().first) return timeFlickGradient.front().second;
    for (size_t i = 1; i < timeFlickGradient.size(); ++i) {
        const auto& [t1, c1] = timeFlickGradient[i];
        const auto& [t0, c0] = timeFlickGradient[i - 1];
        // Two keys at the same position would divide by zero, so the later colour is used as it
        // is.
        if (t <= t1) return engine::Color::Lerp(c0, c1, t1 > t0 ? (t - t0) / (t1 - t0) : 1);
    }
    return timeFlickGradient.back().second;
}

float UiPlayPanel::BannerCoverHeight() {
    using Orvane::MonetSystem::AdsManager;
    // Checked first so that merely asking for the height does not go through Instance when there
    // is no ads manager.
    if (!AdsManager::IsInstanceExisting()) return 0;
    AdsManager* ads = AdsManager::Instance();
    if (!ads->bannerView || !ads->bannerView->IsVisible()) return 0;
    const float screen = static_cast<float>(platform::display::ScreenMetrics::Current().heightPixels);
    // Converts device pixels to canvas reference units: a banner of 120 pixels on a screen 2400
    // high covers a twentieth of the reference height. The divisor is held at 1 or more in case
    // the screen reports no height.
    return ads->CalculateBannerHeight() * engine::ui::CanvasScaler::kReferenceResolution.y /
           std::max(screen, 1.0f);
}

void UiPlayPanel::KeepBoostersAboveBanner() {
    const float y = BoosterRowYFor(BannerCoverHeight());
    // Runs every frame, so it stops here unless the height changed. Exact comparison works because
    // the same banner height gives the same result. A banner of 30 leaves the row at 150, while
    // one of 100 lifts it to 206.
    if (y == boosterRowY) return;
    boosterRowY = y;
    for (auto& ref : boosterButtons)
        if (engine::GameObject* button = ref.Get())
            if (auto* rt = button->GetComponent<engine::ui::RectTransform>())
                rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
}

void UiPlayPanel::Update() {
    // the banner comes and goes (consent, load, remove-ads) while the screen is open
    KeepBoostersAboveBanner();
    if (!timeFlicking) return;
    engine::ui::Image* fill = timeImg.Get();
    if (!fill) return;
    // back and forth through the gradient, one way per flick
    flickPhase += engine::Time::deltaTime() * flickSpeed / kFlickSeconds;
    const float cycle = std::fmod(flickPhase, 2.0f);
    // Folds the phase into a back-and-forth movement: 0.7 is used directly and 1.3 becomes 0.7
    // again on the way back, so the colour never jumps.
    fill->color = FlickColor(cycle <= 1 ? cycle : 2 - cycle);
}

// --- the board's add-slot button

void UiPlayPanel::LateUpdate() {
    // Done in the late step so the clear button follows where the world button and camera ended up
    // after this frame's updates.
    SyncAddSlotHit();
}

// Projects the world button onto the canvas and lays the clear button over it, hiding it when the
// level, the slot button or the camera is not there.
void UiPlayPanel::SyncAddSlotHit() {
    engine::ui::Button* hit = addSlotHit.Get();
    if (!hit) return;
    auto* gameplay = Gameplays::Zorvik::GameplayController::Instance();
    auto* level = gameplay ? gameplay->levelController : nullptr;
    ::AddSlot* addSlot = level ? level->addSlot : nullptr;
    engine::Camera* camera = engine::Camera::main();
    const bool shown = addSlot && addSlot->addSlotBt && addSlot->IsButtonShown() && camera;
    hit->gameObject().SetActive(shown);
    if (!shown) return;
    const engine::Vec3 centre = addSlot->addSlotBt->position();
    const float half = ::AddSlot::kButtonSize * 0.5f * addSlot->addSlotBt->lossyScale().x;
    const engine::Vec2 a = engine::ui::CanvasScaler::ScreenToCanvas(camera->WorldToScreenPoint(centre));
    const engine::Vec2 b = engine::ui::CanvasScaler::ScreenToCanvas(
        camera->WorldToScreenPoint({centre.x + half, centre.y + half, centre.z}));
    // a to b spans half the button, so 2.4 times that is the full width plus a fifth: a half width
    // of 50 gives 120. The floor of 48 keeps the target easy to hit when the board is drawn small.
    const float size = std::max(48.0f, std::abs(b.x - a.x) * 2.4f);
    auto* rt = UiKit::Rect(&hit->gameObject());
    // Anchored to the bottom left corner with a centred pivot, so the canvas point can be used as
    // the position unchanged.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = {size, size};
    rt->SetAnchoredPosition(a);
}

float UiPlayPanel::BoardTopInset() const {
    // 138 + 80 + 12 = 230 units from the top edge down to where the board may begin.
    return kRemoveAdsTop + kRemoveAdsSize + kBoardGap;
}

// --- layout

UiPlayPanel* UiPlayPanel::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiPlayPanel");
    auto* panel = node->AddComponent<UiPlayPanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Menu());

    auto* pause = UiKit::IconButton(node, "PauseBt", "button_round_blue", "glyph_pause");
    UiKit::Place(&pause->gameObject(), {0, 1}, {96, 96}, {66, -70});
    pause->onClick.AddListener([panel] { panel->OnClick_PauseBt(); });
    auto* noAds = UiKit::IconButton(node, "RemoveAdsBt", "button_round_red", "icon_no_ads", 0.66f);
    UiKit::Place(&noAds->gameObject(), {0, 1}, {kRemoveAdsSize, kRemoveAdsSize},
                 {66, -(kRemoveAdsTop + kRemoveAdsSize / 2)});
    noAds->onClick.AddListener([panel] { panel->OnClick_RemoveAdsBt(); });
    noAds->gameObject().AddComponent<UiRemoveAdsBt>();
    // the plus button stands out of the pill's right end: the pill keeps clear of the edge
    auto coins = UiScreenKit::MakeCoinPill(node, {1, 1}, {-142, -70}, 196);
    coins.plus->onClick.AddListener([panel] { panel->OnClick_ShopBt(); });

    auto* level = UiKit::Title(node, "Level", "Level 1", 48);
    UiKit::Place(&level->gameObject(), {0.5f, 1}, {250, 70}, {-28, -70});
    level->autoSize = true;
    panel->level_TMP = level;

    // the countdown block of timed levels
    auto* time = UiKit::Node(node, "Time");
    UiKit::Place(time, {0.5f, 1}, {270, 110}, {-28, -80});
    auto* timeLevel = UiKit::Title(time, "Level", "Level 1", 36);
    UiKit::Place(&timeLevel->gameObject(), {0.5f, 1}, {270, 46}, {0, -20});
    engine::ui::Image* fill = nullptr;
    auto* slider = UiScreenKit::ProgressBar(time, "Bar", 1, 1, &fill);
    UiKit::Place(&slider->gameObject(), {0.5f, 0}, {220, 36}, {20, 26});
    UiKit::Icon(time, "Clock", "icon_clock", {60, 60}, {0.5f, 0}, {-112, 44});
    // Hidden until ActiveTime(true), so untimed levels show only the plain title.
    time->SetActive(false);
    panel->timeObj = time;
    panel->timeLevel_TMP = timeLevel;
    panel->timeSlider = slider;
    panel->timeImg = fill;
    // Keys must stay in ascending order for FlickColor.
    panel->timeFlickGradient = {{0, engine::Color::White()},
                                {0.5f, engine::Color(1, 0.55f, 0.45f)},
                                {1, engine::Color(1, 0.22f, 0.2f)}};

    // the boosters under the tray
    struct Booster {
        const char* name;
        const char* icon;
        const char* caption;
        float x;
        ItemType type;
    };
    const Booster boosters[] = {{"UndoBt", "icon_booster_undo", "Undo", -200, ItemType::Undo},
                                {"HintBt", "icon_booster_hint", "Hint", 0, ItemType::Hint},
                                {"ShuffleBt", "icon_booster_shuffle", "Shuffle", 200, ItemType::Shuffle}};
    for (const Booster& b : boosters) {
        auto* button = UiScreenKit::FeatureButton(node, b.name, "button_round_orange", b.icon, b.caption);
        UiKit::Place(&button->gameObject(), {0.5f, 0}, {136, 136}, {b.x, kBoosterRowY});
        panel->boosterButtons.emplace_back(&button->gameObject());
        auto* count = UiScreenKit::Badge(&button->gameObject(), "Count", "button_round_red", "0", 54);
        auto* plus = UiScreenKit::Badge(&button->gameObject(), "Buy", "button_round_green", "+", 54);
        // Copied because the handler outlives both the loop and the local table that b refers to.
        const ItemType type = b.type;
        button->onClick.AddListener([panel, type] {
            if (type == ItemType::Undo) panel->OnClick_UndoBt();
            if (type == ItemType::Hint) panel->OnClick_HintBt();
            if (type == ItemType::Shuffle) panel->OnClick_ShuffleBt();
        });
        // The badge helper returns the text, and its parent is the badge itself. Storing the
        // parent lets ShowBadge hide the background along with the number.
        engine::GameObject* normal = &count->transform().parent()->gameObject();
        engine::GameObject* empty = &plus->transform().parent()->gameObject();
        if (type == ItemType::Undo) {
            panel->undoAmount_TMP = count;
            panel->undoUnlockObj = normal;
            panel->undoLockObj = empty;
        } else if (type == ItemType::Hint) {
            panel->hintAmount_TMP = count;
            panel->hintUnlockObj = normal;
            panel->hintLockObj = empty;
        } else {
            panel->shuffleAmount_TMP = count;
            panel->shuffleUnlockObj = normal;
            panel->shuffleLockObj = empty;
        }
    }

    // the pet offer, floating at the side of the board
    auto* pet = UiKit::Node(node, "Pet");
    UiKit::Place(pet, {1, 0.5f}, {150, 150}, {-96, 160});
    auto* glow = UiKit::Icon(pet, "Glow", "soft_glow", {190, 190});
    glow->color = UiKit::kGold.WithAlpha(0.9f);
    auto* petBt = UiKit::Button(pet, "PetBt", "button_round_purple");
    UiKit::Place(&petBt->gameObject(), {0.5f, 0.5f}, {120, 120});
    petBt->onClick.AddListener([panel] { panel->OnClick_PetBt(); });
    panel->petItemGoldObj =
        &UiKit::Icon(&petBt->gameObject(), "Coin", "icon_coin", {78, 78}, {0.5f, 0.5f}, {0, 8})->gameObject();
    panel->petItemUndoObj =
        &UiKit::Icon(&petBt->gameObject(), "Undo", "icon_booster_undo", {78, 78}, {0.5f, 0.5f}, {0, 8})
             ->gameObject();
    panel->petItemHintObj =
        &UiKit::Icon(&petBt->gameObject(), "Hint", "icon_booster_hint", {78, 78}, {0.5f, 0.5f}, {0, 8})
             ->gameObject();
    panel->petItemShufferObj =
        &UiKit::Icon(&petBt->gameObject(), "Shuffle", "icon_booster_shuffle", {78, 78}, {0.5f, 0.5f}, {0, 8})
             ->gameObject();
    auto* petAmount = UiKit::Title(&petBt->gameObject(), "Amount", "+1", 32);
    UiKit::Place(&petAmount->gameObject(), {0.5f, 0}, {120, 40}, {0, 6});
    UiKit::Icon(&petBt->gameObject(), "Ad", "icon_ad_badge", {48, 48}, {1, 1}, {-4, -4});
    panel->petItemAmount_TMP = petAmount;
    auto* petAnim = pet->AddComponent<engine::Animator>();
    petAnim->controller = PetController();
    pet->SetActive(false);
    panel->petObj = pet;

    // over the board's add-slot button
    auto* hit = UiKit::Button(node, "AddSlotBt", "");
    // The button is only a touch area: the visible one is drawn in the world, so the image is
    // fully transparent and the press effect is off.
    hit->gameObject().GetComponent<engine::ui::Image>()->color = engine::Color::Clear();
    hit->punchScale = 0;
    hit->onClick.AddListener([panel] { panel->OnClick_AddSlotBt(); });
    // Stays off until SyncAddSlotHit finds a visible slot button to cover.
    hit->gameObject().SetActive(false);
    panel->addSlotHit = hit;
    panel->audioSoundIdentify = AudioSoundIdentify::FromNames("GameplaySounds", "extra_slot");

    UiLocal::Bind(node, "Level", [panel](const std::string& v) { panel->OnUpdateString_level_LSE(v); });
    return panel;
}

}  // namespace GameFlows::Main::UI
