/*
 * Builds the playable scene in dependency order. The progress managers come first, then the board,
 * whose camera the MainManager needs, and the sound library. The MainManager is created inactive,
 * receives its camera, sounds, fireworks and toast, and is activated at the very end. The board
 * refers to the interface and the main flow through callbacks, because neither exists yet when the
 * board is built.
 */
#include "scenes/MainScene.h"

#include <array>
#include <memory>
#include <string>

#include "audio/AudioObjectBuilder.h"
#include "audio/lightweight/AudioSoundIdentifyTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "framework/app/GameManager.h"
#include "gamecore/GameCoreDataManager.h"
#include "gamecore/GameCoreManager.h"
#include "gamecore/chests/ChestManager.h"
#include "gamecore/dailychallenge/DailyChallengeManager.h"
#include "gamecore/finance/FinanceManager.h"
#include "gamecore/inventory/InventoryManager.h"
#include "gamecore/inventory/RewardedManager.h"
#include "gamecore/jigsaw/JigsawManager.h"
#include "gamecore/themes/BackgroundManager.h"
#include "gamecore/themes/ThemeManager.h"
#include "gamecore/unlimitedrewards/UnlimitedRewardsManager.h"
#include "gameplay/GameplayObjectsBuilder.h"
#include "gameplay/controller/IUiPlayPanel.h"
#include "gameplay/effects/EffectSpriteAnimation.h"
#include "gameplay/main/MainManager.h"
#include "gameplay/main/TestLevelModeBtScr.h"
#include "gameplay/main/TestOnly.h"
#include "ui/screens/MainSceneUi.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiManager.h"

