/*
 * Hands out the core record's own gameplay object, or null while there is no core.
 */
#include "gamecore/records/GameplayData.h"

#include "gamecore/GameCoreData.h"

namespace Gameplays::Zorvik {

GameplayData* GameplayData::Instance() {
    GameCoreData* core = GameCoreData::Instance();
    return core ? core->gameplayData.get() : nullptr;
}

}  // namespace Gameplays::Zorvik
