#pragma once

#include <memory>

#include "framework/core/SingletonAbstract.h"
#include "gamecore/jigsaw/JigsawData.h"
#include "gamecore/jigsaw/JigsawInfo.h"

// Placeholder of the picture-puzzle manager: only the late start of the core start-up, which takes its
// sub-record from the player record (made when absent). Its own issue completes it (picture list, fragment
// counts).
class JigsawManager : public SingletonAbstract<JigsawManager> {
  public:
    void LateStart() override;

    ::JigsawData* JigsawData() const { return jigsawData.get(); }
    // The picture list is the picture-puzzle issue's: none yet.
    int TotalPicturesCount() const { return 0; }
    const JigsawInfo* GetJigsawInfo(int /*pictureIndex*/) const { return nullptr; }
    // Opens the picture fragments the reached level earns; nothing to open until the pictures exist.
    void SetUnlockFragmentCount(int playLevel) { lastPlayLevel = playLevel; }
    int LastUnlockPlayLevel() const { return lastPlayLevel; }

  protected:
    void LateAwake() override {}

  private:
    std::shared_ptr<::JigsawData> jigsawData;
    int lastPlayLevel = 0;
};
