/*
 * Reaches the current row through GameRemoteDataManager, and replaces out-of-range values with
 * those of a last good row, logging each with the row's id and the field's key.
 */
#include "framework/remote/GameRemoteAdConfig.h"

#include "engine/core/Log.h"
#include "framework/remote/GameRemoteDataManager.h"

namespace MyManager::GameRemote {

GameRemoteAdConfig* GameRemoteAdConfig::Instance() {
    return GameRemoteDataManager::GameRemoteAdConfig();
}

void GameRemoteAdConfig::KeepInRange(const GameRemoteAdConfig& lastGood) {
    DataSystem::KeepAtLeast(*this, lastGood, [this](std::string_view key, const std::string& why) {
        engine::Log::Warning(std::string(kOutOfRange) + std::to_string(id) + "." + std::string(key) + " " +
                             why);
    });
}

}  // namespace MyManager::GameRemote
