#pragma once

#include <memory>

#include "framework/core/SingletonAbstract.h"
#include "gamecore/jigsaw/JigsawData.h"

// Placeholder of the picture-puzzle manager: only the late start of the core start-up, which takes its
// sub-record from the player record (made when absent). Its own issue completes it (picture list, fragment
// counts).
class JigsawManager : public SingletonAbstract<JigsawManager> {
  public:
    void LateStart() override;

    ::JigsawData* JigsawData() const { return jigsawData.get(); }

  protected:
    void LateAwake() override {}

  private:
    std::shared_ptr<::JigsawData> jigsawData;
};
