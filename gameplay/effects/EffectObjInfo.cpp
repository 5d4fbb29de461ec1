/*
 * Keeps the instances of one effect kind in a single list whose order matters. An instance moves
 * to the front when it becomes free and to the back when it starts, so a scan from the front meets
 * free ones before those still playing. Initialized must succeed before the pool gives anything
 * out; after that the instances report their own changes through the two callbacks at the end.
 */
#include "gameplay/effects/EffectObjInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/extensions/ExtList.h"
#include "gameplay/effects/EffectObjScr.h"

namespace MyManager::GameElements::EffectSystem {

int32_t EffectObjInfo::StringHash(std::string_view text) {
    // FNV-1a: stable across runs and builds.
    uint32_t h = 2166136261u;
    // Bytes are read as unsigned so that non-ASCII names hash alike whether char is signed or not;
    // the multiplication relies on 32-bit wrap-around.
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

void EffectObjInfo::Initialized(int idx, engine::Transform* managerTransform) {
    index = idx;
    if (effectName.empty()) {
        engine::Log::Warning(std::string(kLogNoName) + std::to_string(idx));
        return;
    }
    if (!effectObjScrPrf) {
        engine::Log::Warning(std::string(kLogNoTemplate) + std::to_string(idx));
        return;
    }
    effectObjScrPrfTmp = effectObjScrPrf;
    effectId = StringHash(effectName);
    effectObjScrs.clear();
    // A negative maxObj would become a huge size_t and make reserve throw.
    effectObjScrs.reserve(static_cast<size_t>(std::max(0, maxObj)));
    if (!parent) {
        engine::GameObject* holder = engine::World::Current().CreateGameObject(effectName, managerTransform);
        parent = &holder->transform();
    }
    for (int i = 0; i < presetObj; ++i)
        CreateEffectObj();
    isInitialization = true;
}

// The instance stays free until its ActiveEffect runs, so two calls without a start in between can
// return the same one. With presetObj 3 and maxObj 10, up to seven more are built on demand; after
// that an unlocked one is reused if canReplace is set, otherwise the result is null.
EffectObjScr* EffectObjInfo::GetEffectObj() {
    if (!isInitialization) return nullptr;
    for (EffectObjScr* e : effectObjScrs)
        if (e->isFree) return e;
    if (static_cast<int>(effectObjScrs.size()) < maxObj) return CreateEffectObj();
    if (canReplace)
        for (EffectObjScr* e : effectObjScrs)
            if (!e->isLock) return e;  // the one started longest ago
    return nullptr;
}

EffectObjScr* EffectObjInfo::CreateEffectObj() {
    if (!effectObjScrPrfTmp) return nullptr;
    EffectObjScr* obj = effectObjScrPrfTmp(parent);
    if (!obj) return nullptr;
    obj->Initialized(static_cast<int>(effectObjScrs.size()), this);
    std::lock_guard lock(poolLock);
    effectObjScrs.push_back(obj);
    ExtList::Arrange(effectObjScrs, static_cast<int>(effectObjScrs.size()) - 1, 0);
    return obj;
}

void EffectObjInfo::ReleaseAllEffects() {
    if (!isInitialization) return;
    // Freeing an instance reorders effectObjScrs through EffectObjScr_OnFree, so the loop walks a
    // copy.
    auto copy = effectObjScrs;
    for (EffectObjScr* e : copy) {
        e->Unlock();
        e->DeactiveEffect();
    }
}

// Locked instances stop playing too but remain unavailable until unlocked.
void EffectObjInfo::DeactiveAllEffects() {
    if (!isInitialization) return;
    auto copy = effectObjScrs;
    for (EffectObjScr* e : copy)
        e->DeactiveEffect();
}

void EffectObjInfo::UnlockAllEffects() {
    if (!isInitialization) return;
    auto copy = effectObjScrs;
    for (EffectObjScr* e : copy)
        e->Unlock();
}

int EffectObjInfo::IndexOf(const EffectObjScr* obj) const {
    for (size_t i = 0; i < effectObjScrs.size(); ++i)
        if (effectObjScrs[i] == obj) return static_cast<int>(i);
    return -1;
}

void EffectObjInfo::EffectObjScr_OnFree(EffectObjScr* obj) {
    std::lock_guard lock(poolLock);
    ExtList::Arrange(effectObjScrs, IndexOf(obj), 0);
}

void EffectObjInfo::EffectObjScr_OnUsing(EffectObjScr* obj) {
    std::lock_guard lock(poolLock);
    ExtList::Arrange(effectObjScrs, IndexOf(obj), static_cast<int>(effectObjScrs.size()) - 1);
}

}  // namespace MyManager::GameElements::EffectSystem
