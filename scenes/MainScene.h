#pragma once

namespace engine {
class World;
}

// The main scene: the player's progress and economy, the board, the sound library, the screens
// and the main flow.
void BuildMainScene(engine::World& world);
