#include "platform/ads/LocalAdCard.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace platform::ads {
namespace {
using engine::Color;
using engine::ui::UiBuilder;

std::optional<bool>& WindowOverride() {
    static std::optional<bool> value;
    return value;
}

// Rounds up, so 4.2 seconds reads 5 and 0.1 still reads 1: the player does not see a zero while
// time is left.
std::string Whole(double seconds) {
    return std::to_string(static_cast<int>(std::ceil(std::max(seconds, 0.0))));
}
}  // namespace

void LocalAdCard::OverrideHasWindow(std::optional<bool> hasWindow) {
    WindowOverride() = hasWindow;
}

bool LocalAdCard::HasWindow() {
    if (WindowOverride()) return *WindowOverride();
    engine::RenderDevice* device = engine::Renderer::CurrentDevice();
    return device && device->Kind() == engine::RenderBackend::Window;
}

LocalAdCard* LocalAdCard::Open(Setup setup) {
    engine::World& world = engine::World::Current();
    engine::ui::Canvas* canvas = UiBuilder::CreateCanvas(kObjectName, kSortingOrder);
    world.DontDestroyOnLoad(&canvas->gameObject());
    engine::Transform& root = canvas->transform();

    // The shade takes every press, so nothing under the card can be touched.
    engine::ui::Image* shade =
        UiBuilder::CreateImage("Shade", root, nullptr, Color::FromRGBA8(10, 12, 16, 235));
    shade->rectTransform().Stretch();

    engine::ui::Image* panel =
        UiBuilder::CreateImage("Panel", root, nullptr, Color::FromRGBA8(245, 245, 240), {600, 900});
    engine::Transform& p = panel->transform();
    engine::ui::Text* title = UiBuilder::CreateText("Title", p, kTitle, 56, Color::FromRGBA8(40, 44, 52),
                                                    engine::ui::Text::Alignment::MiddleCenter, {560, 90});
    title->rectTransform().SetAnchoredPosition({0, 330});
    const bool rewarded = setup.format == AdFormat::Rewarded;
    std::string kind = rewarded ? "Rewarded video" : "Interstitial";
    if (!setup.personalised) kind += " (non-personalised)";
    engine::ui::Text* subtitle = UiBuilder::CreateText("Kind", p, kind, 32, Color::FromRGBA8(100, 106, 116),
                                                       engine::ui::Text::Alignment::MiddleCenter, {560, 60});
    subtitle->rectTransform().SetAnchoredPosition({0, 250});
    engine::ui::Text* countdown = UiBuilder::CreateText("Countdown", p, "", 44, Color::FromRGBA8(40, 44, 52),
                                                        engine::ui::Text::Alignment::MiddleCenter, {560, 80});
    countdown->rectTransform().SetAnchoredPosition({0, 0});
    // An interstitial's button says Close from the start but stays hidden until it may be used. A
    // rewarded one says Skip, because leaving early forfeits the reward.
    engine::ui::Button* close =
        UiBuilder::CreateButton("Close", p, nullptr, rewarded ? "Skip" : "Close", {260, 96}, 36);
    close->rectTransform().SetAnchoredPosition({0, -330});
    if (auto* image = close->gameObject().GetComponent<engine::ui::Image>())
        image->color = Color::FromRGBA8(70, 120, 200);

    auto* card = canvas->gameObject().AddComponent<LocalAdCard>();
    // Moved only now because the labels above still read setup; from here on use card->setup_.
    card->setup_ = std::move(setup);
    card->remaining_ = std::max(card->setup_.countdownSeconds, 0.0);
    card->countdown_ = countdown;
    card->close_ = close;
    close->onClick.AddListener([card] { card->PressClose(); });
    card->Refresh();
    return card;
}

bool LocalAdCard::closable() const {
    return setup_.format == AdFormat::Rewarded || remaining_ <= 0;
}

void LocalAdCard::Update() {
    if (finished_ || remaining_ <= 0) return;
    // Unscaled time keeps the countdown running when the game's time scale is zero.
    remaining_ -= engine::Time::unscaledDeltaTime();
    if (remaining_ > 0) {
        Refresh();
        return;
    }
    remaining_ = 0;
    if (setup_.format == AdFormat::Rewarded && !rewarded_) {
        // Set before the callback so rewardEarned() is already true inside it, and before Refresh
        // so the button turns from Skip to Close.
        rewarded_ = true;
        if (setup_.onRewardEarned) setup_.onRewardEarned();
    }
    Refresh();
    // Closing comes last, so a self-closing rewarded card reports the reward before the close.
    if (setup_.closesItself) Finish();
}

void LocalAdCard::PressClose() {
    if (finished_ || !closable()) return;
    Finish();
}

// With 2.3 seconds left an interstitial reads "Close in 3" and has no button; at zero the text
// empties and the button appears. Either widget is skipped when its Ref yields null.
void LocalAdCard::Refresh() {
    const bool rewarded = setup_.format == AdFormat::Rewarded;
    if (engine::ui::Text* t = countdown_.Get()) {
        if (remaining_ > 0)
            t->SetText((rewarded ? "Reward in " : "Close in ") + Whole(remaining_));
        else
            t->SetText(rewarded ? "Reward earned" : "");
    }
    if (engine::ui::Button* b = close_.Get()) {
        b->gameObject().SetActive(closable());
        if (rewarded && rewarded_)
            if (auto* label = b->gameObject().GetComponentInChildren<engine::ui::Text>())
                label->SetText("Close");
    }
}

void LocalAdCard::Finish() {
    finished_ = true;
    // Taken out of the card first, so the callback does not depend on the card's memory once its
    // object is destroyed. It runs last, when the card is already marked finished.
    std::function<void()> closed = std::move(setup_.onClosed);
    gameObject().world().Destroy(&gameObject());
    if (closed) closed();
}

}  // namespace platform::ads
