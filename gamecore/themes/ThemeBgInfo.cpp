/*
 * Turns the background list file into theme descriptions. LoadAll first reads the file for its
 * picture folder and extension, then passes a reader to ThemeListFile::Load, which runs it on each
 * entry. When the reader returns false with a reason, that position becomes an empty slot.
 */
#include "engine/core/JsonReader.h"
#include "gamecore/themes/ThemeBgInfo.h"

#include <array>

#include "engine/core/Resources.h"
#include "gamecore/themes/ThemeListFile.h"

namespace {
// An effect kind by name or number; nothing for anything else.
template <class Kind, size_t N>
std::optional<Kind> KindOf(const nlohmann::json& v, const std::array<const char*, N>& names) {
    // names[0] is the kind numbered -1
    if (v.is_number_integer()) {
        const int n = v.get<int>();
        // Kinds start at -1, so N names allow the numbers -1 to N - 2: five names accept -1 to 3
        // and refuse 4.
        if (n >= -1 && n < static_cast<int>(N) - 1) return static_cast<Kind>(n);
        return std::nullopt;
    }
    if (!v.is_string()) return std::nullopt;
    // Names match exactly, including case. "Leaf" stands at position 2 and gives kind 1.
    for (size_t i = 0; i < N; ++i)
        if (v.get<std::string>() == names[i]) return static_cast<Kind>(static_cast<int>(i) - 1);
    return std::nullopt;
}
// The order follows BackgroundFxType from Random on, and the length also limits the accepted
// numbers, so a new kind needs its name here at the matching place.
const std::array<const char*, 5> kFxNames = {"Random", "None", "Leaf", "Blossom", "Windlines"};
const std::array<const char*, 4> kTapNames = {"Random", "None", "Leaf", "Blossom"};
}  // namespace

std::vector<std::shared_ptr<ThemeBgInfo>> ThemeBgInfo::LoadAll(const std::string& path) {
    // These defaults stay when the file is missing or a key is not a string.
    std::string folder = kPictureFolder, extension = ".jpg";
    if (auto text = engine::Resources::LoadText(path)) {
        const auto doc = engine::JsonReader::Parse(*text);
        if (doc.is_object()) {
            if (doc.contains("pictureFolder") && doc["pictureFolder"].is_string())
                folder = doc["pictureFolder"].get<std::string>();
            if (doc.contains("pictureExtension") && doc["pictureExtension"].is_string())
                extension = doc["pictureExtension"].get<std::string>();
        }
    }
    return ThemeListFile::Load<ThemeBgInfo>(
        path, [&](const nlohmann::json& t, ThemeBgInfo& info, std::string& error) {
            if (!ThemeListFile::ReadEntryInto(t, info, error)) return false;
            if (!t.contains("shopIcon") || !t["shopIcon"].is_string() ||
                t["shopIcon"].get<std::string>().empty()) {
                error = "no shopIcon";
                return false;
            }
            info.shopIconName = t["shopIcon"].get<std::string>();
            // No separator is added, so the folder must end with its own slash: "Themes BG/",
            // "bg_meadow" and ".jpg" give "Themes BG/bg_meadow.jpg".
            info.picturePath = folder + info.shopIconName + extension;
            if (t.contains("shopIconFile") && t["shopIconFile"].is_string())
                info.shopIcon = engine::Sprites::Load(t["shopIconFile"].get<std::string>());
            // An absent key keeps the default of None, but an unknown kind refuses the whole
            // entry.
            if (t.contains("backgroundFXType")) {
                auto fx = KindOf<BackgroundFxType>(t["backgroundFXType"], kFxNames);
                if (!fx) {
                    error = "unknown backgroundFXType";
                    return false;
                }
                info.backgroundFXType = *fx;
            }
            // The same rule, except that the default here is Leaf.
            if (t.contains("tapFxType")) {
                auto tap = KindOf<::TapFxType>(t["tapFxType"], kTapNames);
                if (!tap) {
                    error = "unknown tapFxType";
                    return false;
                }
                info.tapFxType = *tap;
            }
            return true;
        });
}
