/*
 * Turns a JSON text into effect kinds, each carrying a factory for its instances. Load fetches the
 * text and FromText parses it, but no scene object is built at that point. Each template is read
 * into a TemplateDesc that the factory keeps; when a pool calls the factory, Build creates the
 * root object, its sprite parts and the settings. Keys left out fall back to the defaults in the
 * structs or beside the reads.
 */
#include "gameplay/effects/EffectTemplates.h"
#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "gameplay/common/HtmlColor.h"
#include "gameplay/effects/EffectSpriteAnimation.h"
#include "gameplay/effects/FXCollect.h"

namespace MyManager::GameElements::EffectSystem {
namespace {
using nlohmann::json;

struct PartDesc {
    std::string sprite;
    engine::Vec2 size{1, 1};
    engine::Color color = engine::Color::White();
    int sortingOrder = 6000;
    float scaleFrom = 0.5f, scaleTo = 1.2f, alphaFrom = 1, alphaTo = 0, duration = 0.4f;
};

// Build uses just one of the two lists: systems when collect is true, parts otherwise.
struct TemplateDesc {
    std::string name;
    bool collect = false;
    bool deactiveObj = true, autoDeactive = true;
    float autoDeactiveTime = 5;
    bool isLock = false, isFree = true, isEffecting = false;
    std::vector<PartDesc> parts;
    std::vector<std::vector<PartDesc>> systems;
};

PartDesc ReadPart(const json& j) {
    PartDesc p;
    p.sprite = j.value("sprite", std::string());
    // The contains test comes first because a const json must not be indexed with a missing key.
    // Only a two-element array counts: [2, 3] gives 2 by 3, while [2] leaves 1 by 1.
    if (j.contains("size") && j["size"].is_array() && j["size"].size() == 2)
        p.size = {engine::JsonReader::Number<float>(j["size"][0]).value_or(p.size.x),
                  engine::JsonReader::Number<float>(j["size"][1]).value_or(p.size.y)};
    // No colour means white, and so does text that Parse rejects. A value that is not a string
    // makes value() throw, which fails the whole load.
    if (auto c = Gameplays::Zorvik::HtmlColor::Parse(j.value("color", std::string("#FFFFFFFF"))))
        p.color = *c;
    p.sortingOrder = engine::JsonReader::NumberOr(j, "sortingOrder", p.sortingOrder);
    p.scaleFrom = engine::JsonReader::NumberOr(j, "scaleFrom", p.scaleFrom);
    p.scaleTo = engine::JsonReader::NumberOr(j, "scaleTo", p.scaleTo);
    p.alphaFrom = engine::JsonReader::NumberOr(j, "alphaFrom", p.alphaFrom);
    p.alphaTo = engine::JsonReader::NumberOr(j, "alphaTo", p.alphaTo);
    p.duration = engine::JsonReader::NumberOr(j, "duration", p.duration);
    return p;
}

std::vector<PartDesc> ReadParts(const json& j) {
    std::vector<PartDesc> out;
    for (const auto& p : j)
        out.push_back(ReadPart(p));
    return out;
}

void BuildParts(const std::vector<PartDesc>& parts, engine::Transform* parent) {
    engine::World& world = engine::World::Current();
    for (const PartDesc& p : parts) {
        engine::GameObject* go = world.CreateGameObject("Part", parent);
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        if (!p.sprite.empty()) r->sprite = engine::Sprites::Load(p.sprite);
        r->size = p.size;
        r->color = p.color;
        r->sortingOrder = p.sortingOrder;
        // OnEnable reads these fields, so they take effect the next time the part is shown.
        auto* anim = go->AddComponent<EffectSpriteAnimation>();
        anim->spriteRenderer = r;
        anim->scaleFrom = p.scaleFrom;
        anim->scaleTo = p.scaleTo;
        anim->alphaFrom = p.alphaFrom;
        anim->alphaTo = p.alphaTo;
        anim->duration = p.duration;
    }
}

// Runs once per instance, with the pool's parent as parent. The pool then calls Initialized on the
// result, which hides it until ActiveEffect.
EffectObjScr* Build(const TemplateDesc& d, engine::Transform* parent) {
    engine::World& world = engine::World::Current();
    engine::GameObject* root = world.CreateGameObject(d.name, parent);
    EffectObjScr* scr = nullptr;
    if (d.collect) {
        auto* fx = root->AddComponent<GameFlows::Main::Effet::FXCollect>();
        for (size_t i = 0; i < d.systems.size(); ++i) {
            engine::GameObject* system =
                world.CreateGameObject("System " + std::to_string(i), &root->transform());
            BuildParts(d.systems[i], &system->transform());
            // Systems start hidden and join fxs in the order the file gives them.
            system->SetActive(false);
            fx->fxs.push_back(system);
        }
        scr = fx;
    } else {
        scr = root->AddComponent<EffectObjScr>();
        BuildParts(d.parts, &root->transform());
    }
    // The state flags are copied as well, so a template with isFree false gives instances that the
    // pool's scan for free ones passes over.
    scr->deactiveObj = d.deactiveObj;
    scr->autoDeactive = d.autoDeactive;
    scr->autoDeactiveTime = d.autoDeactiveTime;
    scr->isLock = d.isLock;
    scr->isFree = d.isFree;
    scr->isEffecting = d.isEffecting;
    return scr;
}
}  // namespace

std::vector<std::unique_ptr<EffectObjInfo>> EffectTemplates::Load(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Warning(std::string(kLogMissing) + path);
        return {};
    }
    return FromText(*text, path);
}

