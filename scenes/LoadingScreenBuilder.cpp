/*
 * Assembles the loading screen in code and gives the GameLoader pointers to the parts it works
 * with. The tree has one root canvas, a screen node under it, and a background and a foreground
 * below that. The root stays inactive during the build and is switched on as the last step, so the
 * loader never becomes active with half of its fields filled.
 */
#include "scenes/LoadingScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilder.h"
#include "framework/app/GameLoader.h"
#include "uiframework/UiKit.h"

using MyManager::GameUI::UiKit;

GameLoader* LoadingScreenBuilder::Build(engine::World& world) {
    // The canvas helper builds in the current world: the one being built.
    (void)world;
    engine::ui::Canvas* canvas = engine::ui::UiBuilder::CreateCanvas("GameLoader", kSortingOrder);
    engine::GameObject* root = &canvas->gameObject();
    root->SetActive(false);
    auto* loader = root->AddComponent<GameLoader>();

    engine::GameObject* screen = UiKit::Node(root, "Screen");
    loader->screen = screen;

    engine::GameObject* back = UiKit::Node(screen, "Background");
    // Background and foreground each have their own CanvasGroup, so the loader can treat the two
    // layers separately.
    loader->bg_CanvasGroup = back->AddComponent<engine::ui::CanvasGroup>();
    // The canvas and no more: past its edges the letterbox bars cover everything anyway.
    engine::ui::Image* fill = UiKit::Image(back, "Fill", "", engine::Color::FromRGBA8(255, 236, 205));
    UiKit::Stretch(&fill->gameObject());

    engine::GameObject* front = UiKit::Node(screen, "Foreground");
    loader->canvasGroup = front->AddComponent<engine::ui::CanvasGroup>();
    engine::ui::Image* logo = UiKit::Icon(front, "Logo", "app_icon", {260, 260}, {0.5f, 0.5f}, {0, 220});
    loader->logoTrans = engine::ui::RectTransform::Of(logo->gameObject());
    engine::ui::Text* title = UiKit::Title(front, "Title", "Zorvik", 88);
    UiKit::Place(&title->gameObject(), {0.5f, 0.5f}, {600, 120}, {0, 20});

    engine::ui::Text* tip = UiKit::Label(front, "Tip", "", 34, UiKit::kInk);
    // The tip, the bar and the percentage share the bottom middle as anchor, at heights 330, 200
    // and 140, so they keep this order from top to bottom on any canvas height.
    UiKit::Place(&tip->gameObject(), {0.5f, 0}, {620, 160}, {0, 330});
    loader->contentTMP = tip;

    engine::ui::Slider* bar =
        engine::ui::UiBuilder::CreateSlider("Progress", front->transform(), UiKit::Sprite("progress_bg"),
                                            UiKit::Sprite("progress_fill"), nullptr, {520, 44});
    UiKit::Place(&bar->gameObject(), {0.5f, 0}, {520, 44}, {0, 200});
    // The bar only shows progress; the player must not be able to drag it.
    bar->interactable = false;
    loader->loadingProgress_Slider = bar;

    engine::ui::Text* percent = UiKit::Label(front, "Percent", "", 32, UiKit::kInk);
    UiKit::Place(&percent->gameObject(), {0.5f, 0}, {400, 60}, {0, 140});
    loader->loadingProgress_TMP = percent;

    root->SetActive(true);
    return loader;
}
