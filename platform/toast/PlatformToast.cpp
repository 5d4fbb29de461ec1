/*
 * Shows a short message through the installed presenter or, without one, through a strip built on
 * a canvas of its own. Show logs the text first, so it is recorded even when nothing can be drawn.
 * The strip carries this component, whose Update counts down and then destroys the strip's object.
 */
#include "platform/toast/PlatformToast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace platform::toast {
namespace {
// A function-local static is created on first use, so a presenter can be set even during static
// initialisation.
PlatformToast::Presenter& CurrentPresenter() {
    static PlatformToast::Presenter presenter;
    return presenter;
}
}  // namespace

void PlatformToast::SetPresenter(Presenter presenter) {
    CurrentPresenter() = std::move(presenter);
}

void PlatformToast::Show(const std::string& text) {
    engine::Log::Info(std::string(kLogToast) + text);
    if (CurrentPresenter()) {
        CurrentPresenter()(text);
        return;
    }
    // Without a world there is nowhere to put a canvas, and the log line is all that remains.
    if (!engine::World::CurrentOrNull()) return;
    using engine::Color;
    using engine::ui::UiBuilder;
    engine::ui::Canvas* canvas = UiBuilder::CreateCanvas(kObjectName, kSortingOrder);
    canvas->raycasting = false;
    // Keeps the strip alive when a scene change falls within its two seconds.
    engine::World::Current().DontDestroyOnLoad(&canvas->gameObject());
    engine::ui::Image* pill = UiBuilder::CreateImage("Pill", canvas->transform(), nullptr,
                                                     Color::FromRGBA8(40, 40, 40, 220), {560, 80});
    pill->raycastTarget = false;
    pill->rectTransform().Place({0.5f, 0.12f}, {560, 80});
    engine::ui::Text* label = UiBuilder::CreateText("Text", pill->transform(), text, 30, Color::White());
    label->rectTransform().Stretch();
    label->raycastTarget = false;
    canvas->gameObject().AddComponent<PlatformToast>();
}

void PlatformToast::Update() {
    // Unscaled time lets the toast expire while the game is paused. With steps of 0.5 s, the
    // fourth Update brings 2.0 down to 0 and removes it.
    remaining_ -= engine::Time::unscaledDeltaTime();
    if (remaining_ <= 0) gameObject().world().Destroy(&gameObject());
}

}  // namespace platform::toast
