/*
 * Reads the tile look and tray layout out of JSON text, laying the values it finds over the
 * struct's own defaults. Load fetches the text and passes it to FromText, which goes through the
 * document section by section with the small readers. A reader leaves its target alone when the
 * key is absent and throws when the value has the wrong shape. FromText catches those throws in
 * one place and returns nullopt, so a half-filled result is dropped and Load answers with plain
 * defaults.
 */
#include "gameplay/tiles/TileAssetsInfo.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "gameplay/common/HtmlColor.h"

namespace Gameplays::Zorvik {
namespace {
using nlohmann::json;

// contains() is also false when j is not an object, so a section such as "box": 5 reads as an
// empty one and keeps the defaults instead of failing.
void ReadVec2(const json& j, const char* key, engine::Vec2& out) {
    if (!j.contains(key)) return;
    const json& v = j.at(key);
    if (!v.is_array() || v.size() != 2) throw std::runtime_error(std::string(key) + " must be [x, y]");
    out = {v[0].get<float>(), v[1].get<float>()};
}

// An explicit null empties the path, which leaving the key out cannot do: a missing key keeps the
// default path.
void ReadString(const json& j, const char* key, std::string& out) {
    if (!j.contains(key)) return;
    out = j.at(key).is_null() ? std::string() : j.at(key).get<std::string>();
}

void ReadColor(const json& j, const char* key, engine::Color& out) {
    if (!j.contains(key)) return;
    auto c = HtmlColor::Parse(j.at(key).get<std::string>());
    if (!c) throw std::runtime_error(std::string(key) + " is not a colour");
    out = *c;
}

// The keys are gathered in a fresh curve, so a curve in the file replaces the default one whole
// instead of adding keys to it.
void ReadCurve(const json& j, const char* key, engine::AnimationCurve& out) {
    if (!j.contains(key)) return;
    engine::AnimationCurve curve;
    for (const auto& k : j.at(key)) {
        if (!k.is_array() || k.size() != 4)
            throw std::runtime_error(std::string(key) + " keys are [t, v, in, out]");
        curve.keys.push_back({k[0].get<float>(), k[1].get<float>(), k[2].get<float>(), k[3].get<float>()});
    }
    // Both [] and null give the loop nothing to visit and end up here.
    if (curve.keys.empty()) throw std::runtime_error(std::string(key) + " has no keys");
    out = curve;
}

// Name and tint are optional one by one: a material with just a tint keeps its default name. A
// value that is not an object throws in value().
void ReadMaterial(const json& j, const char* key, TileMaterial& out) {
    if (!j.contains(key)) return;
    const json& m = j.at(key);
    out.name = m.value("name", out.name);
    ReadColor(m, "tint", out.tint);
}
}  // namespace

// Markers are 1.0354 apart with the fourth at x = 0: k = 0 gives -3.1062, k = 6 gives 3.1062 and k
// = 7 gives 4.1416. The first seven are therefore centred on the holder and the extra one sits to
// their right.
std::vector<engine::Vec2> TileAssetsInfo::DefaultSlots() {
    std::vector<engine::Vec2> out;
    for (int k = 0; k < 8; ++k)
        out.push_back({(static_cast<float>(k) - 3) * 1.0354f, 0.044f});
    return out;
}

TileAssetsInfo TileAssetsInfo::Load(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Warning(std::string(kLogMissing) + path);
        TileAssetsInfo info;
        // A new TileAssetsInfo has no slots, so every way of falling back to defaults has to fill
        // them in.
        info.slots = DefaultSlots();
        return info;
    }
    // FromText has logged the reason by the time it returns nullopt, so nothing more is logged
    // here.
    if (auto info = FromText(*text, path)) return *info;
    TileAssetsInfo info;
    info.slots = DefaultSlots();
    return info;
}

