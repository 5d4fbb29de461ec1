#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/math/Vec.h"

namespace MyManager::GameElements::EffectSystem {

class EffectObjInfo;

// One pooled instance of an effect kind. It knows whether it is free, playing or locked and
// ends itself after a fixed time; nothing hands it back explicitly.
class EffectObjScr : public engine::Component {
  public:
    // Template settings.
    bool deactiveObj = true;
    bool autoDeactive = true;
    float autoDeactiveTime = 5;
    // State; a fresh instance starts with its template's values.
    bool isLock = false;
    bool isFree = true;
    bool isEffecting = false;

    void Initialized(int index, EffectObjInfo* effectObjInfo);
    void SetPos(engine::Vec3 pos);
    void ActiveEffect();
    void DeactiveEffect();
    void Lock();
    void Unlock();
    void Release();

    bool IsLock() const { return isLock; }
    bool IsFree() const { return isFree; }
    bool IsEffecting() const { return isEffecting; }
    bool Active() const;
    void Active(bool value);
    int Index() const { return index; }
    EffectObjInfo* Info() const { return effectObjInfo; }

  protected:
    // Hide then show, which restarts the instance's animations.
    virtual void ActiveEffectHandle();
    virtual void DeactiveEffectHandle();

  private:
    engine::Task<void> IEAutoDeactive(int wholeSeconds);
    void StopAutoDeactive();

    engine::Transform* trans = nullptr;
    int index = 0;
    EffectObjInfo* effectObjInfo = nullptr;
    int ieAutoDeactive = 0;
};

}  // namespace MyManager::GameElements::EffectSystem
