/*
 * Adds up unscaled frame time and, after each full second, hides its own object if the settings
 * say ads are off.
 */
#include "ui/screens/UiRemoveAdsBt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/settings/GameSettingData.h"

namespace GameFlows::Main::UI {

void UiRemoveAdsBt::OnEnable() {
    disposables.ticking = true;
    disposables.elapsed = 0;
}

void UiRemoveAdsBt::OnDisable() {
    disposables.Clear();
}

void UiRemoveAdsBt::Update() {
    if (!disposables.ticking) return;
    disposables.elapsed += engine::Time::unscaledDeltaTime();
    if (disposables.elapsed < kTickSeconds) return;
    // Subtracting keeps the overshoot: a frame that reaches 1.02 leaves 0.02 towards the next
    // second.
    disposables.elapsed -= kTickSeconds;
    if (!MyManager::GameSetting::GameSettingData::Ads_Enable()) gameObject().SetActive(false);
}

}  // namespace GameFlows::Main::UI
