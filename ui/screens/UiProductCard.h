#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vec.h"
#include "monetisation/iap/MyIAPButton.h"

namespace GameFlows::Main::UI {

// A store product on a shop screen: its picture, the store's title and a price button that buys
// it. The texts follow the store once it is up (UpdateText at every refresh of the screen).
class UiProductCard {
  public:
    static MyManager::Plugin::IAP::MyIAPButton* Build(engine::GameObject* parent,
                                                      const std::string& productId, engine::Vec2 size);
    // A restore button for owned purchases.
    static MyManager::Plugin::IAP::MyIAPButton* BuildRestore(engine::GameObject* parent);
    static constexpr const char* kNoPrice = "...";
};

}  // namespace GameFlows::Main::UI
