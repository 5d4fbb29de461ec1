#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Image.h"
#include "gameplay/controller/AddSlot.h"
#include "gameplay/tiles/TileAssetController.h"
#include "ui/ScreensFixture.h"
#include "ui/framework/LoadingCanvas.h"
#include "ui/framework/UiKit.h"

namespace screens_test {
namespace {

// Draws every screen offscreen and keeps a picture of each; a picture that is one flat colour
// (nothing drawn) fails.
class ScreensSmokeTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        InstallRenderer();
        AddBackdrop();
        CopyShippedLevel(1);
        CopyShippedLevel(2);
        const char* out = std::getenv("ZORVIK_SCREENS_OUT");
        // By default beside the test binary: runs of other checkouts share the temp folder.
        outDir =
            out ? out : (std::filesystem::canonical("/proc/self/exe").parent_path() / "screens").string();
        std::filesystem::create_directories(outDir);
    }
    void Picture(const std::string& name) {
        FitBackdrop();
        StartRendering();
        renderer->CaptureNextFrame();
        Frames(1);
        ASSERT_TRUE(renderer->lastCapture().has_value()) << name;
        picture = *renderer->lastCapture();
        const engine::Image& img = picture;
        // a drawn screen has many colours, spread over the picture
        std::set<uint32_t> colours;
        for (int y = 0; y < img.Height(); y += 7)
            for (int x = 0; x < img.Width(); x += 7) {
                engine::Rgba8 p = img.At(x, y);
                colours.insert(static_cast<uint32_t>(p.r) << 16 | static_cast<uint32_t>(p.g) << 8 | p.b);
            }
        EXPECT_GT(colours.size(), 200u) << name << " looks blank";
        const std::string path = outDir + "/" + name + ".png";
        EXPECT_TRUE(renderer->WriteCapture(path)) << path;
        EXPECT_TRUE(std::filesystem::exists(path));
        StopRendering();
    }
    // Every control of the screen and the whole board inside the canvas's safe margin; the
    // board below the top bar, above the tray, and under no control.
    void ExpectInsideCanvas(UiPanelAbstract* panel) {
        using MyManager::GameUI::UiKit;
        engine::ui::UiLayout::RefreshAll();
        const float m = UiKit::kSafeMargin;
        const engine::Rect safe{m, m, 720 - 2 * m, 1280 - 2 * m};
        auto inside = [&](const engine::Rect& r, const std::string& what) {
            EXPECT_TRUE(r.x >= safe.x - 0.5f && r.y >= safe.y - 0.5f && r.x + r.w <= safe.x + safe.w + 0.5f &&
                        r.y + r.h <= safe.y + safe.h + 0.5f)
                << what << " at " << Describe(r) << " leaves the safe area";
        };
        std::vector<std::pair<std::string, engine::Rect>> controls;
        for (auto* button : panel->gameObject().GetComponentsInChildren<engine::ui::Button>()) {
            const std::string name = button->gameObject().name();
            controls.emplace_back(name, engine::ui::RectTransform::Of(button->gameObject())->CanvasRect());
            // what is drawn; a clear hit area over a world button may reach past it
            for (auto* image : button->gameObject().GetComponentsInChildren<engine::ui::Image>())
                if (image->color.a > 0)
                    inside(engine::ui::RectTransform::Of(image->gameObject())->CanvasRect(),
                           name + "/" + image->gameObject().name());
            for (auto* text : button->gameObject().GetComponentsInChildren<engine::ui::Text>()) {
                // the words, not the box they are centred in
                engine::Rect r = engine::ui::RectTransform::Of(text->gameObject())->CanvasRect();
                const float w = std::min(r.w, text->preferredWidth());
                inside({r.x + (r.w - w) * 0.5f, r.y, w, r.h}, name + "/" + text->gameObject().name());
            }
        }
        if (panel != playPanel) return;
        auto* assets = Gameplays::Zorvik::TileAssetController::Instance();
        const engine::Rect tray =
            CanvasRectOf(*assets->holderTrans->gameObject().GetComponent<engine::SpriteRenderer>());
        inside(tray, "tray");
        EXPECT_TRUE(level->addSlot->IsButtonShown());
        inside(CanvasRectOf(*level->addSlot->addSlotBt->gameObject().GetComponent<engine::SpriteRenderer>()),
               "add-slot button");
        const float top = 1280 - playPanel->BoardTopInset();
        const std::vector<engine::Rect> board = BoardRects();
        ASSERT_FALSE(board.empty());
        for (const engine::Rect& t : board) {
            inside(t, "tile");
            EXPECT_LE(t.y + t.h, top + 0.5f) << "tile at " << Describe(t) << " reaches the top bar";
            EXPECT_GE(t.y, tray.y + tray.h - 0.5f) << "tile at " << Describe(t) << " reaches the tray";
            for (const auto& [name, r] : controls)
                if (name != "AddSlotBt") {
                    EXPECT_FALSE(Overlap(t, r)) << name << " lies on the board";
                }
        }
    }
    // Bars beside (or above and below) the canvas are drawn black.
    void ExpectBlackBars() {
        const engine::Image& img = picture;
        const engine::Rect view = engine::Camera::Viewport();
        std::vector<engine::Vec2> probes;
        if (view.x >= 4)
            probes = {{view.x * 0.5f, view.h * 0.5f}, {img.Width() - view.x * 0.5f, view.h * 0.3f}};
        if (view.y >= 4)
            probes = {{view.w * 0.5f, view.y * 0.5f}, {view.w * 0.3f, img.Height() - view.y * 0.5f}};
        for (engine::Vec2 p : probes) {
            const engine::Rgba8 c = img.At(static_cast<int>(p.x), static_cast<int>(p.y));
            EXPECT_TRUE(c.r < 8 && c.g < 8 && c.b < 8) << "bar at " << p.x << "," << p.y;
        }
    }
    std::string outDir;
    engine::Image picture;  // the last one kept
};

