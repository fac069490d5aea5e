#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Dsp.h"
#include "platform/audio/Notes.h"
#include "platform/base/Random.h"

namespace fb {

namespace {

constexpr float kRate = static_cast<float>(kAudioSampleRate);
constexpr int kFilterUpdateEvery = 32;  // samples between cutoff-glide steps
constexpr float kEchoFloor = 0.001f;    // echo tail ends below this level
constexpr float kMaxEchoTail = 0.6f;    // seconds

size_t toSamples(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * kRate + 0.5f); }

// One sounding of a layer: `start` seconds into the clip, scaled by `gain`,
// its pitch multiplied by `pitch`.
void renderVoice(const Layer& layer, float start, float gain, float pitch, Random& rng,
                 std::vector<float>& out) {
    const float length = std::max(layer.length, 0.0f);
    float total = length + std::max(layer.env.release, 0.001f);
    // A note that decays to silence while held needs no samples after that.
    float silentAfter = std::max(layer.env.attack, 0.0005f) + layer.env.decay;
    if (layer.env.sustain <= 0.0f && silentAfter < length) total = silentAfter;

    const size_t first = toSamples(start);
    const size_t count = toSamples(total);
    if (out.size() < first + count) out.resize(first + count, 0.0f);

    const float f0 = layer.freq * pitch;
    const float f1 = layer.freqEnd > 0.0f ? layer.freqEnd * pitch : f0;
    const float glideTime = layer.glide > 0.0f ? layer.glide : std::max(length, 0.001f);
    const float c0 = layer.filter.cutoff * pitch;
    const float c1 = (layer.filter.cutoffEnd > 0.0f ? layer.filter.cutoffEnd : layer.filter.cutoff) * pitch;
    const bool filtered = layer.filter.type != FilterType::none;
    const float duty = std::clamp(layer.duty, 0.05f, 0.95f);

    // The glide multiplies the frequency by the same step each sample until it ends.
    const size_t glideSamples = toSamples(glideTime);
    const float glideStep = f1 == f0 ? 1.0f : std::pow(f1 / f0, 1.0f / static_cast<float>(std::max<size_t>(glideSamples, 1)));
    float glided = f0;

    dsp::StateVariableFilter filter;
    float phase = 0.0f;
    float modPhase = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float level = dsp::envelopeAt(layer.env, length, t);

        float freq = glided;
        if (i < glideSamples) glided *= glideStep;
        if (layer.vibrato.rate > 0.0f) {
            freq *= semitoneRatio(layer.vibrato.depth * dsp::sineTurns(std::fmod(layer.vibrato.rate * t, 1.0f)));
        }
        const float dt = std::min(freq / kRate, 0.5f);

        float v;
        if (layer.wave == Waveform::noise) {
            v = rng.value01() * 2.0f - 1.0f;
        } else {
            float p = phase;
            if (layer.fm.ratio > 0.0f) {
                p += layer.fm.index * level * dsp::sineTurns(modPhase) / (2.0f * kPi);
                p -= std::floor(p);
                modPhase += dt * layer.fm.ratio;
                modPhase -= std::floor(modPhase);
            }
            v = dsp::oscillator(layer.wave, p, dt, duty);
            phase += dt;
            phase -= std::floor(phase);
        }
        if (filtered) {
            if (i % kFilterUpdateEvery == 0) {
                float x = std::min(t / total, 1.0f);
                filter.setup(c1 == c0 ? c0 : c0 * std::pow(c1 / c0, x), layer.filter.resonance, kRate);
            }
            v = filter.process(layer.filter.type, v);
        }
        // Drive after the envelope: loud moments saturate, quiet tails stay clean.
        out[first + i] += dsp::softClip(v * level, layer.drive) * gain;
    }
}

void addLayer(const Layer& layer, uint64_t seed, std::vector<float>& out) {
    Random rng(seed);
    float gain = layer.gain;
    for (int r = 0; r < std::max(layer.repeat, 1); ++r) {
        float pitch = semitoneRatio(layer.repeatTranspose * static_cast<float>(r));
        renderVoice(layer, layer.delay + layer.every * static_cast<float>(r), gain, pitch, rng, out);
        gain *= layer.repeatGain;
    }
}

void addEcho(const Echo& echo, std::vector<float>& out) {
    if (echo.delay <= 0.0f || echo.mix <= 0.0f) return;
    const float feedback = std::clamp(echo.feedback, 0.0f, 0.9f);
    const size_t d = std::max<size_t>(toSamples(echo.delay), 1);
    // Enough repeats for the tail to fall below the floor.
    float repeats = feedback > 0.0f ? std::ceil(std::log(kEchoFloor) / std::log(feedback)) : 1.0f;
    const float tail = std::min(echo.delay * repeats, kMaxEchoTail);
    const size_t dryCount = out.size();
    out.resize(dryCount + toSamples(tail), 0.0f);
    std::vector<float> wet(out.size(), 0.0f);
    for (size_t i = d; i < out.size(); ++i) {
        float dry = i - d < dryCount ? out[i - d] : 0.0f;
        wet[i] = dry + feedback * wet[i - d];
    }
    // Fade the tail's end so a long feedback never stops abruptly.
    const size_t fade = std::min(toSamples(0.05f), out.size());
    for (size_t i = 0; i < out.size(); ++i) {
        float w = wet[i] * echo.mix;
        size_t left = out.size() - i;
        if (left < fade) w *= static_cast<float>(left) / static_cast<float>(fade);
        out[i] += w;
    }
}

}  // namespace

float layerEnd(const Layer& layer) {
    return layer.delay + layer.every * static_cast<float>(std::max(layer.repeat, 1) - 1) + layer.length +
           layer.env.release;
}

std::vector<float> synthesizeRaw(const ClipRecipe& recipe) {
    std::vector<float> out;
    float end = 0.0f;
    for (const Layer& layer : recipe.layers) end = std::max(end, layerEnd(layer));
    out.reserve(toSamples(end + kMaxEchoTail));
    for (size_t i = 0; i < recipe.layers.size(); ++i) {
        addLayer(recipe.layers[i], recipe.seed * 0x9E3779B97F4A7C15ULL + i * 7919, out);
    }
    addEcho(recipe.echo, out);
    return out;
}

AudioClip synthesize(const ClipRecipe& recipe) {
    AudioClip clip;
    clip.samples = synthesizeRaw(recipe);
    std::vector<float>& s = clip.samples;

    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    if (peak > 0.0f) {
        const float scale = std::clamp(recipe.peak, 0.0f, 1.0f) / peak * std::pow(10.0f, recipe.boost / 20.0f);
        for (float& v : s) v *= scale;
    }
    if (recipe.boost > 0.0f) {
        for (float& v : s) v = dsp::softLimit(v);
    }
    // Raised-cosine fades at both edges.
    const size_t fadeIn = std::min(toSamples(0.001f), s.size());
    const size_t fadeOut = std::min(toSamples(0.004f), s.size());
    for (size_t i = 0; i < fadeIn; ++i) {
        s[i] *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(fadeIn));
    }
    for (size_t i = 0; i < fadeOut; ++i) {
        s[s.size() - 1 - i] *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(fadeOut));
    }
    return clip;
}

}  // namespace fb
