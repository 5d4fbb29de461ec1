#pragma once

namespace engine {

class GameObject;

// The card the window shows until the game's scenes exist: the game's name on a panel.
class PlaceholderCard {
  public:
    static GameObject* Build();
};

}  // namespace engine
