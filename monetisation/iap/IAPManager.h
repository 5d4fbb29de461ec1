#pragma once

#include "framework/core/SingletonAbstract.h"

namespace MyManager::Plugin::IAP {

// Placeholder of the purchase manager: only the late start the application start-up calls among
// its plug-ins. The purchases issue completes it (store start-up, purchases, restores).
class IAPManager : public SingletonAbstract<IAPManager> {
  public:
    void LateStart() override { isInitialized = true; }

  protected:
    void LateAwake() override {}
};

}  // namespace MyManager::Plugin::IAP
