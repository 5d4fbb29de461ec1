/*
 * Scans the catalogue for a kind and returns a pointer into its vector, valid only while that
 * vector is left unchanged.
 */
#include "gamecore/inventory/InventoryManager.h"

#include "gamecore/inventory/RewardedManager.h"

void InventoryManager::LateStart() {
    if (RewardedManager* rewarded = RewardedManager::Instance()) rewarded->LateStart();
}

const ItemInfo* InventoryManager::GetItem(ItemType itemType) const {
    if (!inventoryAsset) return nullptr;
    for (const ItemInfo& info : inventoryAsset->itemInfos)
        if (info.itemType == itemType) return &info;
    return nullptr;
}
