#include "gamecore/GameCoreData.h"

namespace {
GameCoreData* g_instance = nullptr;
}

GameCoreData* GameCoreData::Instance() {
    return g_instance;
}

void GameCoreData::SetInstance(GameCoreData* record) {
    g_instance = record;
}
