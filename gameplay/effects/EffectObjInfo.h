#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

namespace MyManager::GameElements::EffectSystem {

class EffectObjScr;

// One effect kind and its pool. Free instances sit at the front, the most recently started at
// the back, so taking one is a scan from the front.
class EffectObjInfo {
  public:
    using Template = std::function<EffectObjScr*(engine::Transform* parent)>;

    std::string effectName;
    int32_t effectId = 0;
    bool prepareInit = true;
    bool canReplace = false;
    int maxObj = 10;
    int presetObj = 0;
    Template effectObjScrPrf;
    Template effectObjScrPrfTmp;
    bool isInitialization = false;
    int index = 0;
    engine::Transform* parent = nullptr;
    std::vector<EffectObjScr*> effectObjScrs;

    // Set-up by the manager; managerTransform receives the pool's parent when none is set.
    void Initialized(int index, engine::Transform* managerTransform);
    EffectObjScr* GetEffectObj();
    EffectObjScr* CreateEffectObj();
    void ReleaseAllEffects();
    void DeactiveAllEffects();
    void UnlockAllEffects();
    void EffectObjScr_OnFree(EffectObjScr* obj);
    void EffectObjScr_OnUsing(EffectObjScr* obj);

    const std::string& EffectName() const { return effectName; }
    int32_t EffectId() const { return effectId; }
    bool CanReplace() const { return canReplace; }
    int MaxObj() const { return maxObj; }
    int PresetObj() const { return presetObj; }
    int Index() const { return index; }
    engine::Transform* Parent() const { return parent; }
    const std::vector<EffectObjScr*>& EffectObjScrs() const { return effectObjScrs; }

    // The 32-bit hash that names a kind; callers and kinds must use the same one.
    static int32_t StringHash(std::string_view text);

    static constexpr const char* kLogNoName = "string.IsNullOrEmpty(effectName): ";
    static constexpr const char* kLogNoTemplate = "EffectObjPrf_AR == null && EffectObjScrPrf == null: ";

  private:
    int IndexOf(const EffectObjScr* obj) const;
    std::recursive_mutex poolLock;
};

}  // namespace MyManager::GameElements::EffectSystem
