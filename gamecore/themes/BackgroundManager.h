#pragma once

#include "framework/core/SingletonAbstract.h"

// Placeholder of the background manager: the home screen's welcome-back gift applies a
// background theme. The themes issue completes it (picture, decoration, ambient effect).
class BackgroundManager : public SingletonAbstract<BackgroundManager> {
  public:
    void LateStart() override { isInitialized = true; }
    void SetupThemeBg(int index) { shownTheme = index; }
    int ShownTheme() const { return shownTheme; }

  protected:
    void LateAwake() override {}

  private:
    int shownTheme = -1;
};
