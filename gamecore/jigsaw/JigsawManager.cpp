#include "gamecore/jigsaw/JigsawManager.h"

#include "gamecore/GameCoreData.h"

void JigsawManager::LateStart() {
    jigsawData = GameCoreData::TakeSubRecord(&GameCoreData::jigsawData);
    isInitialized = true;
}
