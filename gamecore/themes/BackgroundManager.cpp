/*
 * Shows one background theme at a time and keeps it fitted to the camera's view. Build creates the
 * object tree once with everything hidden. SetupThemeBg then looks a theme up through ThemeManager
 * and switches picture, decoration, ambient effect and tap effect together, while LateUpdate
 * refits the sizes to the camera. Build and ShowFx share one rule: an effect's position in bgFxs
 * is its BackgroundFxType number.
 */
#include "engine/core/JsonReader.h"
#include "gamecore/themes/BackgroundManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "gamecore/themes/BackgroundFxEmitter.h"
#include "gamecore/themes/ThemeManager.h"

// Falls back in two steps: an index without a theme becomes 0, and if theme 0 is absent too,
// everything is turned off. With three themes, index 5 logs a warning and shows theme 0.
void BackgroundManager::SetupThemeBg(int index) {
    const ThemeManager* themes = ThemeManager::Instance();
    const ThemeBgInfo* info = themes ? themes->GetThemeBgInfo(index) : nullptr;
    if (!info && index != 0) {
        engine::Log::Warning(std::string(kLogNoTheme) + std::to_string(index) + ", theme 0 shown");
        index = 0;
        info = themes ? themes->GetThemeBgInfo(0) : nullptr;
    }
    // Holds the index after the fallback, so it can differ from the one asked for; -1 means that
    // no theme is shown.
    currentBgIndex = info ? index : -1;
    if (auto* decor = bgDecor.Get()) decor->SetActive(info && index == 0);
    if (!info) {
        engine::Log::Warning(std::string(kLogNoTheme) + std::to_string(index) + ", no picture shown");
        // The renderer is hidden but its sprite is not cleared; the next picture that is found
        // replaces it before the renderer is enabled again.
        spriteCache.reset();
        if (auto* img = bgImg.Get()) img->SetEnabled(false);
        ShowFx(static_cast<int>(BackgroundFxType::None));
        tapFxType = ::TapFxType::None;
        return;
    }
    // A missing picture does not stop the setup: currentBgIndex already names the new theme, and
    // its effects are still applied below.
    if (engine::Resources::Exists(info->picturePath)) {
        spriteCache = engine::Sprites::Load(info->picturePath);
        if (auto* img = bgImg.Get()) {
            img->sprite = spriteCache;
            img->SetEnabled(true);
        }
    } else {
        // the picture shown before stays
        engine::Log::Error(std::string(kLogNoPicture) + info->picturePath);
    }
    // Random is -1, which matches no position in bgFxs, so it must be replaced by a real kind
    // before ShowFx. The draw is made at each call, so showing the same theme again can change its
    // effect.
    int kind = static_cast<int>(info->BackgroundFXType());
    // a random effect is one of the real kinds: "None" is a theme's own choice, not a draw
    if (info->BackgroundFXType() == BackgroundFxType::Random)
        kind = engine::Random::Range(static_cast<int>(BackgroundFxType::Leaf),
                                     static_cast<int>(BackgroundFxType::Windlines) + 1);
    ShowFx(kind);
    // Copied as it stands: unlike the ambient effect, a Random tap effect is not resolved here.
    tapFxType = info->TapFxType();
}

// Activates the object at position `kind` and deactivates the others. Kind 2 leaves only the
// Blossom object active. shownFx is reset first, so a kind without a live object is reported as
// None.
void BackgroundManager::ShowFx(int kind) {
    shownFx = BackgroundFxType::None;
    for (size_t i = 0; i < bgFxs.size(); ++i) {
        engine::GameObject* fx = bgFxs[i].Get();
        if (!fx) continue;
        const bool show = static_cast<int>(i) == kind;
        fx->SetActive(show);
        if (show) shownFx = static_cast<BackgroundFxType>(kind);
    }
}

void BackgroundManager::LateUpdate() {
    FitToView();
}

// The board's camera changes its size with each level; the background follows so it always
// covers the view.
void BackgroundManager::FitToView() {
    // Without a main camera the last fit stays.
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // orthographicSize is half the view's height. A size of 8 gives a height of 16 and a scale of
    // 16 / 12.8 = 1.25, used on both axes so the picture is not distorted.
    const float viewHeight = camera->orthographicSize * 2;
    const float scale = viewHeight / kFrameHeight;
    const engine::Vec3 centre = camera->transform().position();
    transform().SetPosition({centre.x, centre.y, 0});
    transform().SetLocalScale({scale, scale, 1});
    // The view's width in local units, before the root's scale. An aspect of 0.5 gives 6.4,
    // narrower than 7.2, so cover stays 1 and the picture's sides reach past the view. An aspect
    // of 0.75 gives 9.6 and a cover of 1.33, so the picture grows to 9.6 by about 17.07.
    const float frameWidth = kFrameHeight * camera->aspect();
    // a wider view than the picture's crops its top and bottom
    const float cover = std::max(1.0f, frameWidth / kFrameWidth);
    const engine::Vec2 pictureSize{kFrameWidth * cover, kFrameHeight * cover};
    if (auto* img = bgImg.Get()) img->size = pictureSize;
    if (auto* decor = bgDecor.Get())
        if (auto* r = decor->GetComponent<engine::SpriteRenderer>()) r->size = pictureSize;
    // Emitters get the visible frame, not the enlarged picture size, so their area matches what
    // the camera sees. The object of None has no emitter and is passed over.
    for (auto& fx : bgFxs)
        if (auto* obj = fx.Get())
            if (auto* emitter = obj->GetComponent<BackgroundFxEmitter>())
                emitter->area = {frameWidth, kFrameHeight};
}

