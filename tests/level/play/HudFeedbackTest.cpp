// The HUD's feedback in a level: the critical-hit mark and the wave banners with their
// fades, scale and the scrolling bands they pause and resume.
#include "LevelFixture.h"
#include "level/arena/ParaModel.h"
#include "level/hud/UIGamePlay.h"

namespace fb::test {

class HudFeedback : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        buildSpawnerLevel();
        band = Ref<RepeatBG>(&world.createObject("Band").addComponent<RepeatBG>());
        hud->repeatBG = {band};
        ui = Ref<UIGamePlay>(&world.createObject("UIGamePlay").addComponent<UIGamePlay>());
        frames(1);
    }
    int liveMarks() { return static_cast<int>(world.pool().spawnedCount(critMarkTemplate())); }

    Ref<RepeatBG> band;
    Ref<UIGamePlay> ui;
};

TEST_F(HudFeedback, ACriticalHitShowsItsMarkOnceAtATime) {
    ui->EffectLoseHp(120, {1, 1}, true, false);
    EXPECT_EQ(liveMarks(), 1);
    EXPECT_TRUE(ui->isCritting);
    ui->EffectLoseHp(80, {2, 1}, true, false);  // dropped while the first is on screen
    EXPECT_EQ(liveMarks(), 1);
    seconds(0.7f);  // punch 0.2 s, fade 0.4 s
    EXPECT_EQ(liveMarks(), 0);
    EXPECT_FALSE(ui->isCritting);
    ui->EffectLoseHp(50, {1, 1}, false, false);  // an ordinary hit shows none
    EXPECT_EQ(liveMarks(), 0);
}

TEST_F(HudFeedback, TheWaveBannerFadesInAndOutThenResumesTheBands) {
    band->Pause();
    hud->ShowWave(2);
    EXPECT_EQ(hud->banner, "WAVE 2");
    seconds(0.5f);
    EXPECT_NEAR(hud->bannerAlpha, 0.5f, 0.05f);
    seconds(0.5f);
    EXPECT_NEAR(hud->bannerAlpha, 1.0f, 0.05f);
    seconds(0.5f);
    EXPECT_NEAR(hud->bannerAlpha, 0.5f, 0.05f);
    EXPECT_FALSE(band->playing());
    seconds(0.55f);
    EXPECT_TRUE(hud->banner.empty());
    EXPECT_TRUE(band->playing());
}

TEST_F(HudFeedback, TheClearBannerPausesTheBandsAndFades) {
    hud->ClearWave();
    EXPECT_FALSE(band->playing());
    EXPECT_EQ(hud->banner, "CLEAR");
    seconds(1.0f);
    EXPECT_NEAR(hud->bannerAlpha, 1.0f, 0.05f);
    seconds(1.05f);
    EXPECT_TRUE(hud->banner.empty());
    EXPECT_FALSE(band->playing());  // a wave banner resumes them, not this one
}

TEST_F(HudFeedback, TheFinalWaveBannerShrinksThenFades) {
    hud->ShowFinalWave();
    EXPECT_EQ(hud->banner, "FINAL WAVE");
    EXPECT_FLOAT_EQ(hud->bannerScale, CanvasGamePlay::kFinalScale);
    EXPECT_FLOAT_EQ(hud->bannerAlpha, 1.0f);
    seconds(0.2f);
    EXPECT_NEAR(hud->bannerScale, 1.4f, 0.05f);
    seconds(0.2f);
    EXPECT_NEAR(hud->bannerScale, 1.0f, 0.02f);
    seconds(0.25f);
    EXPECT_NEAR(hud->bannerAlpha, 0.5f, 0.06f);
    seconds(0.3f);
    EXPECT_TRUE(hud->banner.empty());
}

}  // namespace fb::test
