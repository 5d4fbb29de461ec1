#pragma once

namespace engine {
class World;
}

// The title scene: the panel manager with the catalogue panels of the title (intro video, title
// screen, terms and login pop-ups), the intro's video controller and the title flow.
void BuildTitleScene(engine::World& world);
