#pragma once

#include <string>

#include "framework/core/SingletonAbstract.h"

namespace MyManager::Plugin::Firebase {

// The cloud database is not used by the game; this holds its place in the plug-in tree.
class FirebaseDatabaseController : public SingletonAbstract<FirebaseDatabaseController> {
  public:
    static constexpr const char* url = "";
    void LateStart() override {}
    void Initialized() {}

  protected:
    void LateAwake() override {}
};

}  // namespace MyManager::Plugin::Firebase