std::vector<std::unique_ptr<EffectObjInfo>> EffectTemplates::FromText(const std::string& text,
                                                                      const std::string& origin) {
    std::vector<std::unique_ptr<EffectObjInfo>> out;
    try {
        json doc = engine::JsonReader::ParseOrThrow<json>(text);
        for (const auto& e : doc.at("effects")) {
            auto info = std::make_unique<EffectObjInfo>();
            info->effectName = e.value("effectName", std::string());
            info->canReplace = e.value("canReplace", false);
            info->maxObj = engine::JsonReader::NumberOr<int>(e, "maxObj", 10);
            info->presetObj = engine::JsonReader::NumberOr<int>(e, "presetObj", 0);
            // An entry without a template object is still listed, but its factory stays empty, so
            // Initialized logs it and the kind gives out no instance.
            if (e.contains("template") && e["template"].is_object()) {
                const json& t = e["template"];
                auto d = std::make_shared<TemplateDesc>();
                d->name = info->effectName;
                d->collect = t.value("type", std::string("EffectObjScr")) == "FXCollect";
                d->deactiveObj = t.value("deactiveObj", true);
                d->autoDeactive = t.value("autoDeactive", true);
                d->autoDeactiveTime = engine::JsonReader::NumberOr<float>(t, "autoDeactiveTime", 5.0f);
                d->isLock = t.value("isLock", false);
                d->isFree = t.value("isFree", true);
                d->isEffecting = t.value("isEffecting", false);
                if (t.contains("parts")) d->parts = ReadParts(t["parts"]);
                // A system without parts is kept as an empty group, so later systems keep their
                // positions.
                if (t.contains("systems"))
                    for (const auto& s : t["systems"])
                        d->systems.push_back(ReadParts(s.value("parts", json::array())));
                // The factory shares ownership of d, so the description outlives this function and
                // copies of the factory use the same one.
                info->effectObjScrPrf = [d](engine::Transform* parent) { return Build(*d, parent); };
            }
            out.push_back(std::move(info));
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(kLogMalformed) + origin + ": " + e.what());
        // Entries read before the error are dropped too: a fault in the third leaves none, not
        // two.
        out.clear();
    }
    return out;
}

}  // namespace MyManager::GameElements::EffectSystem
