#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "uiframework/UiPanelAbstract.h"

namespace MyManager::GameUI {

// A panel made from a content-catalogue entry, with the reference it came from.
struct UiLoadablePanelInfo {
    engine::Ref<UiPanelAbstract> uiPanelAbstract;
    std::string assetReference;
    // Stored empty: the catalogue keeps the loaded entry until it is released.
    std::shared_ptr<void> asyncOperationHandle;

    // Property names carry Get: a member named after the class would shadow it.
    MyManager::GameUI::UiPanelAbstract* GetUiPanelAbstract() const { return uiPanelAbstract.Get(); }
    const std::string& GetAssetReference() const { return assetReference; }
    const std::shared_ptr<void>& GetAsyncOperationHandle() const { return asyncOperationHandle; }
};

}  // namespace MyManager::GameUI
