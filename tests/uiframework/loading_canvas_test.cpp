/*
 * Checks one overlay object that offers a black curtain, a transparent shield and a loading
 * animation. The fixture builds the overlay into the test world before each test. The tests then
 * drive it through Show, Hide and the static calls, let time run, and read the result from the
 * curtain image's colour and the nodes' active flags.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/TestWorld.h"
#include "uiframework/LoadingCanvas.h"

using My_Manager::Game_UI::Scripts::LoadingCanvas;

namespace {

class LoadingCanvasTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        overlay = LoadingCanvas::Build(*world);
    }
    engine::ui::Image* Curtain() const { return overlay->m_LoadingCanvas.Get(); }
    bool CurtainShown() const { return Curtain()->gameObject().activeSelf(); }
    LoadingCanvas* overlay = nullptr;
};

TEST_F(LoadingCanvasTest, BuiltHiddenAndReachableAsTheSingleton) {
    EXPECT_EQ(LoadingCanvas::Instance(), overlay);
    EXPECT_FALSE(CurtainShown());
    EXPECT_FALSE(overlay->m_TransparentShield->activeSelf());
    EXPECT_FALSE(overlay->m_LoadingField->activeSelf());
}

TEST_F(LoadingCanvasTest, ShowAtOnceThenHideFadesOutIn015Seconds) {
    overlay->Show(0);
    EXPECT_TRUE(CurtainShown());
    EXPECT_FLOAT_EQ(Curtain()->color.a, 1.0f);
    EXPECT_EQ(Curtain()->color.r, 0.0f);
    overlay->Hide();
    // The fade lasts 0.15 s by the test's name: after 0.1 s the curtain is partly transparent but
    // still active, and after 0.2 s in total it is switched off.
    Seconds(0.1);
    EXPECT_TRUE(CurtainShown());
    EXPECT_LT(Curtain()->color.a, 1.0f);
    Seconds(0.1);
    EXPECT_FALSE(CurtainShown());
    EXPECT_FLOAT_EQ(Curtain()->color.a, 0.0f);
}

TEST_F(LoadingCanvasTest, TimedShowFadesInFromTheBaseColourOnRealTime) {
    // At time scale 0 a fade on scaled time would stay at alpha 0, so a value above 0 after half a
    // second shows that real time drives it.
    engine::Time::SetTimeScale(0);
    overlay->Show(1.0f);
    EXPECT_FLOAT_EQ(Curtain()->color.a, 0.0f);
    Seconds(0.5);
    float mid = Curtain()->color.a;
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 1.0f);
    // hide during the timed show: the fade-in stops, the fade-out starts from where it was
    overlay->Hide();
    // One frame is enough, because a fade-in still running would lift alpha above mid.
    Frames(1);
    EXPECT_LE(Curtain()->color.a, mid);
    Seconds(0.3);
    EXPECT_FALSE(CurtainShown());
    engine::Time::SetTimeScale(1);
}

TEST_F(LoadingCanvasTest, ShowStopsARunningFadeOut) {
    overlay->Show(0);
    overlay->Hide();
    Seconds(0.05);
    overlay->Show(0);
    // Long enough for a fade-out left running to reach its end and hide the curtain.
    Seconds(0.5);
    EXPECT_TRUE(CurtainShown());
    EXPECT_FLOAT_EQ(Curtain()->color.a, 1.0f);
}

TEST_F(LoadingCanvasTest, ShieldAnimationAndCurtainAreIndependent) {
    LoadingCanvas::ShowTransparentShield();
    EXPECT_TRUE(overlay->m_TransparentShield->activeSelf());
    EXPECT_FALSE(overlay->m_LoadingField->activeSelf());
    EXPECT_FALSE(CurtainShown());
    LoadingCanvas::ShowLoadingAnimation();
    LoadingCanvas::HideTransparentShield();
    EXPECT_FALSE(overlay->m_TransparentShield->activeSelf());
    EXPECT_TRUE(overlay->m_LoadingField->activeSelf());
    overlay->Show(0);
    LoadingCanvas::HideLoadingAnimation();
    EXPECT_TRUE(CurtainShown());
    EXPECT_FALSE(overlay->m_LoadingField->activeSelf());
}

}  // namespace
