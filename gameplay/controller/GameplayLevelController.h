#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/core/Tween.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"
#include "gameplay/board/BoundsGrid.h"
#include "gameplay/board/LevelStruct.h"
#include "gameplay/board/Tray.h"
#include "gameplay/controller/LevelEvents.h"
#include "gameplay/controller/LoseReason.h"
#include "gameplay/tiles/TileAssetController.h"

class AddSlot;

namespace engine {
class Camera;
}

namespace Gameplays::Zorvik {

class GameplayController;
class IUiPlayPanel;
class TileScr;

// The board and the rules of one level: lays a parsed level out as tiles, deals the types,
// turns taps into pick-ups through the tray's rules, clears triples (jokers included), decides
// win and loss, runs the combo, pet and clock counters, and carries out the boosters and the
// revive. What it does is announced through `events`; effects, sounds and haptics listen there.
class GameplayLevelController : public engine::Component {
  public:
    static constexpr int defaultSlotCount = 7;
    static constexpr float pickupTime = 0.75f;
    static constexpr engine::Vec3 pickupScale{0.6f, 0.6f, 0.6f};
    static constexpr float sortTime = 0.4f;
    static constexpr float delayCollectTime = 0;
    static constexpr float collectTime = 0.25f;
    static constexpr float pickdownTime = 0.4f;
    static constexpr float jokerTransformTime = 0.2f;
    static constexpr float maxComboTime = 10;
    static constexpr float minComboTime = 3;
    static constexpr float subComboTime = 1;
    static constexpr float petItemTime = 15;
    static constexpr float comboScale = 0.75f;
    static constexpr float rotate3dMaxAngle = 20;
    static constexpr float rotate3dMaxDistance = 4.5f;
    static constexpr float rotate3dTime = 0.5f;
    static constexpr float reviveTime = 30;

    // --- set by the builder
    engine::Camera* mainCamera = nullptr;
    // The play screen, asked at every level creation; none means no screen.
    std::function<IUiPlayPanel*()> getPlayPanel;
    // Whether the main flow is playing; the frame step runs only then.
    std::function<bool()> isPlaying;
    // Takes the level's result.
    GameplayController* gameplayController = nullptr;
    LevelEvents events;

    // --- board (editor and level state)
    float cameraMinSizeX = 10;
    IUiPlayPanel* uiPlayPanel = nullptr;
    std::optional<std::string> level_TextAsset;
    std::optional<LevelStruct> levelStruct;
    engine::Vec3Int levelMaxSize{};
    std::vector<TileScr*> tileScrs;
    std::vector<TileScr*> tileScrs_Jokers;
    int collectCount = 0;
    int collectMaxCount = 0;
    int raycast_LayerMask = 1 << 8;
    int raycast_Ground_LayerMask = 0;
    float capsule_Radius = 0.25f;
    int pickupNum = 0;

    // --- tray and rules
    int additionSlotCount = 0;
    std::vector<TileScr*> tileScrs_Pickedups;
    Tray<TileScr> tray{tileScrs_Pickedups};
    bool limitedTime = false;
    float limitedTime_Max = 0;
    float limitedTime_Cd = 0;
    bool isPointer = false;
    bool isDraging = false;
    double pointerDownTime = 0;
    engine::Vec3 pointerPos{};
    engine::Vec3 pointerWorldPos{};
    TileScr* tileScr_Selected = nullptr;
    int comboCount = 0;
    float comboTime = maxComboTime;
    float comboTimeCd = 0;
    float petTimeCd = 0;
    ::AddSlot* addSlot = nullptr;

