/*
 * Checks playback on a device without sound, the choice between that device and the real mixer,
 * and the mixer itself on SDL's dummy driver. A clip is registered first and yields an id, a
 * source is given that id, and play() starts it. On the silent device the tests move time forward
 * by calling update(), so they need no waiting. The tests that set SDL_AUDIODRIVER do so before
 * the device is opened and clear it straight afterwards, because the variable is shared by the
 * whole process.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioDeviceFactory.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/base/Log.h"

namespace fb {

namespace {

// Only the number of samples matters for the duration; the constant 0.25 is just a level that is
// not silence.
AudioClip clipOf(float seconds) {
    AudioClip c;
    c.samples.assign(static_cast<size_t>(seconds * kAudioSampleRate), 0.25f);
    return c;
}

// Steps `device` by `seconds` in frames of 1/60 s (the last one shorter).
void run(AudioDevice& device, float seconds) {
    const float frame = 1.0f / 60.0f;
    // For 0.04 s this makes two full frames and leaves about 0.0067 s for the last update, so the
    // steps add up to the time asked for.
    for (; seconds > frame; seconds -= frame) device.update(frame);
    device.update(seconds);
}

struct SilentDeviceTest : ::testing::Test {
    // Members are initialised in the order they are declared, so the device must stay first: the
    // clip and the source are both made from it. The source is a reference to an object the device
    // keeps.
    SilentAudioDevice device;
    ClipId oneSecond = device.addClip(clipOf(1.0f));
    AudioSource& source = device.createSource();
};

}  // namespace

TEST_F(SilentDeviceTest, AClipStopsAfterItsDurationOverPitch) {
    struct Case {
        float pitch;
        float stillPlayingAt;
        float stoppedAt;
    } cases[] = {{1.0f, 0.98f, 1.02f}, {2.0f, 0.48f, 0.52f}, {0.5f, 1.95f, 2.05f}};
    // A one-second clip lasts 1 / pitch seconds: 0.5 s at pitch 2 and 2 s at pitch 0.5. The two
    // times in each row lie just before and just after that end.
    source.setClip(oneSecond);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        source.setPitch(c.pitch);
        source.play();
        run(device, c.stillPlayingAt);
        EXPECT_TRUE(source.isPlaying());
        // Only the difference is stepped, since the device has already advanced to the first time.
        run(device, c.stoppedAt - c.stillPlayingAt);
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST_F(SilentDeviceTest, LoopingPlaysUntilStopped) {
    source.setClip(oneSecond);
    source.setLoop(true);
    source.play();
    // Ten whole passes of the one-second clip and half of the eleventh, hence a position near 0.5.
    run(device, 10.5f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(device.position(source), 0.5, 0.01);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    run(device, 1.0f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(SilentDeviceTest, PlayRestartsAndIsRecordedWithItsSettings) {
    source.setClip(oneSecond);
    source.setVolume(1.7f);  // clamped
    source.setMute(true);
    source.play();
    // Two runs of 0.8 s make 1.6 s, longer than the clip, so the source can only still be playing
    // if the second play() went back to the start.
    run(device, 0.8f);
    source.setVolume(0.4f);
    source.play();  // from the start again
    run(device, 0.8f);
    EXPECT_TRUE(source.isPlaying());
    // Each play() adds a record with the settings of that moment; the later change to 0.4 must
    // leave the first record at 1.0.
    ASSERT_EQ(device.plays().size(), 2u);
    const PlayRecord& first = device.plays()[0];
    EXPECT_EQ(first.clip, oneSecond);
    EXPECT_FLOAT_EQ(first.volume, 1.0f);
    EXPECT_TRUE(first.mute);
    EXPECT_FLOAT_EQ(device.plays()[1].volume, 0.4f);
}

TEST_F(SilentDeviceTest, NothingPlaysWithoutAClipAndChangingClipStops) {
    source.play();
    EXPECT_FALSE(source.isPlaying());
    source.setClip(ClipId{42});  // not registered
    source.play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(device.plays().empty());

    ClipId other = device.addClip(clipOf(2.0f));
    source.setClip(oneSecond);
    source.play();
    // The new clip does not start by itself, even though the old one was playing.
    source.setClip(other);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(device.clipDuration(other), 2.0f);
}

TEST_F(SilentDeviceTest, SourcesStayValidAsMoreAreCreated) {
    AudioSource* first = &source;
    // Callers keep references to sources, so creating more must not move the existing ones.
    // Indices follow the order of creation: the fixture's source is 0 and the loop adds 1 to 100.
    for (int i = 0; i < 100; ++i) device.createSource();
    EXPECT_EQ(&device.source(0), first);
    EXPECT_EQ(device.sourceCount(), 101);
    EXPECT_EQ(device.source(57).id(), 57);
}

TEST(AudioDeviceFactory, HeadlessIsSilent) { EXPECT_STREQ(makeAudioDevice(true)->name(), "silent"); }

TEST(AudioDeviceFactory, FallsBackToSilentWithOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    std::vector<std::string> lines;
    // The sink writes into a local vector, so the old one is put back before any check can leave
    // the test.
    LogSink old = setLogSink([&](std::string_view l) { lines.emplace_back(l); });
    auto device = makeAudioDevice(false);
    setLogSink(old);
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_STREQ(device->name(), "silent");
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 tests for a prefix; the reason after the bracket is left open.
    EXPECT_EQ(lines[0].rfind("audio: no sound output (", 0), 0u) << lines[0];
}

TEST(MixerAudioDevice, PlaysStopsAndLoopsOnTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto device = MixerAudioDevice::open(error);
    unsetenv("SDL_AUDIODRIVER");
    if (!device) GTEST_SKIP() << "no dummy SDL audio driver: " << error;

    std::string second;
    EXPECT_EQ(MixerAudioDevice::open(second), nullptr);  // one at a time
    EXPECT_FALSE(second.empty());

    ClipId clip = device->addClip(clipOf(0.5f));
    for (int i = 0; i < 12; ++i) device->createSource();  // more than the mixer's first 8 channels
    AudioSource& s = device->source(11);
    s.setClip(clip);
    s.setLoop(true);
    s.setPitch(1.5f);
    s.play();
    EXPECT_TRUE(s.isPlaying());
    // Changing volume or mute during playback must not stop the source.
    s.setVolume(0.3f);
    s.setMute(true);
    EXPECT_TRUE(s.isPlaying());
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FALSE(device->source(0).isPlaying());
}

}  // namespace fb
