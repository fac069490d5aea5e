/*
 * These tests drive a SoundManager in a World over a silent device, judging playback by the state
 * of its sources and not by sound. SetUp starts the global AudioService with a small clip library
 * before it creates the manager, and frames() then moves world and service on together so that
 * clips end and fades progress. Effects play on the manager's growing pool of sources, while music
 * has a source of its own. The mute switches are static and saved in Preferences, so they can
 * outlive a world.
 */
#include <gtest/gtest.h>

#include "core/sound/AudioService.h"
#include "core/sound/SoundManager.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/scene/World.h"
#include "platform/store/Preferences.h"

namespace fb {

namespace {
// A constant signal is enough, since the tests look at how long a clip lasts and not at how it
// sounds. The sample count is seconds times the sample rate, which makes the length exact enough
// to count in frames.
AudioClip tone(float seconds) {
    AudioClip c;
    c.samples.assign(static_cast<size_t>(seconds * c.sampleRate), 0.25f);
    return c;
}
}  // namespace

// A world with a silent device, a few short clips and the sound manager.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClipLibrary lib;
        lib.clips[TypeClip::click] = tone(0.1f);
        lib.clips[TypeClip::enemyHit] = tone(0.2f);
        lib.clips[TypeClip::finalwave] = tone(0.5f);  // unRecycle in the clip table
        lib.clips[TypeClip::musicMenu] = tone(2.0f);
        lib.clips[TypeClip::musicGamePlay] = tone(2.0f);
        auto device = std::make_unique<SilentAudioDevice>();
        // The raw pointer has to be taken before the move gives the device away.
        silent = device.get();
        AudioService::global().init(std::move(device), lib);
        // Static switches keep their values from test to test, so they are cleared before the
        // manager is created.
        SoundManager::isMuteSound = SoundManager::isMuteMusic = SoundManager::isMuteAll = false;
        world = std::make_unique<World>();
        sound = &world->createObject("SoundManager").addComponent<SoundManager>();
    }
    // The world goes first, so the manager and its sources are destroyed while the audio service
    // is still up.
    void TearDown() override {
        world.reset();
        AudioService::global().shutdown();
    }
    // Both clocks get the same unscaled dt. At the default 0.05 s, 20 frames make one second.
    void frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) {
            world->step(dt);
            AudioService::global().update(dt);
        }
    }
    SilentAudioDevice* silent = nullptr;
    std::unique_ptr<World> world;
    SoundManager* sound = nullptr;
};

TEST_F(SoundTest, OverlappingClipsGrowThePoolAndIdleSourcesAreReused) {
    sound->PlayClip(TypeClip::enemyHit, 1);
    sound->PlayClip(TypeClip::enemyHit, 1);
    sound->PlayClip(TypeClip::click, 1);
    EXPECT_EQ(sound->audioSource.size(), 3u);
    // Six frames are 0.3 s, longer than the 0.2 s hit, so the three sources are idle and the next
    // clip takes the first of them.
    frames(6);  // all finished
    sound->PlayClip(TypeClip::click, 1);
    EXPECT_EQ(sound->audioSource.size(), 3u);
    EXPECT_TRUE(sound->audioSource[0].audioSource->isPlaying());
}

TEST_F(SoundTest, UnrecycledClipSoundsOnce) {
    sound->PlayClip(TypeClip::finalwave, 1);
    // The first play is still sounding, so this one is dropped and takes no second source.
    sound->PlayClip(TypeClip::finalwave, 1);
    EXPECT_EQ(sound->audioSource.size(), 1u);
    frames(12);
    sound->PlayClip(TypeClip::finalwave, 1);  // it finished: may sound again
    EXPECT_TRUE(sound->audioSource[0].audioSource->isPlaying());
}

TEST_F(SoundTest, TableVolumeWinsOverTheCallersUnlessZero) {
    sound->PlayClip(TypeClip::click, 0.3f);     // table: 0.8
    sound->PlayClip(TypeClip::enemyHit, 0.3f);  // no table volume
    EXPECT_FLOAT_EQ(sound->audioSource[0].audioSource->volume(), 0.8f);
    EXPECT_FLOAT_EQ(sound->audioSource[1].audioSource->volume(), 0.3f);
}

// The switches are saved as they change and come back with the next launch's manager.
TEST_F(SoundTest, MuteSwitchesAreSavedAndComeBackAtTheNextLaunch) {
    SoundManager::SetMuteMusic(true);
    SoundManager::SetMuteSound(true);
    EXPECT_EQ(Preferences::global().getInt(SoundManager::kMuteMusicKey), 1);
    EXPECT_EQ(Preferences::global().getInt(SoundManager::kMuteSoundKey), 1);
    EXPECT_TRUE(sound->musicSource()->mute());
    // The next launch: the switches start off, the new manager reads them back.
    world.reset();
    // Without this the checks below would pass on values left over from the old manager instead of
    // on the saved ones.
    SoundManager::isMuteSound = SoundManager::isMuteMusic = false;
    world = std::make_unique<World>();
    sound = &world->createObject("SoundManager").addComponent<SoundManager>();
    EXPECT_TRUE(SoundManager::isMuteMusic);
    EXPECT_TRUE(SoundManager::isMuteSound);
    EXPECT_TRUE(sound->musicSource()->mute());
    // Switching off also saves the off state. Left on, the switches would be read back by the
    // manager of a later test.
    SoundManager::SetMuteMusic(false);
    SoundManager::SetMuteSound(false);
    EXPECT_FALSE(sound->musicSource()->mute());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Preferences::global().getInt(SoundManager::kMuteMusicKey, -1), 0);
}

