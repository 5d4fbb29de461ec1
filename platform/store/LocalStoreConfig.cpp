#include "platform/store/LocalStoreConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/sdk/LayeredConfig.h"

namespace platform::store {
namespace {
using nlohmann::json;

std::string Text(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

bool ScriptedOutcome::Parse(const std::string& name, ScriptedOutcome& out) {
    if (name == "success") {
        out = {Kind::Success, PurchaseFailureReason::Unknown};
        return true;
    }
    if (name == "cancel") {
        out = {Kind::Failure, PurchaseFailureReason::UserCancelled};
        return true;
    }
    if (name == "duplicate") {
        out = {Kind::Duplicate, PurchaseFailureReason::DuplicateTransaction};
        return true;
    }
    if (auto reason = ReasonNamed(name)) {
        out = {*reason == PurchaseFailureReason::DuplicateTransaction ? Kind::Duplicate : Kind::Failure,
               *reason};
        return true;
    }
    return false;
}

bool LocalStoreConfig::Apply(const std::string& jsonText) {
    json object = json::parse(jsonText, nullptr, false);
    if (!object.is_object()) return false;
    LocalStoreConfig next = *this;
    if (auto it = object.find("initializeSeconds"); it != object.end() && it->is_number())
        next.initializeSeconds = std::clamp(it->get<double>(), 0.0, 60.0);
    if (auto it = object.find("answerSeconds"); it != object.end() && it->is_number())
        next.answerSeconds = std::clamp(it->get<double>(), 0.0, 60.0);
    if (object.contains("signingKey")) next.signingKey = Text(object, "signingKey");
    if (object.contains("dialogFailure")) next.dialogFailure = Text(object, "dialogFailure");
    if (auto it = object.find("headlessOutcomes"); it != object.end() && it->is_array()) {
        next.headlessOutcomes.clear();
        for (const json& entry : *it) {
            ScriptedOutcome outcome;
            const std::string name = entry.is_string() ? entry.get<std::string>() : entry.dump();
            if (ScriptedOutcome::Parse(name, outcome))
                next.headlessOutcomes.push_back(outcome);
            else
                engine::Log::Warning(std::string(kBadOutcome) + name);
        }
    }
    if (object.contains("headlessDefault")) {
        const std::string name = Text(object, "headlessDefault");
        if (!ScriptedOutcome::Parse(name, next.headlessDefault))
            engine::Log::Warning(std::string(kBadOutcome) + name);
    }
    *this = std::move(next);
    return true;
}

LocalStoreConfig LocalStoreConfig::Load() {
    LocalStoreConfig config;
    sdk::ApplyLayeredConfig(
        kAssetFile, kDataFile, [&config](const std::string& text) { return config.Apply(text); },
        kUnreadable);
    return config;
}

LocalStoreCatalog LocalStoreCatalog::Parse(const std::string& jsonText) {
    LocalStoreCatalog catalog;
    json object = json::parse(jsonText, nullptr, false);
    auto list = object.is_object() ? object.find("products") : object.end();
    if (!object.is_object() || list == object.end() || !list->is_array()) {
        engine::Log::Warning(std::string(kBadFile) + kFile);
        return catalog;
    }
    for (const json& entry : *list) {
        if (!entry.is_object()) {
            engine::Log::Warning(std::string(kBadEntry) + entry.dump());
            continue;
        }
        ProductDefinition d;
        d.id = Text(entry, "id");
        const std::string type = Text(entry, "type");
        if (d.id.empty() || (type != "Consumable" && type != "NonConsumable")) {
            engine::Log::Warning(std::string(kBadEntry) + entry.dump());
            continue;
        }
        d.type = type == "Consumable" ? ProductType::Consumable : ProductType::NonConsumable;
        d.title = Text(entry, "title");
        d.description = Text(entry, "description");
        d.price = Text(entry, "price");
        catalog.products.push_back(std::move(d));
    }
    return catalog;
}

LocalStoreCatalog LocalStoreCatalog::Load() {
    auto text = engine::Resources::LoadText(kFile);
    if (!text) {
        engine::Log::Warning(std::string(kBadFile) + kFile);
        return {};
    }
    return Parse(*text);
}

}  // namespace platform::store
