#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene2d/Sprite.h"
#include "framework/core/SingletonAbstract.h"
#include "gamecore/themes/ThemeBgInfo.h"
#include "gamecore/themes/ThemeData.h"
#include "gamecore/themes/ThemeIconInfo.h"

// Keeps the player's theme records in step with the background and icon lists, applies the
// themes in use at start-up, and unlocks and selects a theme once it is paid for.
class ThemeManager : public SingletonAbstract<ThemeManager> {
  public:
    using IconThemeApplier = std::function<void(const std::vector<engine::SpritePtr>&)>;

    static constexpr const char* kLogBadCurrent =
        "ThemeManager: saved theme index out of the list, theme 0 used: ";

    // The lists, as the scene sets them; an empty slot is a theme that could not be read.
    std::vector<std::shared_ptr<ThemeBgInfo>> themeBgInfos;
    std::vector<std::shared_ptr<Gameplays::Zorvik::ThemeIconInfo>> themeIconInfos;

    void LateStart() override;

    ::ThemeData* ThemeData() const { return themeData.get(); }
    int GetThemeBgCount() const { return static_cast<int>(themeBgInfos.size()); }
    int GetThemeIconCount() const { return static_cast<int>(themeIconInfos.size()); }
    const ThemeBgInfo* GetThemeBgInfo(int index) const;
    const Gameplays::Zorvik::ThemeIconInfo* GetThemeIconInfo(int index) const;
    ThemeTypeElementData* GetThemeBgElementData(int index) const;
    ThemeTypeElementData* GetThemeIconElementData(int index) const;

    // Unlocks theme `index` and makes it the one in use and selected; saved at once. Applying it is
    // the caller's job.
    void PurchaseBg(int index);
    void PurchaseIcon(int index);

    // Hands the icons of the icon theme in use to the tiles.
    void ApplyCurrentIconTheme() const;
    // Who draws tile icons (the gameplay sets it): the theme manager sits below the tiles.
    static void SetIconThemeApplier(IconThemeApplier applier) { iconThemeApplier = std::move(applier); }
    static void ApplyIconTheme(const Gameplays::Zorvik::ThemeIconInfo* theme);

  protected:
    void LateAwake() override {}

  private:
    template <class Info>
    static void SyncWithList(std::unique_ptr<ThemeTypeData>& record,
                             const std::vector<std::shared_ptr<Info>>& list, const char* kind);
    static ThemeTypeElementData* ElementOf(ThemeTypeData* record, int index);
    static void Purchase(ThemeTypeData* record, int index);

    std::shared_ptr<::ThemeData> themeData;
    inline static IconThemeApplier iconThemeApplier;
};
