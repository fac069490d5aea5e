/*
 * Tests the HUD's damage text, slow motion, pause panel, combo counter and revive offer through
 * the singletons that HudFixture builds. Most tests put a preference key or the game state in
 * place, call a handler or press a key, step frames and then read back panels, keys and the time
 * scale. Slow motion and pause share that time scale, so several tests check that one hands it
 * back correctly to the other. "IntroStart" decides whether a pause press may bring an ad, so
 * tests that need a bare panel set it to 0 first.
 */
#include "HudFixture.h"

#include "core/save/PrefsKeys.h"
#include "heroes/player/HeroLevel.h"
#include "level/hud/UIGamePlay.h"
#include "level/hud/Pause.h"
#include "level/hud/UIMoreLive.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb::test {

// The minus sign is put on whatever the rounded value is, so 0.4 gives "-0" and not "0".
TEST(DamageText, RoundsToWholeNumbers) {
    EXPECT_EQ(damageText(123.6f), "-124");
    EXPECT_EQ(damageText(0.4f), "-0");
    EXPECT_EQ(damageText(7), "-7");
}

// The duration runs in real time: counted in game time, 1 s at scale 0.2 would last 5 s. The
// checks at about 0.9 s and 1.1 s stand on either side of the end. The fixed step shrinks with the
// scale, 0.02 * 0.2 = 0.004, so physics keeps its 50 steps per real second.
TEST_F(HudFixture, SlowMotionLastsAboutItsDurationInRealTimeAndCallsBackOnce) {
    int calls = 0;
    SlowMotion::Ins()->DoSlowmotion(1.0f, [&] { ++calls; });
    frame();
    EXPECT_FLOAT_EQ(time().timeScale, 0.2f);
    EXPECT_NEAR(time().fixedDeltaTime(), 0.004f, 1e-6);
    seconds(0.9f);
    EXPECT_TRUE(SlowMotion::Ins()->IsShowing());
    seconds(0.2f);
    EXPECT_FALSE(SlowMotion::Ins()->IsShowing());
    EXPECT_FLOAT_EQ(time().timeScale, 1.0f);
    EXPECT_FLOAT_EQ(time().fixedDeltaTime(), 0.02f);
    // A further second runs after the end, so that a repeated callback would be counted too.
    seconds(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(HudFixture, PausingDuringSlowMotionKeepsAValidStepAndResumesTheSlowedSpeed) {
    Preferences::global().setInt(PrefsKeys::IntroStart, 0);  // no ad on the way in
    SlowMotion::Ins()->DoSlowmotion(3.0f);
    frame();
    popups().OnClickPause();
    seconds(2.0f);
    ASSERT_TRUE(popups().pauseOpen());
    // The pause stops the clock but leaves the slowed step of 0.02 * 0.2 in place. Scaled by 0 as
    // well, the step would be 0, and a loop that catches up in such steps would never end.
    EXPECT_FLOAT_EQ(time().timeScale, 0.0f);
    EXPECT_NEAR(time().fixedDeltaTime(), 0.004f, 1e-6);  // never 0
    EXPECT_TRUE(SlowMotion::Ins()->IsShowing());         // frozen with the game
    pressKey(Key::Escape);                                          // back key resumes
    EXPECT_FALSE(popups().pauseOpen());
    EXPECT_FLOAT_EQ(time().timeScale, 0.2f);
    // Long enough for the full 3 s, even if the pause used up none of it.
    seconds(3.2f);
    EXPECT_FLOAT_EQ(time().timeScale, 1.0f);
}

// The button and the back key obey the same rule: in the three other states neither opens the
// panel nor touches the time scale. While playing, the back key works as a toggle, opening the
// panel first and closing it on the next press.
TEST_F(HudFixture, PauseAndBackKeyWorkOnlyWhilePlaying) {
    for (GameState s : {GameState::menu, GameState::win, GameState::gameover}) {
        gm->gameState = s;
        popups().OnClickPause();
        pressKey(Key::Escape);
        EXPECT_FALSE(popups().pauseOpen()) << gameStateName(s);
        EXPECT_FLOAT_EQ(time().timeScale, 1.0f);
    }
    gm->gameState = GameState::playing;
    pressKey(Key::Escape);
    EXPECT_TRUE(popups().pauseOpen());
    EXPECT_FLOAT_EQ(time().timeScale, 0.0f);
    pressKey(Key::Escape);
    EXPECT_FALSE(popups().pauseOpen());
    EXPECT_EQ(gm->gameState, GameState::playing);
    EXPECT_FLOAT_EQ(time().timeScale, 1.0f);
}

TEST_F(HudFixture, EveryOtherPausePressAfterTheTutorialShowsAnAd) {
    Preferences::global().setInt(PrefsKeys::IntroStart, 3);
    // isPause flips on each press and marks the presses that bring an ad. From its initial false
    // it goes true, false, true, so the first press after the tutorial is one of them.
    for (bool expectAd : {true, false, true}) {
        const bool flagBefore = popups().isPause;
        popups().OnClickPause();
        EXPECT_NE(popups().isPause, flagBefore);
        EXPECT_EQ(popups().isPause, expectAd);
        seconds(0.2f);
        EXPECT_TRUE(popups().pauseOpen());
        popups().pause->setActive(false);
        frame();
    }
}

// The pause's full-screen ad covers the opened panel: the back key neither closes the
// panel nor lets the game run on under the ad. Once the ad has gone it works again.
TEST_F(HudFixture, TheBackKeyBehindThePauseAdDoesNotResumeTheGame) {
    Preferences::global().setInt(PrefsKeys::IntroStart, 3);
    popups().OnClickPause();
    ASSERT_TRUE(API::Instance()->IsShowingAd());
    ASSERT_TRUE(popups().pauseOpen());
    pressKey(Key::Escape);
    EXPECT_TRUE(popups().pauseOpen());
    EXPECT_FLOAT_EQ(time().timeScale, 0.0f);
    // The wait is capped at 1800 frames, 30 s, so an ad that never closes fails the assertion
    // below and does not hang the run.
    for (int i = 0; i < 60 * 30 && API::Instance()->IsShowingAd(); ++i) frame();
    ASSERT_FALSE(API::Instance()->IsShowingAd());
    pressKey(Key::Escape);
    EXPECT_FALSE(popups().pauseOpen());
    EXPECT_FLOAT_EQ(time().timeScale, 1.0f);
}

// Opening the panel raises the key from 0 to 1 by the next frame, hence the step before the check,
// and Resume puts it back to 0.
TEST_F(HudFixture, PanelDuringTheTutorialMarksItAndResumeUndoesIt) {
    Preferences& prefs = Preferences::global();
    prefs.setInt(PrefsKeys::IntroStart, 0);
    popups().OnClickPause();
    frame();
    EXPECT_EQ(prefs.getInt(PrefsKeys::IntroStart), 1);
    popups().pause->getComponent<Pause>()->OnClickResume();
    EXPECT_EQ(prefs.getInt(PrefsKeys::IntroStart), 0);
    EXPECT_FLOAT_EQ(time().timeScale, 1.0f);
}

// Past the tutorial, the pause panel leaves "IntroStart" as it found it, whichever way
// it closes: a Resume that lowered it sent the next win back to the tutorial.
TEST_F(HudFixture, ClosingThePauseNeverLowersTheTutorialKey) {
    Preferences& prefs = Preferences::global();
    enum class Close { Resume, BackKey, Restart };
    // The value 1 is the telling case. It equals the mark the panel makes on a key of 0, yet here
    // it must survive the close, so the outcome has to depend on the key before the panel opened
    // and not on its value at closing.
    for (int value : {1, 2, 3})
        for (Close close : {Close::Resume, Close::BackKey, Close::Restart}) {
            SCOPED_TRACE(std::to_string(value) + " closed by " + std::to_string(static_cast<int>(close)));
            prefs.setInt(PrefsKeys::IntroStart, value);
            // Set again in each round, since the back key acts only while playing and an earlier
            // Restart may have changed the state.
            gm->gameState = GameState::playing;
            // Opened directly and not by the pause press, which at 3 would lay an ad over the
            // panel on every other round and so block the back key.
            popups().ShowPause();
            frame();
            ASSERT_TRUE(popups().pauseOpen());
            Pause& pause = *popups().pause->getComponent<Pause>();
            if (close == Close::Resume) pause.OnClickResume();
            if (close == Close::BackKey) pressKey(Key::Escape);
            if (close == Close::Restart) pause.OnClickRestart();
            frame();
            EXPECT_FALSE(popups().pauseOpen());
            EXPECT_EQ(prefs.getInt(PrefsKeys::IntroStart), value);
        }
    // During the tutorial the back key and Restart take back the panel's mark as Resume does.
    for (bool backKey : {true, false}) {
        prefs.setInt(PrefsKeys::IntroStart, 0);
        gm->gameState = GameState::playing;
        popups().ShowPause();
        frame();
        EXPECT_EQ(prefs.getInt(PrefsKeys::IntroStart), 1);
        if (backKey) pressKey(Key::Escape);
        else popups().pause->getComponent<Pause>()->OnClickRestart();
        frame();
        EXPECT_EQ(prefs.getInt(PrefsKeys::IntroStart), 0) << (backKey ? "back key" : "Restart");
    }
}

// The window runs from the latest hit: 1.9 s later the second hit still joins, while 2.5 s without
// one drops the count to 0. The best of 2 stays through that and through the new combo's first
// hit.
TEST_F(HudFixture, ComboCountsWithinTwoSecondsAndKeepsTheBest) {
    UIGamePlay& ui = *UIGamePlay::Ins();
    ui.UpdateComboHit();
    seconds(1.9f);
    ui.UpdateComboHit();
    EXPECT_EQ(ui.countComboHit(), 2);
    seconds(2.5f);
    EXPECT_EQ(ui.countComboHit(), 0);
    EXPECT_EQ(ui.totalComboHit(), 2);
    ui.UpdateComboHit();
    EXPECT_EQ(ui.countComboHit(), 1);
    EXPECT_EQ(ui.totalComboHit(), 2);
}

// The revive offer by ad outcome: only a video watched to its end takes the offer.
TEST_F(HudFixture, ReviveOfferFollowsTheVideoOutcome) {
    struct Case {
        AdsOutcome outcome;
        bool revived;
    };
    for (Case c : {Case{AdsOutcome::fill, true}, Case{AdsOutcome::skip, false}, Case{AdsOutcome::fail, false}}) {
        AdNetwork::setOutcome(c.outcome);
        // Gives the ad layer time to act on the new outcome before the offer asks for a video.
        seconds(1.0f);
        // The flag outlives a round, so a revival in the first case would otherwise pass for one
        // in the next.
        HeroLevel::Ins()->isRevied = false;
        gm->gameState = GameState::gameover;
        HeroLevel::Ins()->OpenRevive();
        UIMoreLive& offer = *popups().goMoreLive->getComponent<UIMoreLive>();
        frame();
        offer.OnClickYes();
        // Enough time for the video to run to its end. The offer closes only if it was watched
        // through; after a skip or a failure it stays open, which is why the round hides it by
        // hand.
        seconds(12.0f);
        EXPECT_EQ(HeroLevel::Ins()->isRevied, c.revived) << adsOutcomeName(c.outcome);
        EXPECT_EQ(popups().goMoreLive->activeSelf(), !c.revived) << adsOutcomeName(c.outcome);
        popups().goMoreLive->setActive(false);
    }
}

TEST_F(HudFixture, DecliningTheReviveShowsTheGameOverPanelAndKeepsTheOffer) {
    AdNetwork::setOutcome(AdsOutcome::nofill);
    // Starts as true so that the false below proves the decline cleared it.
    HeroLevel::Ins()->isRevied = true;
    HeroLevel::Ins()->OpenRevive();
    frame();
    popups().goMoreLive->getComponent<UIMoreLive>()->OnClickNo();
    frame();
    EXPECT_FALSE(popups().goMoreLive->activeSelf());
    EXPECT_TRUE(popups().gameover->activeSelf());
    EXPECT_FALSE(HeroLevel::Ins()->isRevied);
    EXPECT_FLOAT_EQ(time().timeScale, 0.0f);
}

// The pause panel's toggles mute and unmute and show the muted icon on their own button;
// Restart closes the panel and lets the game run again.
TEST_F(HudFixture, PauseTogglesMuteAndTheControlsSettingWithTheirIconsAndRestartClosesThePanel) {
    Preferences::global().setInt(PrefsKeys::IntroStart, 0);  // no ad on the way in
    popups().OnClickPause();
    seconds(0.5f);
    ASSERT_TRUE(popups().pauseOpen());
    Pause& pause = *popups().pause->getComponent<Pause>();
    auto icon = [](const Ref<Button>& b) { return b->object().getComponent<UiImage>()->sprite; };
    // The mute flags are static and outlive the world. Each toggle is therefore pressed twice,
    // which also checks the way back, and the flags end as they were found.
    const bool music = SoundManager::isMuteMusic, sound = SoundManager::isMuteSound;
    pause.btnMusic->onClick.invoke();
    EXPECT_NE(SoundManager::isMuteMusic, music);
    EXPECT_EQ(SoundManager::isMuteSound, sound);
    // Index 1 holds the muted picture and 0 the normal one, in a single array that both buttons
    // share. Each expectation reads its own flag, so a toggle that changed the wrong button's icon
    // would show.
    EXPECT_EQ(icon(pause.btnMusic), pause.iconSound[SoundManager::isMuteMusic ? 1 : 0]);
    pause.btnSound->onClick.invoke();
    EXPECT_NE(SoundManager::isMuteSound, sound);
    EXPECT_EQ(icon(pause.btnSound), pause.iconSound[SoundManager::isMuteSound ? 1 : 0]);
    pause.btnMusic->onClick.invoke();
    pause.btnSound->onClick.invoke();
    EXPECT_EQ(SoundManager::isMuteMusic, music);
    EXPECT_EQ(SoundManager::isMuteSound, sound);
    EXPECT_EQ(icon(pause.btnMusic), pause.iconSound[music ? 1 : 0]);

    // The controls' setting: auto (fade for keys) or always shown, saved at once.
    ASSERT_TRUE(pause.btnControls && pause.txtControls);
    // The key is absent in fresh preferences and reads as 0, which means AUTO.
    EXPECT_EQ(pause.txtControls->text, "AUTO");
    pause.btnControls->onClick.invoke();
    EXPECT_EQ(pause.txtControls->text, "ALWAYS");
    EXPECT_EQ(Preferences::global().getInt(PrefsKeys::ControlsAlwaysOn), 1);
    pause.btnControls->onClick.invoke();
    EXPECT_EQ(pause.txtControls->text, "AUTO");
    EXPECT_EQ(Preferences::global().getInt(PrefsKeys::ControlsAlwaysOn), 0);

    ASSERT_TRUE(pause.btnRestart);
    // Pressed through the button, unlike the direct OnClickRestart calls above, so its wiring is
    // tested as well.
    pause.btnRestart->onClick.invoke();
    frame();
    EXPECT_FALSE(popups().pauseOpen());
    EXPECT_FLOAT_EQ(time().timeScale, 1.0f);
}

}  // namespace fb::test
