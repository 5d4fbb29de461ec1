#pragma once

#include <memory>
#include <vector>

#include "engine/content/ContentAsset.h"
#include "engine/content/ContentOperation.h"

namespace engine {

// A load from the content catalogue: the operation, and the assets as they arrive.
class ContentHandle : public ContentOperation {
  public:
    const std::vector<std::shared_ptr<const ContentAsset>>& Assets() const { return assets_; }
    // The first asset (a single load's result); nullptr until it arrived.
    std::shared_ptr<const ContentAsset> Result() const { return assets_.empty() ? nullptr : assets_.front(); }

    void Add(std::shared_ptr<const ContentAsset> asset) { assets_.push_back(std::move(asset)); }
    void ReleaseAssets() {
        assets_.clear();
        Invalidate();
    }

  private:
    std::vector<std::shared_ptr<const ContentAsset>> assets_;
};

}  // namespace engine
