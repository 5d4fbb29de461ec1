/*
 * Fades a short message in and out through one alpha value driven by a single coroutine. Setup
 * replaces a running routine with a new one, and IEShow then dims, swaps the text, brightens,
 * holds and fades, calling Apply after each change. alpha outlives a stopped routine, so a new
 * message continues from whatever is on screen.
 */
#include "ui/popups/UiOtherQuickNotification.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiLocal.h"

namespace GameFlows::Main::UI {

using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiLocal;

void UiOtherQuickNotification::Awake() {
    trans = &transform();
}

void UiOtherQuickNotification::Setup(const std::string& mess) {
    // Activated before the routine starts, because hiding the object stops its routines.
    gameObject().SetActive(true);
    if (ieShow >= 0) StopCoroutine(ieShow);
    ieShow = StartCoroutine(IEShow(mess));
}

void UiOtherQuickNotification::Apply() {
    // The background goes to half the opacity of the text: at alpha 1 it stands at 0.5.
    if (auto* img = mess_Img.Get()) img->color.a = alpha * 0.5f;
    if (auto* text = mess_TMP.Get()) text->color.a = alpha;
}

// Every step runs on real time, so a toast finishes while the game is paused.
engine::Task<void> UiOtherQuickNotification::IEShow(std::string mess) {
    // a toast already on screen first dims to half
    while (alpha > 0.5f) {
        // At 2 per second, a fully visible toast needs 0.25 s to reach 0.5; the old text stays
        // until then.
        alpha = std::max(0.0f, alpha - kDimRate * engine::Time::unscaledDeltaTime());
        Apply();
        co_await engine::NextFrame();
    }
    UiLocal::Set(mess_TMP, mess);
    while (alpha < 1) {
        // Rises at 1.5 per second, about 0.67 s from 0 or 0.33 s from 0.5. The cap at 1 ends the
        // loop on an exact value.
        alpha = std::min(1.0f, alpha + kShowRate * engine::Time::unscaledDeltaTime());
        Apply();
        co_await engine::NextFrame();
    }
    co_await engine::WaitRealSeconds(kHoldSeconds);
    while (alpha > 0) {
        // At 1.25 per second the fade from 1 to 0 takes 0.8 s.
        alpha = std::max(0.0f, alpha - kHideRate * engine::Time::unscaledDeltaTime());
        Apply();
        co_await engine::NextFrame();
    }
    // Cleared while the routine still runs, otherwise IsShowing would stay true after the toast is
    // gone.
    ieShow = -1;
    // Last: hiding the object stops this routine.
    gameObject().SetActive(false);
}

UiOtherQuickNotification* UiOtherQuickNotification::Build(engine::World& world, int sortingOrder) {
    auto* root = world.CreateGameObject("QuickNotificationCanvas");
    root->AddComponent<engine::ui::RectTransform>();
    root->AddComponent<engine::ui::Canvas>()->sortingOrder = sortingOrder;
    auto* node = UiKit::Node(root, "UiOtherQuickNotification");
    node->SetActive(false);
    UiKit::Place(node, {0.5f, 0.5f}, {600, 110}, {0, 180});
    auto* back = UiKit::Image(node, "Background", "panel_inner", engine::Color(0.08f, 0.05f, 0.03f, 0));
    // The background must not catch taps meant for the screens below.
    back->raycastTarget = false;
    auto* text = UiKit::Label(node, "Message", "", 34, engine::Color(1, 1, 1, 0), true);
    UiKit::Stretch(&text->gameObject(), 28, 28, 10, 10);
    text->autoSize = true;
    auto* toast = node->AddComponent<UiOtherQuickNotification>();
    toast->mess_Img = back;
    toast->mess_TMP = text;
    return toast;
}

}  // namespace GameFlows::Main::UI