TEST_F(SoundTest, UnknownClipAndMutedEffectsAreIgnoredButMusicPlays) {
    sound->PlayClip(TypeClip::boss5Skill3, 1);  // no clip was made for it
    EXPECT_TRUE(sound->audioSource.empty());
    SoundManager::isMuteSound = true;
    sound->PlayClip(TypeClip::click, 1);
    EXPECT_TRUE(sound->audioSource.empty());
    sound->PlayMusic(TypeClip::musicMenu, 1);
    EXPECT_TRUE(sound->musicSource()->isPlaying());
    SoundManager::isMuteSound = false;
    // Either switch alone silences effects: isMuteSound is off again here and the click still
    // takes no source.
    SoundManager::isMuteAll = true;
    sound->PlayClip(TypeClip::click, 1);
    EXPECT_TRUE(sound->audioSource.empty());
}

TEST_F(SoundTest, MusicIsNeverRestartedOverItself) {
    sound->PlayMusic(TypeClip::musicMenu, 1);
    // A track that is playing blocks the next one, so changing music needs a stop or a finished
    // fade first.
    sound->PlayMusic(TypeClip::musicGamePlay, 0.6f);
    EXPECT_EQ(sound->musicSource()->clip(), *sound->FindClip(TypeClip::musicMenu));
    // 60 frames are 3 s, past the end of the 2 s track, so a source that still plays must have
    // looped.
    frames(60);  // loops
    EXPECT_TRUE(sound->musicSource()->isPlaying());
}

TEST_F(SoundTest, FadeRunsInRealTimeThenStopsResetsAndCallsBack) {
    sound->PlayMusic(TypeClip::musicGamePlay, 0.6f);
    int called = 0;
    world->time().setTimeScale(0.0f);  // paused: the fade still runs
    sound->FadeMusic([&] { ++called; }, 1.0f);
    frames(10);
    // Half of the one-second fade has passed, so 0.6 is down to 0.3. One frame takes off 0.03, so
    // the tolerance is less than a frame's step.
    EXPECT_NEAR(sound->musicSource()->volume(), 0.3f, 0.02f);
    frames(11);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(sound->musicSource()->isPlaying());
    // The source is left at full volume, neither at the fade's end value of 0 nor at the track's
    // 0.6.
    EXPECT_FLOAT_EQ(sound->musicSource()->volume(), 1.0f);
    sound->PlayMusic(TypeClip::musicMenu, 1);
    EXPECT_TRUE(sound->musicSource()->isPlaying());
}

TEST_F(SoundTest, FadeWithoutMusicNeverCallsBack) {
    int called = 0;
    sound->FadeMusic([&] { ++called; }, 1.7f);
    // 2.5 s is well past the 1.7 s asked for, so a callback would have come by now. Callers can't
    // count on it when no music plays.
    frames(50);
    EXPECT_EQ(called, 0);
}

TEST_F(SoundTest, StopClipAndStopGroup) {
    // No frames run in this test, so a source falls silent because of a stop call and not because
    // its clip ended.
    sound->PlayClip(TypeClip::enemyHit, 1, true);
    sound->PlayClip(TypeClip::click, 1, true);
    sound->StopClip(TypeClip::enemyHit);
    EXPECT_FALSE(sound->audioSource[0].audioSource->isPlaying());
    EXPECT_TRUE(sound->audioSource[1].audioSource->isPlaying());
    sound->PlayMusic(TypeClip::musicMenu, 1);
    sound->Stop(TypeAudioGroup::music);  // pooled sources are all effects: stops none
    EXPECT_TRUE(sound->audioSource[1].audioSource->isPlaying());
    sound->Stop(TypeAudioGroup::fx);
    EXPECT_FALSE(sound->audioSource[1].audioSource->isPlaying());
    EXPECT_TRUE(sound->musicSource()->isPlaying());
    sound->StopMusic();
    EXPECT_FALSE(sound->musicSource()->isPlaying());
}

TEST_F(SoundTest, ASecondManagerRemovesItselfAndTheFirstKeepsItsState) {
    sound->PlayClip(TypeClip::click, 1);
    Ref<SoundManager> first(sound);
    Object& dup = world->createObject("SoundManager");
    Ref<Object> dupRef(dup);
    // The duplicate's object is gone by the time this call returns, without a world step, so
    // neither dup nor the returned component may be used afterwards.
    dup.addComponent<SoundManager>();
    EXPECT_FALSE(dupRef);
    EXPECT_EQ(SoundManager::Ins(), first.get());
    EXPECT_EQ(SoundManager::Ins()->audioSource.size(), 1u);
}

}  // namespace fb
