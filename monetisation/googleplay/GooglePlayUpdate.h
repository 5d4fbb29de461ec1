#pragma once

#include "engine/core/Task.h"
#include "framework/core/DontDestroySingletonAbstract.h"

namespace MyManager::Platforms::GooglePlays {

// Placeholder of the store's in-app update service: the main scene asks it once at start-up and
// the home screen may start the update flow. There is no store update service on the desktop;
// the store-services issue completes it.
class GooglePlayUpdate : public DontDestroySingletonAbstract<GooglePlayUpdate> {
  public:
    void LateStart() override {}
    engine::Task<void> TCheckForUpdate() { return engine::CompletedTask(); }
    // No update is ever waiting.
    bool CanCallStartUpdate() const { return false; }
    engine::Task<void> TStartUpdate() { return engine::CompletedTask(); }

  protected:
    void LateAwake() override {}
};

}  // namespace MyManager::Platforms::GooglePlays
