/*
 * Moves one pooled instance between free, playing and locked, and tells its pool so that the list
 * order follows. ActiveEffect starts it; the timer or a call to DeactiveEffect ends it. A used
 * instance becomes free once it is neither playing nor locked, so whichever of DeactiveEffect and
 * Unlock comes last hands it back.
 */
#include "gameplay/effects/EffectObjScr.h"

#include "engine/core/GameObject.h"
#include "gameplay/effects/EffectObjInfo.h"

namespace MyManager::GameElements::EffectSystem {

void EffectObjScr::Initialized(int idx, EffectObjInfo* info) {
    index = idx;
    effectObjInfo = info;
    trans = &transform();
    gameObject().SetActive(false);
}

void EffectObjScr::SetPos(engine::Vec3 pos) {
    transform().SetPosition(pos);
}

bool EffectObjScr::Active() const {
    return gameObject().activeSelf();
}

void EffectObjScr::Active(bool value) {
    gameObject().SetActive(value);
}

void EffectObjScr::ActiveEffect() {
    if (isEffecting) return;  // a replaced instance only moves
    isFree = false;
    isEffecting = true;
    if (effectObjInfo) effectObjInfo->EffectObjScr_OnUsing(this);
    ActiveEffectHandle();
    if (!autoDeactive) return;
    StopAutoDeactive();
    // The timer counts whole seconds of game time: 1.5 ends after 1 s, 0.5 on the next frame.
    ieAutoDeactive = StartCoroutine(IEAutoDeactive(static_cast<int>(autoDeactiveTime)));
}

void EffectObjScr::DeactiveEffect() {
    if (!isEffecting) return;
    isEffecting = false;
    // A locked instance stops but is kept for its holder, who can start it again.
    if (isLock) {
        isFree = false;
    } else {
        isFree = true;
        if (effectObjInfo) effectObjInfo->EffectObjScr_OnFree(this);
    }
    DeactiveEffectHandle();
    if (autoDeactive) StopAutoDeactive();
}

// Locking does not stop a running effect; it keeps the pool from giving the instance out, whether
// as a free one or as a replacement.
void EffectObjScr::Lock() {
    if (isLock) return;
    isLock = true;
    isFree = false;
}

void EffectObjScr::Unlock() {
    if (!isLock) return;
    isLock = false;
    // Still playing: DeactiveEffect will free it when the effect ends.
    if (isEffecting) return;
    isFree = true;
    if (effectObjInfo) effectObjInfo->EffectObjScr_OnFree(this);
}

void EffectObjScr::Release() {
    Unlock();
    DeactiveEffect();
}

void EffectObjScr::ActiveEffectHandle() {
    gameObject().SetActive(false);
    gameObject().SetActive(true);
}

void EffectObjScr::DeactiveEffectHandle() {
    if (deactiveObj) gameObject().SetActive(false);
}

void EffectObjScr::StopAutoDeactive() {
    if (ieAutoDeactive == 0) return;
    // The handle is cleared before the stop, so a second call finds 0 and does nothing.
    StopCoroutine(std::exchange(ieAutoDeactive, 0));
}

engine::Task<void> EffectObjScr::IEAutoDeactive(int wholeSeconds) {
    co_await engine::WaitSeconds(wholeSeconds);
    ieAutoDeactive = 0;  // this routine is ending; nothing left to stop
    DeactiveEffect();
}

}  // namespace MyManager::GameElements::EffectSystem
