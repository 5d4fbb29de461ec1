/*
 * Looks an effect kind up by id or by name and hands out an instance from that kind's pool. Start
 * has to run first: until it has set the kinds up, lookups find nothing and the calls over all
 * kinds return at once. A null result means either that no kind was found, which is logged, or
 * that its pool had nothing to give, which is not logged here.
 */
#include "gameplay/effects/EffectManager.h"

#include "engine/core/Log.h"

namespace MyManager::GameElements::EffectSystem {

void EffectManager::Start() {
    // Null entries are skipped but still counted, so a kind's index is its place in the list.
    for (size_t i = 0; i < effectObjInfos.size(); ++i)
        if (effectObjInfos[i]) effectObjInfos[i]->Initialized(static_cast<int>(i), &transform());
    isInitialized = true;
}

EffectObjInfo* EffectManager::GetEffectObjInfo(int32_t effectId) const {
    if (!isInitialized) return nullptr;
    // The first match wins when two kinds share an id.
    for (const auto& info : effectObjInfos)
        if (info && info->effectId == effectId) return info.get();
    return nullptr;
}

EffectObjInfo* EffectManager::GetEffectObjInfo(const std::string& effectName) const {
    if (!isInitialized || effectName.empty()) return nullptr;
    for (const auto& info : effectObjInfos)
        if (info && !info->effectName.empty() && info->effectName == effectName) return info.get();
    return nullptr;
}

EffectObjScr* EffectManager::GetEffectObjScr(int32_t effectId) {
    EffectObjInfo* info = GetEffectObjInfo(effectId);
    if (!info) {
        engine::Log::Warning(std::string(kLogNoEffect) + std::to_string(effectId));
        return nullptr;
    }
    return info->GetEffectObj();
}

EffectObjScr* EffectManager::GetEffectObjScr(const std::string& effectName) {
    EffectObjInfo* info = GetEffectObjInfo(effectName);
    if (!info) {
        engine::Log::Warning(std::string(kLogNoEffect) + effectName);
        return nullptr;
    }
    return info->GetEffectObj();
}

void EffectManager::ReleaseAllEffects() {
    if (!isInitialized) return;
    for (auto& info : effectObjInfos)
        if (info) info->ReleaseAllEffects();
}

void EffectManager::DeactiveAllEffects() {
    if (!isInitialized) return;
    for (auto& info : effectObjInfos)
        if (info) info->DeactiveAllEffects();
}

}  // namespace MyManager::GameElements::EffectSystem
