#pragma once

#include "framework/core/SingletonAbstract.h"

// The shop's manager; the shop screens work through the purchase layer, so it only marks itself
// ready when started.
class ShopManager : public SingletonAbstract<ShopManager> {
  public:
    void LateStart() override { isInitialized = true; }

  protected:
    void LateAwake() override {}
};
