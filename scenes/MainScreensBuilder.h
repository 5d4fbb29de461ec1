#pragma once

namespace engine {
class GameObject;
}

// The screens and pop-ups of the main scene, under the panel manager's two parents.
class MainScreensBuilder {
  public:
    static void Build(engine::GameObject* menus, engine::GameObject* popups);
};