    // --- board building
    void SetLevelStruct(const std::string& textAsset);
    // Parses level_TextAsset; throws LevelFormatError when it is missing or not a level.
    void GetLevelStruct();
    // Builds the board; false (logged) when the level cannot be played, leaving no board.
    bool CreateLevel();
    void CreateLayer(int layerIndex);
    std::vector<TileScr*> GetBottomTileScrs(TileScr* tileScr);
    void RaycastBottomTiles(TileScr* tileScr, std::vector<TileScr*>& list, engine::Vec3 point);
    TileScr* GetTileScr(engine::Vec3Int tileId) const;
    void ClearLevel();
    std::string GetLevelMode() const;
    int GetLayersCount() const;
    engine::Vec2 GetLayerSize(int layerIndex) const;
    static engine::Vec2 GetLayerSize(int layerIndex,
                                     const std::vector<std::vector<std::vector<int32_t>>>& layers);
    static engine::Vec3 GetCenterOffsetPos(int width, int height);
    static engine::Vec3 GetTilePos(int x, int y, int layerIndex, engine::Vec3 offset);
    // The camera fit's orthographic size for a board of X by Y cells.
    static float CameraFitSize(int maxSizeX, int maxSizeY, float aspect, float cameraMinSizeX);
    // Where the board's tiles (boxes and shadows) are drawn, in the board parent's space.
    engine::Rect BoardBounds() const;

    // --- pointer (screen pixels, origin top-left)
    void OnPointerDown(engine::Vec2 screenPos);
    void OnPointerDrag(engine::Vec2 screenPos);
    void OnPointerUp();

    // --- tray and matching
    void Pickup(TileScr* tileScr);
    void OnPickedup(TileScr* tileScr);
    void Collect(int collectIndex0, int collectIndex1, int collectIndex2);
    void CollectWithJoker(int collectIndex0, int collectIndex1, int collectIndex2);
    void WinGame();
    void LoseGame(MyManager::Gameplay::LoseReason loseReason);
    int MaxSlot() const { return additionSlotCount + defaultSlotCount; }

    // --- counters
    void InitTime();
    void IncreaseTime(int combo);
    void UpdateTime();
    void ReviveTime(float time);
    void InitCombo();
    void SetCombo();
    void ResetCombo();
    void UpdateCombo();
    void InitPet();
    void SetPet();
    void ResetPet();
    void UpdatePet();
    bool ActivePet();

    // --- boosters and revive
    bool CanUndo();
    void SetItemUndo();
    bool CanHint();
    bool CanHint(int tileTypeId) const;
    void SetItemHint();
    void ItemHint(int id, int num);
    void HintObj(TileScr* tileScr);
    bool CanShuffle();
    void SetItemShuffle();
    void AddSlot();
    void Revive();

    // Declared for a tilt effect that the game leaves out.
    void SetRotate3D() {}
    void ResetRotate3D() {}

    // Frame step: combo, pet and clock, only while the main flow is playing.
    void Update() override;
    void OnDestroy() override;

    static constexpr const char* kLogNoLevelText = "Level text is missing";
    static constexpr const char* kLogNotALevel = "Level text is not a level record: ";
    static constexpr const char* kLogNoTile = "Tile pool gave no tile";

  private:
    using Triple = std::array<TileScr*, 3>;
    engine::Task<void> IECollect(int i0, int i1, int i2);
    engine::Task<void> IECollectWithJoker(int i0, int i1, int i2);
    // The opening both clearing routines share: the three tiles out of the tray, and where
    // they meet (the middle slot). None when a slot is out of range.
    std::optional<Triple> TakeTriple(int i0, int i1, int i2, engine::Vec3& centre);
    // Partners for a joker triple's type among the waiting jokers, so every type stays in
    // whole triples; the jokers of the triple take it too.
    void TransformJokers(const Triple& tiles);
    engine::Task<void> IEFinishCollect(Triple tiles, engine::Vec3 centre);
    void Reseat();
    void Deselect();
    void SelectAt(engine::Vec2 screenPos, bool tap);
    TileScr* TileAt(engine::Vec2 worldPoint) const;
    void OffsetLayers();
    void FitCamera();
    bool DealTypes();
    void RemoveFromTray(TileScr* tile);
    void RemoveFromJokers(TileScr* tile);

    // Where each tile of tileScrs has its collider, taken as it was laid out (the covering test).
    std::vector<engine::Rect> tileBounds;
    BoundsGrid tileGrid{TileAssetController::tileSize};
    // Every pool tile before it is on the board being laid out.
    size_t poolCursor = 0;
    std::recursive_mutex trayLock;
    engine::TweenHandle cameraTweener;
};

}  // namespace Gameplays::Zorvik
