/*
 * Checks the synthesizer by measuring its output instead of comparing it with stored samples. Each
 * test builds a recipe from one simple layer, renders it, and measures pitch by counting zero
 * crossings or loudness by RMS over a time window. The windows are chosen to avoid attacks,
 * releases and glides, so changing a layer's length or envelope means checking the windows as
 * well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/Synth.h"

namespace fb {

namespace {

// The envelope rises within 0.005 s, holds full level and fades in 0.01 s, so nearly the whole
// tone is steady enough to measure.
Layer tone(Waveform wave, float freq, float length) {
    Layer l;
    l.wave = wave;
    l.freq = freq;
    l.length = length;
    l.env = {0.005f, 0.0f, 1.0f, 0.01f};
    return l;
}

ClipRecipe recipeOf(std::vector<Layer> layers) {
    ClipRecipe r;
    r.layers = std::move(layers);
    return r;
}

// Upward zero crossings per second between `from` and `to` seconds.
float crossingsPerSecond(const AudioClip& c, float from, float to) {
    // A cycle crosses zero upwards once, so 440 Hz gives about 176 crossings in 0.4 s. One
    // crossing more or less shifts that result by 2.5 Hz, which is why callers allow a few hertz.
    // The samples are indexed without a bounds check, so the window must lie within the clip.
    size_t a = static_cast<size_t>(from * c.sampleRate), b = static_cast<size_t>(to * c.sampleRate);
    int n = 0;
    for (size_t i = a + 1; i < b; ++i) n += c.samples[i - 1] < 0.0f && c.samples[i] >= 0.0f;
    return static_cast<float>(n) / (to - from);
}

float rmsBetween(const AudioClip& c, float from, float to) {
    // The window must hold at least one sample, because the sum is divided by the sample count.
    size_t a = static_cast<size_t>(from * c.sampleRate), b = static_cast<size_t>(to * c.sampleRate);
    double sum = 0.0;
    for (size_t i = a; i < b; ++i) sum += static_cast<double>(c.samples[i]) * c.samples[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(b - a)));
}

}  // namespace

TEST(Synth, OscillatorsPlayTheirFrequency) {
    for (Waveform w : {Waveform::sine, Waveform::square, Waveform::saw, Waveform::triangle}) {
        AudioClip c = synthesize(recipeOf({tone(w, 440.0f, 0.5f)}));
        EXPECT_NEAR(crossingsPerSecond(c, 0.05f, 0.45f), 440.0f, 6.0f) << static_cast<int>(w);
    }
}

TEST(Synth, LengthIsHoldPlusReleaseAndPeakIsScaled) {
    ClipRecipe r = recipeOf({tone(Waveform::sine, 300.0f, 0.3f)});
    r.layers[0].delay = 0.1f;
    r.layers[0].env.release = 0.2f;
    r.peak = 0.5f;
    AudioClip c = synthesize(r);
    // 0.1 s delay + 0.3 s length + 0.2 s release = 0.6 s.
    EXPECT_NEAR(c.duration(), 0.6f, 0.001f);
    float peak = 0.0f;
    for (float s : c.samples) peak = std::max(peak, std::fabs(s));
    EXPECT_NEAR(peak, 0.5f, 1e-4f);
    EXPECT_LT(rmsBetween(c, 0.0f, 0.099f), 1e-6f);  // silent before its delay
}

TEST(Synth, PitchGlideReachesItsEnd) {
    Layer l = tone(Waveform::sine, 200.0f, 0.6f);
    l.freqEnd = 800.0f;
    l.glide = 0.1f;
    AudioClip c = synthesize(recipeOf({l}));
    // The glide is over after 0.1 s, so the window from 0.2 s on sees only the final pitch.
    EXPECT_NEAR(crossingsPerSecond(c, 0.2f, 0.55f), 800.0f, 10.0f);
}

TEST(Synth, FiltersPassTheirBand) {
    // Level of a steady tone through a 1 kHz filter, relative to the unfiltered tone.
    auto gainAt = [](FilterType type, float freq) {
        Layer l = tone(Waveform::sine, freq, 0.3f);
        l.filter.type = type;
        l.filter.cutoff = 1000.0f;
        l.filter.resonance = 2.0f;
        // The raw samples are needed here: synthesize() scales the result to the recipe's peak,
        // which would hide how much the filter took away.
        std::vector<float> s = synthesizeRaw(recipeOf({l}));
        double sum = 0.0;
        // Only the middle third is measured, away from the attack, the release and the time the
        // filter needs to settle.
        for (size_t i = s.size() / 3; i < 2 * s.size() / 3; ++i) sum += static_cast<double>(s[i]) * s[i];
        // A full-scale sine has an RMS of 0.707, so multiplying by the root of 2 makes an
        // unchanged tone read 1.0.
        return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size() / 3)) * std::sqrt(2.0));
    };
    EXPECT_GT(gainAt(FilterType::lowpass, 200.0f), 0.9f);
    EXPECT_LT(gainAt(FilterType::lowpass, 5000.0f), 0.06f);
    EXPECT_LT(gainAt(FilterType::highpass, 200.0f), 0.06f);
    EXPECT_GT(gainAt(FilterType::highpass, 5000.0f), 0.9f);
    float centre = gainAt(FilterType::bandpass, 1000.0f);
    // The band-pass is judged by ratio, at least 5 to 1 against either side, so its absolute level
    // at the centre stays free.
    EXPECT_GT(centre, 5.0f * gainAt(FilterType::bandpass, 200.0f));
    EXPECT_GT(centre, 5.0f * gainAt(FilterType::bandpass, 5000.0f));
    EXPECT_NEAR(gainAt(FilterType::none, 3000.0f), 1.0f, 0.01f);
}

TEST(Synth, RepeatsSoundAtTheirIntervals) {
    Layer l = tone(Waveform::sine, 500.0f, 0.05f);
    l.repeat = 3;
    l.every = 0.2f;
    AudioClip c = synthesize(recipeOf({l}));
    // The count of three includes the first sound, so they start at 0, 0.2 and 0.4 s. Each lasts
    // 0.05 s plus 0.01 s release, which leaves the gap windows silent.
    for (float at : {0.0f, 0.2f, 0.4f}) EXPECT_GT(rmsBetween(c, at + 0.01f, at + 0.04f), 0.3f) << at;
    for (float gap : {0.1f, 0.3f}) EXPECT_LT(rmsBetween(c, gap, gap + 0.05f), 1e-6f) << gap;
}

TEST(Synth, EchoRepeatsTheSoundLater) {
    ClipRecipe r = recipeOf({tone(Waveform::sine, 500.0f, 0.05f)});
    r.echo = {0.2f, 0.5f, 0.5f};
    AudioClip c = synthesize(r);
    // The dry sound ends after 0.06 s; the clip must be extended, or the second echo at 0.4 s
    // would be cut off.
    EXPECT_GT(c.duration(), 0.5f);
    float first = rmsBetween(c, 0.01f, 0.04f), echo1 = rmsBetween(c, 0.21f, 0.24f), echo2 = rmsBetween(c, 0.41f, 0.44f);
    // Each window is the first one moved by the 0.2 s delay. Comparing ratios keeps the final peak
    // scaling out of the result.
    EXPECT_NEAR(echo1 / first, 0.5f, 0.05f);
    EXPECT_NEAR(echo2 / echo1, 0.5f, 0.05f);
}

TEST(Synth, BoostMakesItLouderButNeverClips) {
    ClipRecipe r = recipeOf({tone(Waveform::sine, 220.0f, 0.3f)});
    auto rms = [](const AudioClip& c) { return rmsBetween(c, 0.05f, 0.25f); };
    float plain = rms(synthesize(r));
    r.boost = 12.0f;
    AudioClip boosted = synthesize(r);
    // RMS is compared because the peak is limited and would hardly show the gain in loudness.
    EXPECT_GT(rms(boosted), 1.3f * plain);
    // ASSERT ends the test at the first bad sample instead of reporting thousands of them.
    for (float s : boosted.samples) ASSERT_LT(std::fabs(s), 0.99f);
}

TEST(Synth, NoiseIsDeterministicPerSeed) {
    ClipRecipe r = recipeOf({tone(Waveform::noise, 0.0f, 0.1f)});
    EXPECT_EQ(synthesize(r).samples, synthesize(r).samples);
    ClipRecipe other = r;
    // This needs a seed other than the recipe's default, or both clips would be equal.
    other.seed = 2;
    EXPECT_NE(synthesize(r).samples, synthesize(other).samples);
}

TEST(Synth, EdgesAreFadedEvenWithAnInstantAttack) {
    Layer l = tone(Waveform::square, 100.0f, 0.1f);
    // With no attack or release, a square wave would jump straight to and from its full level,
    // which is heard as a click. The first and last samples must be close to zero all the same.
    l.env = {0.0f, 0.0f, 1.0f, 0.0f};
    AudioClip c = synthesize(recipeOf({l}));
    EXPECT_LT(std::fabs(c.samples.front()), 0.01f);
    EXPECT_LT(std::fabs(c.samples.back()), 0.01f);
}

}  // namespace fb
