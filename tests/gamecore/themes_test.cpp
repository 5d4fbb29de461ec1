/*
 * Runs the theme and background managers on small theme lists built in memory and checks what the
 * player owns, which theme is current and what is shown: picture, decoration, effect object and
 * icons. Start builds the managers, puts the lists in place, loads the saved record and runs the
 * late start; Restart destroys the world and does the same again on the record last saved. Records
 * refer to themes by their position in the list, which is why many tests are about lists that
 * grow, shrink or have gaps. The last two tests read lists from files instead, first the shipped
 * ones and then a temporary set with bad entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameCoreTestScene.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "gamecore/themes/BackgroundFxEmitter.h"
#include "gamecore/themes/BackgroundManager.h"
#include "gamecore/themes/ThemeListFile.h"

using Gameplays::Zorvik::ThemeIconInfo;

namespace {

// The shop icon and the picture path both derive from the name: "meadow" gives "bg_meadow" and
// "Themes BG/bg_meadow.jpg". Nothing is loaded here, so a name without a picture still makes a
// valid entry.
std::shared_ptr<ThemeBgInfo> Bg(const std::string& name, ThemePurchaseType type,
                                BackgroundFxType fx = BackgroundFxType::None, int cost = 0) {
    auto info = std::make_shared<ThemeBgInfo>();
    info->themeName = name;
    info->shopIconName = "bg_" + name;
    info->picturePath = "Themes BG/bg_" + name + ".jpg";
    info->themePurchaseType = type;
    info->themePurchaseCost = cost;
    info->backgroundFXType = fx;
    return info;
}

// Two sprites are enough to tell the themes apart by path.
std::shared_ptr<ThemeIconInfo> Icons(const std::string& name, ThemePurchaseType type) {
    auto info = std::make_shared<ThemeIconInfo>();
    info->themeName = name;
    info->themePurchaseType = type;
    info->iconThemes = {engine::Sprites::Load("themes/" + name + "/icon_01.png"),
                        engine::Sprites::Load("themes/" + name + "/icon_02.png")};
    return info;
}

class ThemesTest : public GameCoreTest {
  protected:
    void TearDown() override {
        // The applier is static and its lambda captures this fixture, so it is cleared before
        // teardown goes on; otherwise it would outlive the object it writes to.
        ThemeManager::SetIconThemeApplier(nullptr);
        GameCoreTest::TearDown();
    }
    // The core start-up with these lists; the background manager as the scene builds it.
    void Start(std::vector<std::shared_ptr<ThemeBgInfo>> backgrounds,
               std::vector<std::shared_ptr<ThemeIconInfo>> icons) {
        BuildManagers();
        background = BackgroundManager::Build(*world);
        themes = ThemeManager::Instance();
        // The lists go in before the record is loaded and the late start runs, because the
        // record's entries and the theme to show are worked out against them.
        themes->themeBgInfos = std::move(backgrounds);
        themes->themeIconInfos = std::move(icons);
        // Set before the remaining start-up steps so that the icon theme chosen during start-up is
        // caught in appliedIcons.
        ThemeManager::SetIconThemeApplier(
            [this](const std::vector<engine::SpritePtr>& sprites) { appliedIcons = sprites; });
        Frames(1);
        LoadRecord();
        coreManager->LateStart();
    }
    // Quits and starts again on the saved record.
    void Restart(std::vector<std::shared_ptr<ThemeBgInfo>> backgrounds,
                 std::vector<std::shared_ptr<ThemeIconInfo>> icons) {
        // The old world goes first, so its managers are gone before new ones are built. The themes
        // and background pointers dangle from here until Start assigns them again. Nothing is
        // saved on the way: a test that wants a change to survive must have it saved beforehand.
        world.reset();
        world = std::make_unique<engine::World>();
        Start(std::move(backgrounds), std::move(icons));
    }
    // Makes new objects on each call, so a test may null or resize its list freely. Only the first
    // background is free, so a new player's unlock flags are {true, false, false}.
    static std::vector<std::shared_ptr<ThemeBgInfo>> ThreeBackgrounds() {
        return {Bg("meadow", ThemePurchaseType::Free, BackgroundFxType::Leaf),
                Bg("sunset", ThemePurchaseType::Coin, BackgroundFxType::Blossom, 300),
                Bg("ocean", ThemePurchaseType::Ads, BackgroundFxType::Windlines)};
    }
    static std::vector<std::shared_ptr<ThemeIconInfo>> TwoIconThemes() {
        return {Icons("fruits", ThemePurchaseType::Free), Icons("animals", ThemePurchaseType::Coin)};
    }
    // Looks the record up on each call, so a test that calls it again after Restart sees the newly
    // loaded data.
    ThemeTypeData& BgRecord() { return *ThemeData::Instance()->ThemeBGData(); }
    ThemeTypeData& IconRecord() { return *ThemeData::Instance()->ThemeIconData(); }
    // One flag per record entry, in list order, so whole unlock states can be compared at once.
    static std::vector<bool> Unlocked(const ThemeTypeData& record) {
        std::vector<bool> out;
        for (const auto& e : record.themeTypeElementDatas)
            out.push_back(e.isUnlock);
        return out;
    }
    // Which effect objects are shown, by kind.
    std::vector<bool> FxShown() const {
        // The position in the result is the numeric value of the effect kind: 0 None, 1 Leaf, 2
        // Blossom, 3 Windlines. None has an object of its own as well.
        std::vector<bool> out;
        for (const auto& fx : background->bgFxs)
            out.push_back(fx.Get()->activeSelf());
        return out;
    }

    ThemeManager* themes = nullptr;
    BackgroundManager* background = nullptr;
    std::vector<engine::SpritePtr> appliedIcons;
};

TEST_F(ThemesTest, NewPlayerOwnsTheFreeThemesAndSeesTheFirstBackgroundWithItsDecoration) {
    Start(ThreeBackgrounds(), TwoIconThemes());
    EXPECT_EQ(Unlocked(BgRecord()), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Unlocked(IconRecord()), (std::vector<bool>{true, false}));
    for (ThemeTypeData* record : {&BgRecord(), &IconRecord()}) {
        EXPECT_EQ(record->currentTheme, 0);
        EXPECT_EQ(record->selectedTheme, 0);
    }
    EXPECT_EQ(background->currentBgIndex, 0);
    EXPECT_TRUE(background->bgDecor.Get()->activeSelf());
    ASSERT_NE(background->bgImg.Get()->sprite, nullptr);
    EXPECT_EQ(background->bgImg.Get()->sprite->path, "Themes BG/bg_meadow.jpg");
    // The meadow background asks for Leaf, so slot 1 is the one shown.
    EXPECT_EQ(FxShown(), (std::vector<bool>{false, true, false, false}));
    ASSERT_EQ(appliedIcons.size(), 2u);
    EXPECT_EQ(appliedIcons[0]->path, "themes/fruits/icon_01.png");
}

TEST_F(ThemesTest, GrownListAppendsEntriesAndAGapKeepsItsLockedPlace) {
    Start({ThreeBackgrounds()[0]}, TwoIconThemes());
    // Restart does not save. This change reaches the file with the save made by PurchaseIcon on
    // the next line.
    BgRecord().themeTypeElementDatas[0].adsCount = 4;
    themes->PurchaseIcon(1);
    // two backgrounds more, the first of them unreadable: a locked entry holds its place
    auto grown = ThreeBackgrounds();
    grown[1] = nullptr;
    grown.push_back(Bg("candy", ThemePurchaseType::Free));
    Restart(grown, TwoIconThemes());
    // Index 0 keeps its unlock, 1 is the unreadable entry, 2 is bought with ads and stays locked,
    // and 3 is free and so unlocked when appended. Without the locked placeholder, the later
    // themes would move down one index and no longer match the list.
    EXPECT_EQ(Unlocked(BgRecord()), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(BgRecord().themeTypeElementDatas[0].adsCount, 4) << "existing entries are never changed";
    EXPECT_EQ(Unlocked(IconRecord()), (std::vector<bool>{true, true}));
    EXPECT_EQ(themes->GetThemeBgInfo(1), nullptr);
    EXPECT_EQ(themes->GetThemeBgInfo(3)->ThemeName(), "candy");
}

TEST_F(ThemesTest, SavedIndicesOutsideTheListFallBackToTheFirstTheme) {
    // The current and selected indices are written to the record, then the game restarts on a list
    // of the given length; the want fields are the indices expected afterwards.
    struct Case {
        int current, selected;
        size_t listLength;
        int wantCurrent, wantSelected;
        bool logged;
    };
    // With a list present, the selected theme ends up equal to the current one: 1/9 becomes 1/1,
    // and 2/1 becomes 2/2 without a log line. A current index outside the list becomes 0, so 7/1
    // gives 0/0. With an empty list an index too high cannot be judged and is kept, but a negative
    // one is wrong for any list and is reset.
    const Case cases[] = {
        {2, 2, 3, 2, 2, false},  // in range: kept
        {7, 1, 3, 0, 0, true},   // a list shortened under the saved theme
        {1, 9, 3, 1, 1, true},  {-2, -1, 3, 0, 0, true},
        {2, 1, 3, 2, 2, false},  // a preview cut short by a quit ends
        {3, 4, 0, 3, 4, false},  // no list (unreadable file): the choice waits for a later run
        {-1, 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.selected) + " of " +
                     std::to_string(c.listLength));
        Start(ThreeBackgrounds(), TwoIconThemes());
        BgRecord().currentTheme = c.current;
        BgRecord().selectedTheme = c.selected;
        // Saved explicitly, because the indices were set directly on the record and Restart loads
        // from the file.
        dataManager->SaveData();
        auto list = ThreeBackgrounds();
        list.resize(c.listLength);
        // Created after the first Start, so only messages from the restart are counted.
        engine::LogCapture log;
        Restart(list, TwoIconThemes());
        EXPECT_EQ(BgRecord().currentTheme, c.wantCurrent);
        EXPECT_EQ(BgRecord().selectedTheme, c.wantSelected);
        EXPECT_EQ(log.Contains(ThemeManager::kLogBadCurrent), c.logged);
        if (c.listLength == 0) {
            EXPECT_FALSE(background->bgImg.Get()->enabled()) << "no list, no picture";
            EXPECT_FALSE(background->bgDecor.Get()->activeSelf());
        } else {
            EXPECT_EQ(background->currentBgIndex, c.wantCurrent);
        }
        // The next row has to begin as a new player, not on the record this row saved.
        FreshInstall();
    }
}

TEST_F(ThemesTest, PurchaseUnlocksSelectsAndIsSavedAtOnce) {
    Start(ThreeBackgrounds(), TwoIconThemes());
    themes->PurchaseBg(2);
    EXPECT_EQ(BgRecord().currentTheme, 2);
    EXPECT_EQ(BgRecord().selectedTheme, 2);
    EXPECT_EQ(IconRecord().currentTheme, 0) << "the icon record is left alone";
    // the index beyond the entries changes nothing
    themes->PurchaseBg(3);
    // With three backgrounds, 3 is the first index past the end; -1 covers the other side. Neither
    // may move the current theme or unlock anything.
    themes->PurchaseIcon(-1);
    EXPECT_EQ(BgRecord().currentTheme, 2);
    EXPECT_EQ(Unlocked(IconRecord()), (std::vector<bool>{true, false}));
    themes->PurchaseIcon(1);
    // killed right after: no save of the application's own ran
    Restart(ThreeBackgrounds(), TwoIconThemes());
    EXPECT_EQ(Unlocked(BgRecord()), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Unlocked(IconRecord()), (std::vector<bool>{true, true}));
    EXPECT_EQ(background->currentBgIndex, 2);
    EXPECT_FALSE(background->bgDecor.Get()->activeSelf()) << "the decoration belongs to the first background";
    // Uses at() so that an empty icon list throws instead of being read out of bounds.
    EXPECT_EQ(appliedIcons.at(0)->path, "themes/animals/icon_01.png");
}

TEST_F(ThemesTest, EachEffectKindShowsItsObjectAndARandomOneIsAlwaysARealEffect) {
    // The first four backgrounds are ordered so that list index and effect value agree; the fifth,
    // at index 4, asks for a random effect.
    Start({Bg("meadow", ThemePurchaseType::Free, BackgroundFxType::None),
           Bg("sunset", ThemePurchaseType::Free, BackgroundFxType::Leaf),
           Bg("ocean", ThemePurchaseType::Free, BackgroundFxType::Blossom),
           Bg("candy", ThemePurchaseType::Free, BackgroundFxType::Windlines),
           Bg("snow", ThemePurchaseType::Free, BackgroundFxType::Random)},
          TwoIconThemes());
    for (int i = 0; i < 4; ++i) {
        background->SetupThemeBg(i);
        // Exactly one object may be shown, so this also proves that the effect of the previous
        // background was hidden.
        std::vector<bool> want(4, false);
        want[static_cast<size_t>(i)] = true;
        EXPECT_EQ(FxShown(), want) << i;
        EXPECT_EQ(static_cast<int>(background->ShownFx()), i);
    }
    std::set<int> drawn;
    // The seeds are fixed, so the same effects are drawn on every run; sixty of them give each
    // kind the chance to turn up.
    for (int seed = 0; seed < 60; ++seed) {
        engine::Random::InitState(static_cast<uint64_t>(seed));
        background->SetupThemeBg(4);
        const int kind = static_cast<int>(background->ShownFx());
        drawn.insert(kind);
        const std::vector<bool> shown = FxShown();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), true), 1);
    }
    // All three real effects were drawn, and 0 is not among them: a random choice does not end in
    // None.
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
    // a shown effect moves its sprites
    background->SetupThemeBg(1);
    auto* emitter = background->bgFxs[1].Get()->GetComponent<BackgroundFxEmitter>();
    ASSERT_NE(emitter, nullptr);
    // Particles exist as soon as the effect is shown, before any frame has run, so the child
    // fetched next is there.
    EXPECT_GT(emitter->ParticleCount(), 0);
    auto* leaf = background->bgFxs[1].Get()->transform().GetChild(0);
    // A copy, not a reference, so the position before the frames is still there to compare with
    // afterwards.
    const engine::Vec3 before = leaf->localPosition();
    Frames(30);
    EXPECT_NE(leaf->localPosition().y, before.y);
}

TEST_F(ThemesTest, AMissingThemeShowsTheFirstAndAMissingPictureKeepsTheLastOne) {
    auto list = ThreeBackgrounds();
    list.push_back(Bg("no_such_picture", ThemePurchaseType::Free));
    Start(list, TwoIconThemes());
    // Moves off the first background, so that the fallback to index 0 below is a visible change.
    background->SetupThemeBg(1);
    engine::LogCapture log;
    background->SetupThemeBg(17);
    EXPECT_TRUE(log.Contains(BackgroundManager::kLogNoTheme));
    EXPECT_EQ(background->currentBgIndex, 0);
    EXPECT_EQ(background->bgImg.Get()->sprite->path, "Themes BG/bg_meadow.jpg");
    // The entry exists but its picture does not. The sprite already on screen stays, which is the
    // meadow shown by the fallback just before.
    background->SetupThemeBg(3);
    EXPECT_TRUE(log.Contains(BackgroundManager::kLogNoPicture));
    EXPECT_EQ(background->bgImg.Get()->sprite->path, "Themes BG/bg_meadow.jpg");
}

TEST_F(ThemesTest, ShippedListsNameTwentyTwoBackgroundsAndSixIconThemesWithTheirPictures) {
    const auto backgrounds = ThemeBgInfo::LoadAll();
    const auto icons = ThemeIconInfo::LoadAll();
    // Asserted because the checks further down use fixed indices up to 19.
    ASSERT_EQ(backgrounds.size(), 22u);
    ASSERT_EQ(icons.size(), 6u);
    for (const auto& bg : backgrounds) {
        ASSERT_NE(bg, nullptr);
        EXPECT_TRUE(engine::Resources::Exists(bg->picturePath)) << bg->picturePath;
        ASSERT_NE(bg->IconSpr(), nullptr) << bg->ThemeName();
        EXPECT_TRUE(engine::Resources::Exists(bg->IconSpr()->path)) << bg->IconSpr()->path;
    }
    // Positions in the shipped list matter: saved unlocks and the current theme are stored by
    // index, so reordering the list would hand a player's unlocks to other themes. Index 0 is also
    // the theme a new player sees and the fallback for a bad index, so it has to be free.
    EXPECT_EQ(backgrounds[0]->GetThemePurchaseType(), ThemePurchaseType::Free);
    EXPECT_EQ(backgrounds[2]->ThemePurchaseCost(), 300);
    EXPECT_EQ(backgrounds[19]->BackgroundFXType(), BackgroundFxType::Random);
    EXPECT_GT(backgrounds.size(), static_cast<size_t>(17)) << "the welcome-back gift is background 17";
    for (const auto& theme : icons) {
        ASSERT_NE(theme, nullptr);
        EXPECT_EQ(theme->IconThemes().size(), 24u) << theme->ThemeName();
    }
}

TEST_F(ThemesTest, ABadListEntryIsLeftOutInItsPlace) {
    namespace fs = std::filesystem;
    // The assets directory is a global setting, so the old value is kept to be put back after the
    // loads.
    const std::string original = engine::Resources::AssetsDir();
    const std::string assets = dataDir + "/assets";
    fs::create_directories(assets + "/data");
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read. B has an unknown purchase type, C a negative cost, and "D" is not an
    // object. E is accepted without a purchase type or cost.
    std::ofstream(assets + "/data/list.json") << R"({"themes": [
        {"themeName": "A", "shopIcon": "bg_a", "themePurchaseType": "Coin", "themePurchaseCost": 10},
        {"themeName": "B", "shopIcon": "bg_b", "themePurchaseType": "Bought"},
        {"themeName": "C", "shopIcon": "bg_c", "themePurchaseCost": -5},
        "D",
        {"themeName": "E", "shopIcon": "bg_e", "backgroundFXType": 3, "tapFxType": "Blossom"}]})";
    std::ofstream(assets + "/data/broken.json") << R"({"themes": [ {"themeName": )";
    engine::Resources::SetAssetsDir(assets);
    engine::LogCapture log;
    const auto list = ThemeBgInfo::LoadAll("data/list.json");
    const auto broken = ThemeBgInfo::LoadAll("data/broken.json");
    const auto missing = ThemeBgInfo::LoadAll("data/none.json");
    // Restored before the first ASSERT, which would otherwise leave the function early and keep
    // later tests on the temporary directory.
    engine::Resources::SetAssetsDir(original);
    // Bad entries stay in the list as null, so E keeps index 4 and the themes after a gap still
    // match their saved entries.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0]->ThemePurchaseCost(), 10);
    // The picture path is built from the shopIcon value: "bg_a" gives "Themes BG/bg_a.jpg".
    EXPECT_EQ(list[0]->picturePath, "Themes BG/bg_a.jpg");
    EXPECT_EQ(list[1], nullptr);
    EXPECT_EQ(list[2], nullptr);
    EXPECT_EQ(list[3], nullptr);
    // Effects may be given by number or by name: 3 reads as Windlines here, and the tap effect
    // below is read from its name.
    EXPECT_EQ(list[4]->BackgroundFXType(), BackgroundFxType::Windlines);
    EXPECT_EQ(list[4]->TapFxType(), TapFxType::Blossom);
    EXPECT_EQ(log.Count(ThemeListFile::kLogBadEntry), 3);
    // A file that cannot be parsed and one that does not exist both give an empty list; the log
    // messages tell the two apart.
    EXPECT_TRUE(broken.empty());
    EXPECT_TRUE(log.Contains(ThemeListFile::kLogMalformed));
    EXPECT_TRUE(missing.empty());
    EXPECT_TRUE(log.Contains(ThemeListFile::kLogMissing));
}

}  // namespace
