/*
 * Hides its object on enabling when neither mode is on; without a GameManager nothing changes.
 */
#include "gameplay/main/TestOnly.h"

#include "engine/core/GameObject.h"
#include "framework/app/GameManager.h"

namespace GameFlows::Main {

void TestOnly::OnEnable() {
    if (!GameManager::Instance()) return;
    if (!GameManager::EnableTestMode() && !GameManager::EnableRecordMode()) gameObject().SetActive(false);
}

}  // namespace GameFlows::Main