TEST_F(ScreensSmokeTest, EveryScreenDrawsSomething) {
    StartUp();
    Settle();
    ASSERT_EQ(Top(), homePanel);
    Picture("home");

    ExpectInsideCanvas(homePanel);
    Tap(homePanel, "PlayBt");
    Settle(2);  // the add-slot button pops in
    ASSERT_EQ(Top(), playPanel);
    Picture("play");
    ExpectInsideCanvas(playPanel);
    // the same screen in a tall narrow window and a wide one: one letterboxed picture
    for (auto [w, h, name] : {std::tuple{360, 1000, "play_tall"}, std::tuple{1280, 720, "play_wide"}}) {
        UseWindow(w, h);
        Picture(name);
        ExpectBlackBars();
        ExpectInsideCanvas(playPanel);
    }
    UseWindow(720, 1280);

    Tap(playPanel, "PauseBt");
    Settle();
    ASSERT_EQ(Top(), pausePanel);
    Picture("pause");
    Tap(pausePanel, "ResumeBt");
    Settle();
    ASSERT_EQ(Top(), playPanel);

    controller->LoseGame(MyManager::Gameplay::LoseReason::NoSpace);
    Settle(1.5);
    ASSERT_EQ(Top(), losePanel);
    Picture("lose");

    Tap(losePanel, "ReplayBt");
    Settle();
    ASSERT_EQ(Top(), playPanel);
    controller->WinGame();
    Settle(3.0);
    ASSERT_EQ(Top(), winPanel);
    Picture("win");

    rewardPanel->Setup(
        "", std::vector<RewardedInfo>{{ItemType::Coin, 30}, {ItemType::Undo, 2}, {ItemType::Hint, 1}});
    ASSERT_TRUE(ui->OpenPanel(rewardPanel));
    Settle(1.5);
    Picture("reward");
    rewardPanel->OnClick_BackBt();
    Settle();

    auto* unlock = ui->GetPanel<UiPopupUnlockRewardedPanel>();
    unlock->Setup_DailyChallenge(
        {{ItemType::Coin, 100}, {ItemType::Undo, 1}, {ItemType::Hint, 1}, {ItemType::Shuffle, 1}});
    ASSERT_TRUE(ui->OpenPanel(unlock));
    Settle(3.0);
    Picture("unlock");
    unlock->OnClick_BackBt();
    Settle();

    auto* welcome = ui->GetPanel<UiPopupWelcombackPanel>();
    ASSERT_TRUE(ui->OpenPanel(welcome));
    Settle(1.5);
    Picture("welcome_back");
    welcome->OnClick_BackBt();
    Settle();

    auto* notice = ui->GetPanel<UiPopupNotificationPanel>();
    notice->Setup("Lock", "Finish level 3 to unlock");
    ASSERT_TRUE(ui->OpenPanel(notice));
    Settle();
    Picture("notification");
    notice->OnClick_BackBt();
    Settle();

    sceneUi.toast->Setup("Unlock at Level 50");
    Seconds(0.8);
    Picture("toast");
    Settle(2);

    My_Manager::Game_UI::Scripts::LoadingCanvas::ShowLoadingAnimation();
    Seconds(0.3);
    Picture("loading");
}

// A large late board (many layers, covered tiles tinted) and one with tiles lying exactly on
// each other: everything inside the screen, the board clear of the controls.
TEST_F(ScreensSmokeTest, ALargeBoardDrawsInsideTheScreen) {
    CopyShippedLevel(8);
    CopyShippedLevel(720);
    StartUp();
    Settle();
    for (int number : {8, 720}) {
        MainManager::Instance()->CreateLevelAtPlayPanel(Type::Normal, number - 1, number - 1);
        Settle(2);
        ASSERT_EQ(Top(), playPanel);
        Picture("play_level_" + std::to_string(number));
        ExpectInsideCanvas(playPanel);
    }
}

}  // namespace

}  // namespace screens_test
