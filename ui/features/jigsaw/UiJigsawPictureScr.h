#pragma once

#include "engine/core/Component.h"
#include "ui/features/jigsaw/UiJigsawPanel.h"

namespace GameFlows::Main::UI::Jigsaw {

// Placeholder: the picture grid the win screen shows with the newly opened fragment. The
// picture-puzzle issue completes it; until then it draws nothing of its own.
class UiJigsawPictureScr : public engine::Component {
  public:
    void Setup(UiJigsawPanel* /*uiJigsawPanel*/) { ++setups; }
    void UiUpdateEndGame() { ++endGameUpdates; }
    int Setups() const { return setups; }
    int EndGameUpdates() const { return endGameUpdates; }

  private:
    int setups = 0;
    int endGameUpdates = 0;
};

}  // namespace GameFlows::Main::UI::Jigsaw
