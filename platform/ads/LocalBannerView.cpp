/*
 * Shows a banner strip on its own canvas and reports one impression with its value for each filled
 * load. LoadAd draws the fill at once and answers through the runtime's timers; a filled answer
 * builds the strip if needed, then Apply and PayIfOnScreen act on the visible and loaded flags.
 * Show and Hide change only the visible flag, so they may be called before, during or after a
 * load.
 */
#include "platform/ads/LocalBannerView.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "platform/ads/LocalAdsRuntime.h"
#include "platform/display/ScreenMetrics.h"

namespace platform::ads {
namespace {
using engine::Color;
using engine::ui::UiBuilder;
// Canvas units that stand for the full screen height when the strip's pixel height is converted.
constexpr float kReferenceHeight = 1280;
}  // namespace

LocalBannerView::LocalBannerView(std::shared_ptr<LocalAdsRuntime> runtime, AdSize size, AdPosition position,
                                 bool personalised)
    : runtime_(std::move(runtime)), size_(size), position_(position), personalised_(personalised) {}

// The strip lives in the world, not in this view, so it has to be destroyed here or it would
// outlast its owner.
LocalBannerView::~LocalBannerView() {
    if (engine::GameObject* go = strip_.Get()) go->world().Destroy(go);
}

// Scales with the screen's density: at twice the baseline dpi a height of 50 gives 100 pixels.
float LocalBannerView::GetHeightInPixels() const {
    return size_.height * display::ScreenMetrics::Current().dpi / display::ScreenMetrics::kBaselineDpi;
}

float LocalBannerView::GetWidthInPixels() const {
    const display::ScreenMetrics m = display::ScreenMetrics::Current();
    // A negative width stands for the full screen width.
    if (size_.width < 0) return static_cast<float>(m.widthPixels);
    return size_.width * m.dpi / display::ScreenMetrics::kBaselineDpi;
}

void LocalBannerView::Build() {
    // A strip that exists is reused by later loads, and without a world there is nothing to build
    // in.
    if (strip_ || !engine::World::CurrentOrNull()) return;
    engine::ui::Canvas* canvas = UiBuilder::CreateCanvas(kObjectName, kSortingOrder);
    engine::World::Current().DontDestroyOnLoad(&canvas->gameObject());
    const float screenHeight = static_cast<float>(display::ScreenMetrics::Current().heightPixels);
    // Pixels become canvas units: 100 pixels on a screen 2560 high give 100 * 1280 / 2560 = 50.
    // The lower bound of 1 avoids a division by zero.
    const float height = GetHeightInPixels() * kReferenceHeight / std::max(screenHeight, 1.0f);
    engine::ui::Image* bar =
        UiBuilder::CreateImage("Strip", canvas->transform(), nullptr, Color::FromRGBA8(250, 250, 245));
    const bool bottom = position_ == AdPosition::Bottom;
    bar->rectTransform().anchorMin = {0, bottom ? 0.0f : 1.0f};
    bar->rectTransform().anchorMax = {1, bottom ? 0.0f : 1.0f};
    bar->rectTransform().pivot = {0.5f, bottom ? 0.0f : 1.0f};
    bar->rectTransform().sizeDelta = {0, height};
    bar->rectTransform().SetAnchoredPosition({0, 0});
    std::string label = personalised_ ? "advertisement" : "advertisement (non-personalised)";
    engine::ui::Text* text =
        UiBuilder::CreateText("Label", bar->transform(), label, 28, Color::FromRGBA8(90, 96, 104));
    text->rectTransform().Stretch();
    text->raycastTarget = false;
    strip_ = &canvas->gameObject();
}

void LocalBannerView::Apply() {
    if (engine::GameObject* go = strip_.Get()) go->SetActive(visible_ && loaded_);
}

void LocalBannerView::PayIfOnScreen() {
    // Called after a load and after Show, whichever completes the conditions last; the flag keeps
    // repeated Show calls from paying again.
    if (!visible_ || !loaded_ || paidForLoad_) return;
    // Set before the callbacks, so a handler that calls Show does not pay the same load twice.
    paidForLoad_ = true;
    if (OnAdImpressionRecorded) OnAdImpressionRecorded();
    const LocalAdsConfig& c = runtime_->config();
    if (OnAdPaid) OnAdPaid(AdValue{c.banner.revenueMicros, c.precision, "USD"});
}

void LocalBannerView::LoadAd(const AdRequest& /*request*/) {
    // Only a weak reference waits in the timer: a view released before the answer is not kept
    // alive, and its load ends without a callback. The view must be owned by a shared_ptr for this
    // to work.
    std::weak_ptr<LocalBannerView> weak = weak_from_this();
    const bool fill = runtime_->DrawFill(AdFormat::Banner);
    runtime_->After(runtime_->config().loadSeconds, [weak, fill] {
        auto self = weak.lock();
        if (!self) return;
        // A failed load leaves the flags alone, so a strip from an earlier load stays up.
        if (!fill) {
            if (self->OnBannerAdLoadFailed)
                self->OnBannerAdLoadFailed(AdError{3, self->runtime_->config().loadErrorMessage});
            return;
        }
        self->Build();
        self->loaded_ = true;
        self->paidForLoad_ = false;
        self->Apply();
        if (self->OnBannerAdLoaded) self->OnBannerAdLoaded();
        // Comes after the loaded callback, so a handler that hides the banner there puts off the
        // payment until Show.
        self->PayIfOnScreen();
    });
}

void LocalBannerView::Show() {
    visible_ = true;
    Apply();
    PayIfOnScreen();
}

void LocalBannerView::Hide() {
    visible_ = false;
    Apply();
}

}  // namespace platform::ads
