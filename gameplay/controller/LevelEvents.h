#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vec.h"
#include "gameplay/controller/LoseReason.h"

namespace Gameplays::Zorvik {

class TileScr;

// A press selected a free tile; `at` is the point pressed (world, z 0).
struct TileTapped {
    const TileScr* tile = nullptr;
    engine::Vec3 at{};
};
// A tile was sent into the tray, to this slot.
struct TilePicked {
    const TileScr* tile = nullptr;
    int slot = -1;
};
// A tile shows a new face: a hidden tile its icon, a joker the type it took.
struct TileFaceChanged {
    const TileScr* tile = nullptr;
    engine::Vec3 at{};  // where its effect plays (world)
};
// A triple has been cleared around `centre`; `comboCount` is the combo after it.
struct TripleCleared {
    int comboCount = 0;
    engine::Vec3 centre{};
};
struct LevelWon {};
struct LevelLost {
    MyManager::Gameplay::LoseReason loseReason = MyManager::Gameplay::LoseReason::None;
};
enum class Booster { Undo, Hint, Shuffle, AddSlot };
struct BoosterUsed {
    Booster booster = Booster::Undo;
};

// What a level announces. Each is raised synchronously at its step, so listeners run in the
// rules' own order.
struct LevelEvents {
    engine::Event<const TileTapped&> tileTapped;
    engine::Event<const TilePicked&> tilePicked;
    engine::Event<const TileFaceChanged&> tileFaceChanged;
    engine::Event<const TripleCleared&> tripleCleared;
    engine::Event<const LevelWon&> levelWon;
    engine::Event<const LevelLost&> levelLost;
    engine::Event<const BoosterUsed&> boosterUsed;
};

}  // namespace Gameplays::Zorvik
