#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/SingletonAbstract.h"
#include "gameplay/effects/EffectObjInfo.h"
#include "gameplay/effects/EffectObjScr.h"

namespace MyManager::GameElements::EffectSystem {

// Holds the effect kinds of the main scene. Callers name a kind by the hash of its name, take
// an instance, place it and start it.
class EffectManager : public SingletonAbstract<EffectManager> {
  public:
    engine::Transform* trans = nullptr;
    std::vector<std::unique_ptr<EffectObjInfo>> effectObjInfos;

    EffectObjScr* GetEffectObjScr(int32_t effectId);
    EffectObjScr* GetEffectObjScr(const std::string& effectName);
    template <class T>
    T* GetEffectObjScr(int32_t effectId) {
        return dynamic_cast<T*>(GetEffectObjScr(effectId));
    }
    template <class T>
    T* GetEffectObjScr(const std::string& effectName) {
        return dynamic_cast<T*>(GetEffectObjScr(effectName));
    }
    void ReleaseAllEffects();
    void DeactiveAllEffects();

    // Sets every kind up on the first frame of the scene.
    void Start() override;
    void LateStart() override {}

    static constexpr const char* kLogNoEffect = "effectAllocation == null: ";

  protected:
    void LateAwake() override {}

  private:
    EffectObjInfo* GetEffectObjInfo(int32_t effectId) const;
    EffectObjInfo* GetEffectObjInfo(const std::string& effectName) const;
};

}  // namespace MyManager::GameElements::EffectSystem
