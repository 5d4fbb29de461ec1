/*
 * Reaches the progress record through the manager, which holds it once its LateStart has run.
 */
#include "gamecore/jigsaw/JigsawData.h"

#include "gamecore/jigsaw/JigsawManager.h"

JigsawData* JigsawData::Instance() {
    JigsawManager* manager = JigsawManager::Instance();
    return manager ? manager->JigsawData() : nullptr;
}
