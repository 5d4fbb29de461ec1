#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Tween.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"
#include "engine/scene2d/Sprite.h"
#include "framework/core/SingletonAbstract.h"
#include "gameplay/tiles/TileMaterial.h"

namespace engine {
class Camera;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Gameplays::Zorvik {

class TileScr;
struct TileAssetsInfo;

// Owns the tile pool, the tile looks (sprites, materials, tints, curves), the current icon
// theme, the tray slot markers and the placement of the tray holder and the board.
class TileAssetController : public SingletonAbstract<TileAssetController> {
  public:
    using TileTemplate = std::function<TileScr*(engine::Transform* parent)>;

    static constexpr float tileSize = 1.52f;
    static constexpr float tileSizeY = 0.1f;
    static constexpr float holderPointYRatio = 0.6f;
    static constexpr engine::Vec3 raycastPos1{0.5f, 0.5f, 0};
    static constexpr engine::Vec3 raycastPos2{-0.5f, 0.5f, 0};
    static constexpr engine::Vec3 raycastPos3{-0.5f, -0.5f, 0};
    static constexpr engine::Vec3 raycastPos4{0.5f, -0.5f, 0};
    // Shader property names of a tinting feature that is declared and not applied.
    static const int32_t iconTexId, mainColorId, theme0ColorId, theme1ColorId, theme2ColorId;

    TileTemplate tileScr_Pref;
    std::vector<TileScr*> tileScrs;
    engine::Transform* tileScrs_Parent = nullptr;
    engine::AnimationCurve pickUpPos_Curve, pickupScale_Curve, pickup_Curve, collect_Curve;
    std::vector<engine::SpritePtr> themeIcons;
    engine::SpritePtr iconJoker, iconUnknow;
    engine::SpritePtr boxMystery, boxUnknow, boxNormalSpr;
    TileMaterial material, jokerMaterial;
    engine::Color mainColor_Selectable = engine::Color::White();
    std::string mainColor_SelectableHtml;
    engine::Color mainColor_Unselectable = engine::Color::White();
    std::string mainColor_UnselectableHtml;
    engine::Color theme0Color_Normal, theme0Color_EyeCare, theme0Color_Night;
    engine::Color theme1Color_Normal, theme1Color_EyeCare, theme1Color_Night;
    engine::Color theme2Color_Normal, theme2Color_EyeCare, theme2Color_Night;
    engine::Transform* tileScrs_Pickeds_Parent = nullptr;
    engine::Transform* tileScrs_PickedSlots_Parent = nullptr;
    engine::Transform* holderTrans = nullptr;
    // The board camera, set by the builder.
    engine::Camera* mainCamera = nullptr;

    // How far each layer is drawn from the one under it (board units).
    engine::Vec3 layerOffset{};
    // The board's room on the screen: below the play screen's top bar (this many canvas units
    // from the canvas's top), above the tray, inside the side margins.
    float boardTopInset = 0;
    static constexpr float kBoardSideMargin = 16;
    static constexpr float kBoardTrayGap = 12;
    // Where the laid-out board is drawn, in the board parent's space (y up); empty between levels.
    engine::Rect boardBounds;

    // Fills the editor fields from the tile descriptor.
    void ApplyAssets(const TileAssetsInfo& info);

    TileScr* GetTileScr();
    // The same, looking from pool index `from` on and moving it past the tile given: a caller
    // that shows every tile it takes (as a board does while it is laid out) never scans a tile
    // twice.
    TileScr* GetTileScr(size_t& from);
    void SetupThemeIcon(const std::vector<engine::SpritePtr>& sprites);
    void SetIcon(int numId, engine::SpriteRenderer* boxRenderer, engine::SpriteRenderer* iconRenderer,
                 int iconIndex, bool isJoker, bool isUnknowing, bool isMystering);
    engine::SpritePtr GetIcon(int iconIndex, bool isJoker, bool isUnknow) const;
    void SetMainColor(int numId, engine::SpriteRenderer* boxRenderer, engine::SpriteRenderer* iconRenderer,
                      engine::Color color, float time);
    engine::Vec3 GetPickedSlotPosition(int pickedIndex) const;
    void UpdateHolderTrans();
    // The camera's orthographic size at which boardBounds just fills the board's room; 0 with
    // no board.
    float BoardFitSize() const;
    // The eye-care and theme tints are declared for a feature the game does not apply.
    void SetupEyeCareMode() {}
    void SetTheme0Color() {}
    void SetTheme1Color() {}
    void SetTheme2Color() {}
    void AddMaterial() {}
    static int RandomExcept(int min, int max, int except);

    void LateStart() override {}

  protected:
    void LateAwake() override;

  private:
    // The room's edges as fractions of the orthographic size, from the view's centre.
    float RoomTop() const;
    float RoomBottom() const;
    float RoomHalfWidth() const;
};

}  // namespace Gameplays::Zorvik
