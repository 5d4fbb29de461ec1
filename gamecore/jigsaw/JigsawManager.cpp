/*
 * Maps a running fragment count onto pictures of differing sizes by summing their grids in list
 * order. LateStart must run first, since it takes the progress record and caches the totals the
 * lookups use as bounds. A change to the picture list after that needs the totals computed again.
 */
#include "gamecore/jigsaw/JigsawManager.h"

#include "gamecore/GameCoreData.h"

void JigsawManager::LateStart() {
    jigsawData = GameCoreData::TakeSubRecord(&GameCoreData::jigsawData);
    totalPicturesCount = jigsawAsset ? static_cast<int>(jigsawAsset->jigsawInfos.size()) : 0;
    totalFragmentsCount = 0;
    for (int i = 0; i < totalPicturesCount; ++i)
        totalFragmentsCount += jigsawAsset->jigsawInfos[i].FragmentCount();
    // Each start selects the picture in progress, whatever selection was saved.
    jigsawData->selectPictureIndex = jigsawData->currentPictureIndex;
    jigsawData->selectFragmentIndex = -1;
    isInitialized = true;
}

const JigsawInfo* JigsawManager::GetJigsawInfo(int pictureIndex) const {
    if (!jigsawAsset || pictureIndex < 0 || pictureIndex >= totalPicturesCount) return nullptr;
    return &jigsawAsset->jigsawInfos[static_cast<size_t>(pictureIndex)];
}

int JigsawManager::GetPictureIndex(int fragmentIndex) const {
    int sum = 0;
    for (int i = 0; i < totalPicturesCount; ++i) {
        sum += jigsawAsset->jigsawInfos[static_cast<size_t>(i)].FragmentCount();
        // With pictures of 4 and 6 fragments, 4 gives picture 0, because the fourth fragment
        // completes it, and 5 gives picture 1. Anything above 10 falls through to the last
        // picture, and an empty list gives -1.
        if (sum >= fragmentIndex) return i;
    }
    return totalPicturesCount - 1;
}

int JigsawManager::GetStartPictureFragmentIndex(int pictureIndex) const {
    int sum = 0;
    // Indices past the list add nothing, so the result stops at the total of all pictures.
    for (int i = 0; i < pictureIndex; ++i)
        if (const JigsawInfo* info = GetJigsawInfo(i)) sum += info->FragmentCount();
    return sum;
}

void JigsawManager::SetUnlockFragmentCount(int fragmentCount) {
    // An equal count passes and recomputes the derived fields from the same total.
    if (!jigsawData || fragmentCount < jigsawData->totalFragmentUnlockCount) return;
    jigsawData->totalFragmentUnlockCount = fragmentCount;
    // For pictures of 4 and 6 fragments, a count of 5 stores 2 pictures, fragment index 4 and
    // picture index 1.
    jigsawData->totalPictureUnlock = GetPictureIndex(fragmentCount) + 1;
    jigsawData->currentFragmentIndex = fragmentCount - 1;
    jigsawData->currentPictureIndex = jigsawData->totalPictureUnlock - 1;
}
