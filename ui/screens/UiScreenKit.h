#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace GameFlows::Main::UI {

// Pieces the main screens share: the coin counter with its plus button, the round feature
// buttons with a caption, and the count badges.
class UiScreenKit {
  public:
    struct CoinPill {
        engine::GameObject* node = nullptr;
        engine::ui::Text* amount = nullptr;
        engine::ui::Button* plus = nullptr;
    };
    // A dark pill with the coin icon and the balance shown by the finance display; the plus
    // button sits on its right end.
    static CoinPill MakeCoinPill(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 offset,
                                 float width = 230);

    // The top of a feature screen: the coin counter, a close button and the screen's title.
    static engine::ui::Text* MenuHeader(engine::GameObject* parent, const std::string& title, float titleSize,
                                        std::function<void()> onClose);
    // A round button with an icon and a caption under it (the caller places it).
    static engine::ui::Button* FeatureButton(engine::GameObject* parent, const std::string& name,
                                             const std::string& sprite, const std::string& icon,
                                             const std::string& caption, float size = 120);
    // A bar that shows a value (no handle, not draggable): the kit's track with its fill. The
    // caller places the bar (the slider's object).
    static engine::ui::Slider* ProgressBar(engine::GameObject* parent, const std::string& name,
                                           float maxValue, float value,
                                           engine::ui::Image** fillOut = nullptr);
    // A small coloured disc with a number (booster stock) on a corner of a button.
    static engine::ui::Text* Badge(engine::GameObject* parent, const std::string& name,
                                   const std::string& sprite, const std::string& text, float size = 50);
};

}  // namespace GameFlows::Main::UI