namespace {
// An absent key keeps its default. A key of the wrong type, such as a text for count, throws;
// Build catches that, and the emitter then keeps all its defaults.
BackgroundFxEmitter::Settings FxSettingsOf(const nlohmann::json& j) {
    BackgroundFxEmitter::Settings s;
    if (!j.is_object()) return s;
    s.sprite = j.value("sprite", s.sprite);
    s.motion = j.value("motion", std::string("Fall")) == "Drift" ? BackgroundFxEmitter::Motion::Drift
                                                                 : BackgroundFxEmitter::Motion::Fall;
    // Values outside the range are pulled in: 200 becomes 64 and -3 becomes 0.
    s.count = std::clamp(j.value("count", s.count), 0, 64);
    s.sizeMin = j.value("sizeMin", s.sizeMin);
    // The upper bound is raised to the lower one, so the range is never inverted: a sizeMin of 0.8
    // without a sizeMax gives 0.8 for both. Speeds follow the same rule.
    s.sizeMax = std::max(s.sizeMin, j.value("sizeMax", s.sizeMax));
    s.speedMin = j.value("speedMin", s.speedMin);
    s.speedMax = std::max(s.speedMin, j.value("speedMax", s.speedMax));
    s.sway = j.value("sway", s.sway);
    s.spin = j.value("spin", s.spin);
    s.life = std::max(0.1f, j.value("life", s.life));
    // Only an array of exactly four parts is taken; with three the default colour stays.
    if (j.contains("color") && j["color"].is_array() && j["color"].size() == 4) {
        const auto& c = j["color"];
        s.color = engine::Color(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>());
    }
    return s;
}
}  // namespace

// A missing or unusable list file still gives the full object tree, just without a decoration
// sprite or emitters, so the other methods need no special case.
BackgroundManager* BackgroundManager::Build(engine::World& world, const std::string& listPath) {
    nlohmann::json doc = nlohmann::json::object();
    if (auto text = engine::Resources::LoadText(listPath)) {
        doc = engine::JsonReader::Parse(*text);
        if (!doc.is_object()) doc = nlohmann::json::object();
    }
    engine::GameObject* root = world.CreateGameObject("BackgroundManager");
    auto* manager = root->AddComponent<BackgroundManager>();

    engine::GameObject* picture = world.CreateGameObject("Background", &root->transform());
    auto* img = picture->AddComponent<engine::SpriteRenderer>();
    img->sortingOrder = kPictureOrder;
    img->size = {kFrameWidth, kFrameHeight};
    img->SetEnabled(false);
    manager->bgImg = img;

    engine::GameObject* decor = world.CreateGameObject("Decor", &root->transform());
    auto* decorImg = decor->AddComponent<engine::SpriteRenderer>();
    decorImg->sortingOrder = kDecorOrder;
    decorImg->size = {kFrameWidth, kFrameHeight};
    try {
        if (doc.contains("decor") && doc["decor"].contains("file"))
            decorImg->sprite = engine::Sprites::Load(doc["decor"]["file"].get<std::string>());
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string(kLogBadLooks) + "decor: " + e.what());
    }
    decor->SetActive(false);
    manager->bgDecor = decor;

    // Must stay in the numeric order of BackgroundFxType, because ShowFx finds an effect by
    // position.
    static constexpr const char* kinds[] = {"None", "Leaf", "Blossom", "Windlines"};
    const nlohmann::json fx = doc.contains("backgroundFx") ? doc["backgroundFx"] : nlohmann::json::object();
    for (const char* kind : kinds) {
        engine::GameObject* obj = world.CreateGameObject(std::string("Fx ") + kind, &root->transform());
        // Deactivated before the emitter is added, so its settings and sorting order are in place
        // when ShowFx first activates it.
        obj->SetActive(false);
        if (std::string(kind) != "None" && fx.is_object() && fx.contains(kind)) {
            auto* emitter = obj->AddComponent<BackgroundFxEmitter>();
            try {
                emitter->settings = FxSettingsOf(fx[kind]);
            } catch (const std::exception& e) {
                engine::Log::Warning(std::string(kLogBadLooks) + kind + ": " + e.what());
            }
            emitter->sortingOrder = kFxOrder;
        }
        // Added even without an emitter; leaving one out would shift the kinds after it.
        manager->bgFxs.push_back(obj);
    }
    return manager;
}
