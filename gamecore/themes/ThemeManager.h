#pragma once

#include <memory>

#include "framework/core/SingletonAbstract.h"
#include "gamecore/themes/ThemeData.h"

// Placeholder of the theme manager: only the late start of the core start-up, which takes its
// sub-record from the player record (made when absent). Its own issue completes it (theme lists, purchases,
// applying the themes).
class ThemeManager : public SingletonAbstract<ThemeManager> {
  public:
    void LateStart() override;

    ::ThemeData* ThemeData() const { return themeData.get(); }

  protected:
    void LateAwake() override {}

  private:
    std::shared_ptr<::ThemeData> themeData;
};
