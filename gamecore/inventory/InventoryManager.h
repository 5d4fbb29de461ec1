#pragma once

#include <memory>

#include "framework/core/SingletonAbstract.h"
#include "gamecore/inventory/InventoryAsset.h"
#include "gamecore/inventory/ItemType.h"

// Looks item kinds up in the catalogue.
class InventoryManager : public SingletonAbstract<InventoryManager> {
  public:
    // Set by the scene (the editor's field).
    std::shared_ptr<InventoryAsset> inventoryAsset;

    // Starts the reward manager when there is one. Never marks itself initialised.
    void LateStart() override;

    // The first catalogue entry of the kind, or none.
    const ItemInfo* GetItem(ItemType itemType) const;

  protected:
    void LateAwake() override {}
};
