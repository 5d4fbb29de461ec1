#pragma once

#include <memory>

#include "framework/core/SingletonAbstract.h"
#include "gamecore/jigsaw/JigsawAsset.h"
#include "gamecore/jigsaw/JigsawData.h"
#include "gamecore/jigsaw/JigsawInfo.h"

// The picture-puzzle collection: the picture list and the player's progress. One fragment opens
// per level played; fragments fill the pictures in order, picture after picture.
class JigsawManager : public SingletonAbstract<JigsawManager> {
  public:
    std::shared_ptr<JigsawAsset> jigsawAsset;

    void LateStart() override;
    void ResetData() {}

    ::JigsawData* JigsawData() const { return jigsawData.get(); }
    int TotalPicturesCount() const { return totalPicturesCount; }
    int TotalFragmentsCount() const { return totalFragmentsCount; }
    // The picture, or none outside the list.
    const JigsawInfo* GetJigsawInfo(int pictureIndex) const;
    // The picture that holds `fragmentIndex` fragments in total (the last one past the end).
    int GetPictureIndex(int fragmentIndex) const;
    // Fragments of all pictures before this one.
    int GetStartPictureFragmentIndex(int pictureIndex) const;
    // Opens fragments up to this count; progress never goes back.
    void SetUnlockFragmentCount(int fragmentCount);

  protected:
    void LateAwake() override {}

  private:
    std::shared_ptr<::JigsawData> jigsawData;
    int totalPicturesCount = 0;
    int totalFragmentsCount = 0;
};
