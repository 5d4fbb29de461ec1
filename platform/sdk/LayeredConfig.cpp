#include "platform/sdk/LayeredConfig.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace platform::sdk {

void ApplyLayeredConfig(const std::string& assetFile, const std::string& dataFile,
                        const std::function<bool(const std::string& jsonText)>& apply,
                        const std::string& unreadable) {
    if (auto text = engine::Resources::LoadText(assetFile)) {
        if (!apply(*text)) engine::Log::Warning(unreadable + assetFile);
    }
    const std::string own = engine::Files::DataDir() + "/" + dataFile;
    if (!engine::Files::DataDir().empty() && engine::Files::Exists(own)) {
        auto text = engine::Files::ReadAll(own);
        if (!text || !apply(*text)) engine::Log::Warning(unreadable + own);
    }
}

}  // namespace platform::sdk
