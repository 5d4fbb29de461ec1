#include "gamecore/themes/ThemeIconInfo.h"

#include "gamecore/themes/ThemeListFile.h"

namespace Gameplays::Zorvik {

std::vector<std::shared_ptr<ThemeIconInfo>> ThemeIconInfo::LoadAll(const std::string& path) {
    return ThemeListFile::Load<ThemeIconInfo>(
        path, [](const nlohmann::json& t, ThemeIconInfo& info, std::string& error) {
            if (!ThemeListFile::ReadEntryInto(t, info, error)) return false;
            if (t.contains("iconSpr") && t["iconSpr"].is_string())
                info.iconSpr = engine::Sprites::Load(t["iconSpr"].get<std::string>());
            if (t.contains("iconThemes") && t["iconThemes"].is_array())
                for (const auto& icon : t["iconThemes"])
                    if (icon.is_string())
                        info.iconThemes.push_back(engine::Sprites::Load(icon.get<std::string>()));
            return true;
        });
}

}  // namespace Gameplays::Zorvik
