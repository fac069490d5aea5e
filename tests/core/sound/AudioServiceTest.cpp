// Clips on demand: a silent device is told the clips' lengths and nothing is synthesized;
// a device that plays samples gets them from worker threads, and a play asked before its
// clip arrives starts when it does.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/sound/AudioService.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/audio/Synth.h"

namespace fb {
namespace {

// A device that plays samples, recording what it was given and started.
class RecordingDevice final : public AudioDevice {
public:
    const char* name() const override { return "recording"; }
    std::map<int32_t, AudioClip> supplied;  // by clip index
    std::vector<int32_t> started;           // source ids, in order

private:
    void onClipAdded(ClipId id, const AudioClip& clip) override { supplied[id.index] = clip; }
    void startSource(AudioSource& source) override { started.push_back(source.id()); }
    void stopSource(AudioSource&) override {}
    bool sourcePlaying(const AudioSource& source) const override { return false; }
};

constexpr const char* kClips = R"({"clips": {
    "click": {"layers": [{"wave": "square", "freq": 880, "length": 0.05}]},
    "enemyHit": {"layers": [{"wave": "noise", "length": 0.1, "filter": {"type": "lowpass", "cutoff": 900}}],
                 "echo": {"delay": 0.05, "feedback": 0.4, "mix": 0.3}}}})";

class AudioServiceTest : public ::testing::Test {
protected:
    void TearDown() override { AudioService::global().shutdown(); }
    AudioService& audio = AudioService::global();

    // Steps frames until every clip arrived (the workers are fast; the limit is generous).
    void waitForClips() {
        for (int i = 0; i < 2000 && audio.clipsInTheMaking() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            audio.update(1.0f / 60.0f);
        }
        ASSERT_EQ(audio.clipsInTheMaking(), 0u);
    }
};

TEST_F(AudioServiceTest, SilentDeviceKeepsTimeWithoutSamples) {
    ClipRecipes recipes = readClipRecipesFromFolder(defaultAudioContentFolder());
    std::map<TypeClip, size_t> lengths;
    for (const auto& e : recipes.entries) lengths[e.id] = e.sampleCount();
    audio.init(std::make_unique<SilentAudioDevice>(), std::move(recipes));
    EXPECT_EQ(audio.clipsInTheMaking(), 0u);  // nothing is being synthesized
    ASSERT_EQ(audio.device()->clipCount(), kTypeClipCount);
    for (const auto& [id, samples] : lengths) {
        ClipId clip = audio.clip(id);
        ASSERT_TRUE(audio.device()->clipReady(clip)) << TypeClipName(id);
        EXPECT_EQ(audio.device()->clipDuration(clip), clipSeconds(samples, kAudioSampleRate)) << TypeClipName(id);
    }
    // It plays for the clip's duration.
    AudioSource& s = audio.device()->createSource();
    s.setClip(audio.clip(TypeClip::click));
    s.play();
    EXPECT_TRUE(s.isPlaying());
    audio.update(audio.device()->clipDuration(s.clip()) + 0.01f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioServiceTest, WorkersSupplyTheSamplesAndWaitingPlaysStartThen) {
    ClipRecipes recipes = readClipRecipes(kClips, R"({"tracks": {}})");
    ASSERT_EQ(recipes.entries.size(), 2u);
    std::map<TypeClip, AudioClip> expected;
    for (const auto& e : recipes.entries) expected[e.id] = synthesize(*e.effect);
    auto owned = std::make_unique<RecordingDevice>();
    RecordingDevice& device = *owned;
    audio.init(std::move(owned), std::move(recipes));
    EXPECT_FLOAT_EQ(device.clipDuration(audio.clip(TypeClip::enemyHit)), expected[TypeClip::enemyHit].duration());

    // Asked before any samples could arrive (no frame has run): the plays wait.
    AudioSource& click = device.createSource();
    AudioSource& hit = device.createSource();
    AudioSource& dropped = device.createSource();
    click.setClip(audio.clip(TypeClip::click));
    hit.setClip(audio.clip(TypeClip::enemyHit));
    dropped.setClip(audio.clip(TypeClip::enemyHit));
    for (AudioSource* s : {&click, &hit, &dropped}) s->play();
    EXPECT_TRUE(device.started.empty());
    EXPECT_TRUE(click.isPlaying());
    dropped.stop();  // stopped while waiting: never starts
    EXPECT_FALSE(dropped.isPlaying());

    waitForClips();
    for (const auto& [id, clip] : expected) EXPECT_EQ(device.supplied.at(audio.clip(id).index).samples, clip.samples);
    std::sort(device.started.begin(), device.started.end());
    EXPECT_EQ(device.started, (std::vector<int32_t>{click.id(), hit.id()}));
    click.play();  // ready now: starts at once
    EXPECT_EQ(device.started.size(), 3u);
}

// Clips held back at init are made only once startSynthesis is called.
TEST_F(AudioServiceTest, HeldBackClipsWaitForStartSynthesis) {
    auto device = std::make_unique<RecordingDevice>();
    RecordingDevice& seen = *device;
    audio.init(std::move(device), readClipRecipes(kClips, R"({"tracks": {}})"), false);
    const size_t clips = audio.clipsInTheMaking();
    EXPECT_GT(clips, 0u);
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        audio.update(1.0f / 60.0f);
    }
    EXPECT_EQ(audio.clipsInTheMaking(), clips);
    EXPECT_TRUE(seen.supplied.empty());
    audio.startSynthesis();
    waitForClips();
    EXPECT_EQ(seen.supplied.size(), clips);
    audio.startSynthesis();  // nothing left to start
    EXPECT_EQ(audio.clipsInTheMaking(), 0u);
}

// Shutting down while the workers are busy neither hangs nor hands anything over late.
TEST_F(AudioServiceTest, ShutdownWhileSynthesizing) {
    audio.init(std::make_unique<RecordingDevice>(), readClipRecipesFromFolder(defaultAudioContentFolder()));
    EXPECT_GT(audio.clipsInTheMaking(), 0u);
    audio.shutdown();
    EXPECT_EQ(audio.device(), nullptr);
    EXPECT_EQ(audio.clipsInTheMaking(), 0u);
}

}  // namespace
}  // namespace fb
