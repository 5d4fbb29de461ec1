/*
 * Creates the gameplay objects in the given world, connects their components by pointer and
 * returns the ones the caller needs. The order follows the wiring: camera and effects come first,
 * then the tile assets with board and tray, the add-slot button, and last the controllers and the
 * feedback that refer to them. Slot markers and button both hang under the tray holder, so their
 * positions are local to it. Build also installs the theme manager's static icon hook, which is
 * shared by the whole program.
 */
#include "gameplay/GameplayObjectsBuilder.h"

#include "audio/lightweight/AudioSoundIdentifyTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "gamecore/themes/ThemeIconInfo.h"
#include "gamecore/themes/ThemeManager.h"
#include "gameplay/controller/AddSlot.h"
#include "gameplay/controller/GameplayController.h"
#include "gameplay/controller/GameplayLevelController.h"
#include "gameplay/effects/EffectManager.h"
#include "gameplay/effects/EffectTemplates.h"
#include "gameplay/effects/GameplayFeedback.h"
#include "gameplay/tiles/TileAssetController.h"
#include "gameplay/tiles/TileAssetsInfo.h"
#include "gameplay/tiles/TileTemplate.h"

namespace Gameplays::Zorvik {
using MyManager::GameElements::EffectSystem::EffectManager;
using MyManager::GameElements::EffectSystem::EffectTemplates;

GameplayObjectsBuilder::Objects GameplayObjectsBuilder::Build(engine::World& world, const Options& options) {
    Objects out;
    // Loaded before any object is made, since the tray, the slots, the tile template, the icon
    // themes and the level's ray mask all read from it.
    const TileAssetsInfo info = TileAssetsInfo::Load(options.tileAssetsPath);

    engine::GameObject* cameraObj = world.CreateGameObject("Main Camera");
    cameraObj->tag = "MainCamera";
    cameraObj->transform().SetPosition({0, 0, -10});
    out.camera = cameraObj->AddComponent<engine::Camera>();

    engine::GameObject* effectsObj = world.CreateGameObject("EffectManager");
    out.effects = effectsObj->AddComponent<EffectManager>();
    out.effects->effectObjInfos = EffectTemplates::Load(options.effectTemplatesPath);

    engine::GameObject* assetsObj = world.CreateGameObject("TileAssetController");
    engine::GameObject* board = world.CreateGameObject("Board", &assetsObj->transform());
    engine::GameObject* picked = world.CreateGameObject("Tray Tiles");
    engine::GameObject* holder = world.CreateGameObject("Tray Holder");
    auto* holderPicture = holder->AddComponent<engine::SpriteRenderer>();
    // Without a sprite name the renderer stays, with its size and order set but no picture
    // assigned here.
    if (!info.holderSprite.empty()) holderPicture->sprite = engine::Sprites::Load(info.holderSprite);
    holderPicture->size = info.holderSize;
    // The tray takes 50, the add-slot button 60 and its plus 61; keep them rising in that order so
    // the plus stays above the button and the button above the tray.
    holderPicture->sortingOrder = 50;
    engine::GameObject* slots = world.CreateGameObject("Tray Slots", &holder->transform());
    // One marker per configured slot, the extra one at the end included. Names and creation order
    // follow the slot index, starting at "Slot 0".
    for (size_t i = 0; i < info.slots.size(); ++i) {
        engine::GameObject* marker = world.CreateGameObject("Slot " + std::to_string(i), &slots->transform());
        marker->transform().SetLocalPosition({info.slots[i].x, info.slots[i].y, -0.5f});
    }
    auto* assets = assetsObj->AddComponent<TileAssetController>();
    assets->ApplyAssets(info);
    assets->tileScr_Pref = TileTemplate::Make(info);
    assets->tileScrs_Parent = &board->transform();
    assets->tileScrs_Pickeds_Parent = &picked->transform();
    assets->tileScrs_PickedSlots_Parent = &slots->transform();
    assets->holderTrans = &holder->transform();
    assets->mainCamera = out.camera;
    // Starts hidden, after its children exist and the tile controller has its pointer; nothing in
    // this method shows it again.
    holder->SetActive(false);
    out.tileAssets = assets;
    // A negative index skips the list altogether. An index past its end, or one whose theme could
    // not be read, is ignored without an error and no theme is set up here.
    if (options.iconTheme >= 0) {
        auto themes = ThemeIconInfo::LoadAll(info.iconThemeList);
        if (options.iconTheme < static_cast<int>(themes.size()) &&
            themes[static_cast<size_t>(options.iconTheme)])
            assets->SetupThemeIcon(themes[static_cast<size_t>(options.iconTheme)]->iconThemes);
    }
    // the theme manager sits below the tiles: it applies icon themes through this hook
    ThemeManager::SetIconThemeApplier([](const std::vector<engine::SpritePtr>& sprites) {
        // Looks the controller up at call time and captures nothing, because the hook is static
        // and can outlive the objects built here. With no controller the call does nothing, and a
        // second Build simply replaces the hook.
        if (TileAssetController* tiles = TileAssetController::Instance()) tiles->SetupThemeIcon(sprites);
    });

    engine::GameObject* addSlotObj = world.CreateGameObject("AddSlot", &holder->transform());
    // The button stands where the extra slot will be.
    const engine::Vec2 extra = info.slots.back();
    // Uses the same holder-local coordinates as the slot markers, moved left by the inset.
    addSlotObj->transform().SetLocalPosition({extra.x - ::AddSlot::kButtonInset, extra.y, -0.5f});
    engine::GameObject* addSlotBt = world.CreateGameObject("AddSlot Button", &addSlotObj->transform());
    auto* btPicture = addSlotBt->AddComponent<engine::SpriteRenderer>();
    btPicture->sprite = engine::Sprites::Load("ui/buttons/button_round_green.png");
    btPicture->size = {::AddSlot::kButtonSize, ::AddSlot::kButtonSize};
    btPicture->sortingOrder = 60;
    engine::GameObject* plusObj = world.CreateGameObject("AddSlot Plus", &addSlotBt->transform());
    // A child of the button, so it moves with it; the small negative z sets it just off the
    // button's own plane.
    plusObj->transform().SetLocalPosition({0, 0, -0.01f});
    auto* plus = plusObj->AddComponent<engine::SpriteRenderer>();
    plus->sprite = engine::Sprites::Load("ui/glyphs/glyph_plus.png");
    plus->size = {::AddSlot::kButtonSize * 0.5f, ::AddSlot::kButtonSize * 0.5f};
    plus->sortingOrder = 61;
    // Only the button and the plus below it are hidden. The AddSlot component goes on the parent
    // object, whose own active flag is left alone, and reaches the button through addSlotBt.
    addSlotBt->SetActive(false);
    out.addSlot = addSlotObj->AddComponent<::AddSlot>();
    out.addSlot->addSlotBt = &addSlotBt->transform();

    engine::GameObject* controllerObj = world.CreateGameObject("GameplayController");
    out.controller = controllerObj->AddComponent<GameplayController>();
    engine::GameObject* levelObj =
        world.CreateGameObject("GameplayLevelController", &controllerObj->transform());
    out.levelController = levelObj->AddComponent<GameplayLevelController>();
    GameplayLevelController* level = out.levelController;
    // The mask holds one bit per layer, so a tileLayer of 8 gives 256 and selects that layer
    // alone.
    level->raycast_LayerMask = 1 << info.tileLayer;
    level->addSlot = out.addSlot;
    level->mainCamera = out.camera;
    // This and isPlaying are handed on as functions, not as results, so the level gets the answer
    // of the moment it asks.
    level->getPlayPanel = options.playPanel;
    level->isPlaying = options.isPlaying;
    level->gameplayController = out.controller;
    // The two controllers point at each other, so this link can only be made once both exist.
    out.controller->levelController = level;

    // Sits on the same object as the level controller whose events it follows.
    out.feedback = levelObj->AddComponent<GameplayFeedback>();
    out.feedback->effects = out.effects;
    // If the sound table cannot be had, the sound fields keep their defaults and the feedback is
    // still connected.
    if (auto sounds =
            MyManager::GameElements::AudioSystem::LightweightSystem::AudioSoundIdentifyTable::Load()) {
        out.feedback->pickup_ASI = sounds->Get("pickup");
        out.feedback->undo_ASI = sounds->Get("undo");
        out.feedback->hint_ASI = sounds->Get("hint");
        // The member is spelled suffle_ASI but the table's key is "shuffle"; the two must not be
        // matched by name.
        out.feedback->suffle_ASI = sounds->Get("shuffle");
        out.feedback->collect_ASIs = sounds->GetList("collect");
    }
    // Comes last, so that the first event already finds the effects and sounds in place.
    out.feedback->Listen(level->events);
    return out;
}

}  // namespace Gameplays::Zorvik