namespace {
using GameFlows::Main::MainManager;
using MyManager::GameUI::UiKit;
namespace lw = MyManager::GameElements::AudioSystem::LightweightSystem;

// Makes an object at the top of the scene and returns its new component, so the caller can fill in
// fields straight away.
template <class T>
T* Add(engine::World& world, const char* name) {
    return world.CreateGameObject(name)->AddComponent<T>();
}

// The player's progress: the record's manager, the core start-up and the managers it starts.
void BuildCore(engine::World& world) {
    Add<GameCoreDataManager>(world, "GameCoreDataManager");
    // The one manager here that may already exist; an instance that does is kept, and no second
    // one is made.
    if (!GameCoreManager::Instance()) Add<GameCoreManager>(world, "GameCoreManager");
    // The assets of the inventory, jigsaw and theme managers are assigned after the component is
    // added, so they are not yet there while AddComponent runs.
    Add<InventoryManager>(world, "InventoryManager")->inventoryAsset = InventoryAsset::Load();
    Add<RewardedManager>(world, "RewardedManager");
    Add<FinanceManager>(world, "FinanceManager");
    Add<JigsawManager>(world, "JigsawManager")->jigsawAsset = JigsawAsset::Load();
    Add<UnlimitedRewardsManager>(world, "UnlimitedRewardsManager");
    // The first month of the month content (tools/levelgen/dailygen.py).
    Add<DailyChallengeManager>(world, "DailyChallengeManager")->startDateTimeStr = "01/07/2026";
    auto* themes = Add<ThemeManager>(world, "ThemeManager");
    themes->themeBgInfos = ThemeBgInfo::LoadAll();
    themes->themeIconInfos = Gameplays::Zorvik::ThemeIconInfo::LoadAll();
    BackgroundManager::Build(world);
    Add<ChestManager>(world, "ChestManager");
}

// The interface: the screens under the panel manager, the toast and the loading overlay, and the
// authors' level-set switch (shown only in their modes).
void BuildUi(engine::World& world, MainManager* main) {
    GameFlows::Main::UI::MainSceneUi::Objects ui = GameFlows::Main::UI::MainSceneUi::Build(world);
    // The MainManager is still inactive here, so it has its toast before it starts.
    main->uiOtherQuickNotification = ui.toast;

    engine::GameObject* testOnly = UiKit::Node(&ui.canvas->gameObject(), "TestOnly");
    // Switched off while the button, its caption and its click handler are put together, and on
    // again once all are connected.
    testOnly->SetActive(false);
    testOnly->AddComponent<GameFlows::Main::TestOnly>();
    engine::ui::Button* levelMode = UiKit::TextButton(testOnly, "LevelModeBt", "button_grey", "", 26);
    UiKit::Place(&levelMode->gameObject(), {0, 0}, {200, 64}, {120, 60});
    auto* levelModeBt = levelMode->gameObject().AddComponent<GameFlows::Main::TestLevelModeBtScr>();
    // The caption is looked up below a parent that is still inactive, hence the true argument.
    levelModeBt->levelModeTMP = levelMode->gameObject().GetComponentInChildren<engine::ui::Text>(true);
    // The handler keeps a raw pointer. That holds because the component sits on the same object as
    // the button that calls it.
    levelMode->onClick.AddListener([levelModeBt] { levelModeBt->OnClick_LevelModeBt(); });
    testOnly->SetActive(true);
}

// Five bursts over the top of the board for a won level.
void BuildFireworks(engine::World& world, MainManager* main) {
    // Places, colours and target fields are matched by index, so a sixth burst needs an entry in
    // all three arrays and a field in MainManager. Index 0, for example, gives "FX 1" at (-2.2,
    // 3.4) in colour (255, 210, 63), stored in fx1.
    static constexpr std::array<engine::Vec3, 5> kPlaces{
        {{-2.2f, 3.4f, -1}, {1.8f, 4.2f, -1}, {0, 2.6f, -1}, {-1.2f, 4.6f, -1}, {2.4f, 2.9f, -1}}};
    static constexpr std::array<engine::Color, 5> kColours{
        {engine::Color::FromRGBA8(255, 210, 63), engine::Color::FromRGBA8(255, 120, 170),
         engine::Color::FromRGBA8(110, 200, 255), engine::Color::FromRGBA8(130, 230, 120),
         engine::Color::FromRGBA8(255, 160, 70)}};
    engine::GameObject* root = world.CreateGameObject("Fireworks");
    // Pointers to the fields let the loop fill five separately named members.
    std::array<engine::Ref<engine::GameObject>*, 5> fields{&main->fx1, &main->fx2, &main->fx3, &main->fx4,
                                                           &main->fx5};
    // Loaded once and shared by the five renderers; the tint is what tells them apart.
    engine::SpritePtr burst = engine::Sprites::Load("effects/firework_burst.png");
    for (size_t i = 0; i < kPlaces.size(); ++i) {
        engine::GameObject* fx = world.CreateGameObject("FX " + std::to_string(i + 1), &root->transform());
        // The bursts are left inactive by this function; they wait in the MainManager's fields
        // until they are wanted.
        fx->SetActive(false);
        fx->transform().SetPosition(kPlaces[i]);
        auto* picture = fx->AddComponent<engine::SpriteRenderer>();
        picture->sprite = burst;
        picture->color = kColours[i];
        picture->size = {3.2f, 3.2f};
        picture->sortingOrder = 7000;
        auto* animation = fx->AddComponent<MyManager::GameElements::EffectSystem::EffectSpriteAnimation>();
        animation->spriteRenderer = picture;
        // The scale runs from 0.3 to 1.4, so a burst ends at a little under five times its
        // starting size.
        animation->scaleFrom = 0.3f;
        animation->scaleTo = 1.4f;
        animation->duration = 0.9f;
        *fields[i] = fx;
    }
}

void SetSounds(MainManager* main) {
    // Without a table the five sound fields keep their defaults and the scene is still built.
    std::shared_ptr<lw::AudioSoundIdentifyTable> sounds = lw::AudioSoundIdentifyTable::Load();
    if (!sounds) return;
    main->bgm_ASI = sounds->Get("bgm");
    main->button_ASI = sounds->Get("button");
    main->win_ASI = sounds->Get("win");
    main->lose_ASI = sounds->Get("lose");
    main->firework_ASI = sounds->Get("firework");
}
}  // namespace

void BuildMainScene(engine::World& world) {
    BuildCore(world);
    Gameplays::Zorvik::GameplayObjectsBuilder::Options options;
    // Both are made further down; the level asks only once frames run.
    options.playPanel = []() -> Gameplays::Zorvik::IUiPlayPanel* {
        // Looked up at each call and not stored, so the answer is null until the interface exists,
        // and callers must expect that.
        auto* ui = MyManager::GameUI::UiManager::Instance();
        return ui ? ui->GetPanelAs<Gameplays::Zorvik::IUiPlayPanel>() : nullptr;
    };
    // Answers false as long as there is no MainManager, so the level does not count as being
    // played during the build.
    options.isPlaying = [] {
        auto* main = MainManager::Instance();
        return main && main->IsPlaying();
    };
    Gameplays::Zorvik::GameplayObjectsBuilder::Objects gameplay =
        Gameplays::Zorvik::GameplayObjectsBuilder::Build(world, options);
    MyManager::GameElements::AudioSystem::AudioObjectBuilder::BuildSoundLibrary(world);

    engine::GameObject* mainObj = world.CreateGameObject("MainManager");
    // Must stay inactive until the camera, sounds, fireworks and interface below are done;
    // activating it earlier would start the main flow with empty fields.
    mainObj->SetActive(false);
    auto* main = mainObj->AddComponent<MainManager>();
    main->mainCamera = gameplay.camera;
    SetSounds(main);
    BuildFireworks(world, main);
    BuildUi(world, main);
    mainObj->SetActive(true);
}