std::optional<TileAssetsInfo> TileAssetsInfo::FromText(const std::string& text, const std::string& origin) {
    TileAssetsInfo info;
    try {
        json doc = json::parse(text);
        // value() throws if the document's root is not an object, so a file holding just a list or
        // a number counts as malformed.
        info.tileLayer = doc.value("tileLayer", info.tileLayer);
        if (info.tileLayer < 0 || info.tileLayer > 31) throw std::runtime_error("tileLayer must be 0 to 31");
        if (doc.contains("template")) {
            const json& t = doc["template"];
            // Each [] on these const references needs its contains() check first: on a const json,
            // [] with a missing key is undefined behaviour, not an exception.
            if (t.contains("box")) {
                ReadVec2(t["box"], "size", info.boxSize);
                ReadVec2(t["box"], "offset", info.boxOffset);
            }
            if (t.contains("icon")) {
                ReadVec2(t["icon"], "size", info.iconSize);
                ReadVec2(t["icon"], "offset", info.iconOffset);
            }
            if (t.contains("collider")) ReadVec2(t["collider"], "size", info.colliderSize);
            ReadVec2(t, "layerOffset", info.layerOffset);
            if (t.contains("shadow")) {
                ReadVec2(t["shadow"], "offset", info.shadowOffset);
                ReadColor(t["shadow"], "color", info.shadowColor);
            }
        }
        if (doc.contains("sprites")) {
            const json& s = doc["sprites"];
            ReadString(s, "boxNormalSpr", info.boxNormalSpr);
            ReadString(s, "boxMystery", info.boxMystery);
            ReadString(s, "boxUnknow", info.boxUnknow);
            ReadString(s, "boxShadow", info.boxShadow);
            ReadString(s, "iconJoker", info.iconJoker);
            ReadString(s, "iconUnknow", info.iconUnknow);
        }
        if (doc.contains("materials")) {
            ReadMaterial(doc["materials"], "material", info.material);
            ReadMaterial(doc["materials"], "jokerMaterial", info.jokerMaterial);
        }
        if (doc.contains("colors")) {
            const json& c = doc["colors"];
            ReadColor(c, "mainColor_Selectable", info.mainColor_Selectable);
            ReadColor(c, "mainColor_Unselectable", info.mainColor_Unselectable);
            static const char* themeKeys[9] = {
                "theme0Color_Normal", "theme0Color_EyeCare", "theme0Color_Night",
                "theme1Color_Normal", "theme1Color_EyeCare", "theme1Color_Night",
                "theme2Color_Normal", "theme2Color_EyeCare", "theme2Color_Night"};
            // Names and themeColors share one order, channel by channel: index i is channel i / 3
            // and variant i % 3. Index 5, for instance, is channel 1, variant 2,
            // theme1Color_Night. Reordering either side alone would mix up the colours.
            for (int i = 0; i < 9; ++i)
                ReadColor(c, themeKeys[i], info.themeColors[i]);
        }
        if (doc.contains("curves")) {
            const json& c = doc["curves"];
            ReadCurve(c, "pickUpPos_Curve", info.pickUpPos_Curve);
            ReadCurve(c, "pickupScale_Curve", info.pickupScale_Curve);
            ReadCurve(c, "pickup_Curve", info.pickup_Curve);
            ReadCurve(c, "collect_Curve", info.collect_Curve);
        }
        if (doc.contains("tray")) {
            const json& t = doc["tray"];
            ReadString(t, "holderSprite", info.holderSprite);
            ReadVec2(t, "holderSize", info.holderSize);
            // The markers are taken in file order. A list of five is later replaced whole by
            // DefaultSlots, not topped up, while one of nine is kept as it is.
            if (t.contains("slots"))
                for (const auto& s : t["slots"]) {
                    if (!s.is_array() || s.size() != 2) throw std::runtime_error("tray slots are [x, y]");
                    info.slots.push_back({s[0].get<float>(), s[1].get<float>()});
                }
        }
        if (doc.contains("iconThemes")) ReadString(doc["iconThemes"], "list", info.iconThemeList);
    } catch (const std::exception& e) {
        // The library's parse and type errors derive from std::exception, as do the runtime_errors
        // thrown above, so both kinds end here.
        engine::Log::Error(std::string(kLogMalformed) + origin + ": " + e.what());
        return std::nullopt;
    }
    // The tray needs one marker per slot, the extra slot included.
    if (info.slots.size() < 8) info.slots = DefaultSlots();
    return info;
}

}  // namespace Gameplays::Zorvik
