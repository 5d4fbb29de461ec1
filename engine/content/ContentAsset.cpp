/*
 * Searches an asset's labels for an exact, case-sensitive match.
 */
#include "engine/content/ContentAsset.h"

#include <algorithm>

namespace engine {

bool ContentAsset::HasLabel(const std::string& label) const {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

}  // namespace engine
