#pragma once

#include <functional>
#include <string>

namespace platform::sdk {

// Reads a stand-in's settings: the assets' file first, then the data folder's file of the same kind
// key by key. A file that cannot be applied is logged with `unreadable` and changes nothing.
void ApplyLayeredConfig(const std::string& assetFile, const std::string& dataFile,
                        const std::function<bool(const std::string& jsonText)>& apply,
                        const std::string& unreadable);

}  // namespace platform::sdk
