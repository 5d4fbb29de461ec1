/*
 * Turns off every effect object in the list and turns the chosen one back on; an empty list leaves
 * ShownType as it was, and null entries are skipped.
 */
#include "gameplay/effects/FXCollect.h"

#include <algorithm>

namespace GameFlows::Main::Effet {

void FXCollect::SetType(int fXCollectType) {
    if (fxs.empty()) return;
    int chosen = std::clamp(fXCollectType, 0, static_cast<int>(fxs.size()) - 1);
    for (int i = 0; i < static_cast<int>(fxs.size()); ++i) {
        if (!fxs[static_cast<size_t>(i)]) continue;
        // Hiding first restarts the chosen system's animation.
        fxs[static_cast<size_t>(i)]->SetActive(false);
        if (i == chosen) fxs[static_cast<size_t>(i)]->SetActive(true);
    }
    shownType = chosen;
}

}  // namespace GameFlows::Main::Effet
