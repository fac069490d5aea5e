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

// Fills `env` with the layer's envelope, one level per sample.
void fillEnvelope(const Envelope& e, float length, std::vector<float>& env) {
    const size_t n = env.size();
    const size_t held = std::min(toSamples(length), n);
    for (size_t i = 0; i < held; ++i) env[i] = dsp::heldLevel(e, static_cast<float>(i) / kRate);
    const float off = dsp::heldLevel(e, length);
    const float step = 1.0f / (std::max(e.release, 0.001f) * kRate);
    float x = 0.0f;
    for (size_t i = held; i < n; ++i, x += step) env[i] = x < 1.0f ? off * (1.0f - x) * (1.0f - x) : 0.0f;
}

// Fills `v` with the raw oscillator (or noise) of the layer, before filter and envelope.
void fillSource(const Layer& layer, float pitch, const std::vector<float>& env, Random& rng, std::vector<float>& v) {
    const size_t n = v.size();
    if (layer.wave == Waveform::noise) {
        for (size_t i = 0; i < n; ++i) v[i] = rng.value01() * 2.0f - 1.0f;
        return;
    }
    const float f0 = layer.freq * pitch;
    const float f1 = layer.freqEnd > 0.0f ? layer.freqEnd * pitch : f0;
    // The glide multiplies the frequency by the same step each sample until it ends.
    const size_t glideSamples = toSamples(layer.glide > 0.0f ? layer.glide : std::max(layer.length, 0.001f));
    const float glideStep =
        f1 == f0 ? 1.0f : std::pow(f1 / f0, 1.0f / static_cast<float>(std::max<size_t>(glideSamples, 1)));
    const float duty = std::clamp(layer.duty, 0.05f, 0.95f);
    const bool vibrato = layer.vibrato.rate > 0.0f && layer.vibrato.depth > 0.0f;
    const bool fm = layer.fm.ratio > 0.0f;
    const float vibratoStep = layer.vibrato.rate / kRate;

    float freq = f0, phase = 0.0f, modPhase = 0.0f, vibratoPhase = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        float f = freq;
        if (i < glideSamples) freq *= glideStep;
        if (vibrato) {
            f *= semitoneRatio(layer.vibrato.depth * dsp::sineTurns(vibratoPhase));
            vibratoPhase += vibratoStep;
            if (vibratoPhase >= 1.0f) vibratoPhase -= 1.0f;
        }
        const float dt = std::min(f / kRate, 0.5f);
        float p = phase;
        if (fm) {
            p += layer.fm.index * env[i] * dsp::sineTurns(modPhase) / (2.0f * kPi);
            p -= std::floor(p);
            modPhase += dt * layer.fm.ratio;
            modPhase -= std::floor(modPhase);
        }
        v[i] = dsp::oscillator(layer.wave, p, dt, duty);
        phase += dt;
        if (phase >= 1.0f) phase -= 1.0f;
    }
}

// Runs `v` through the layer's filter, its cutoff gliding over the whole voice.
void applyFilter(const FilterSpec& spec, float pitch, std::vector<float>& v) {
    if (spec.type == FilterType::none) return;
    const float c0 = spec.cutoff * pitch;
    const float c1 = (spec.cutoffEnd > 0.0f ? spec.cutoffEnd : spec.cutoff) * pitch;
    const float n = static_cast<float>(std::max<size_t>(v.size(), 1));
    dsp::StateVariableFilter filter;
    for (size_t at = 0; at < v.size(); at += kFilterUpdateEvery) {
        filter.setup(c1 == c0 ? c0 : c0 * std::pow(c1 / c0, static_cast<float>(at) / n), spec.resonance, kRate);
        const size_t end = std::min(at + kFilterUpdateEvery, v.size());
        for (size_t i = at; i < end; ++i) v[i] = filter.process(spec.type, v[i]);
    }
}

// One sounding of a layer: `start` seconds into the clip, scaled by `gain`,
// its pitch (and filter) multiplied by `pitch`.
// Seconds one sounding of a layer lasts.
float voiceSeconds(const Layer& layer) {
    const float length = std::max(layer.length, 0.0f);
    float total = length + std::max(layer.env.release, 0.001f);
    // A note that decays to silence while held needs no samples after that.
    float silentAfter = std::max(layer.env.attack, 0.0005f) + layer.env.decay;
    if (layer.env.sustain <= 0.0f && silentAfter < length) total = silentAfter;
    return total;
}

// Where each sounding of a layer starts, in seconds.
float voiceStart(const Layer& layer, int r) { return layer.delay + layer.every * static_cast<float>(r); }

// Seconds the echo adds after the dry mix (0 when there is no echo).
float echoTail(const Echo& echo) {
    if (echo.delay <= 0.0f || echo.mix <= 0.0f) return 0.0f;
    const float feedback = std::clamp(echo.feedback, 0.0f, 0.9f);
    // Enough repeats for the tail to fall below the floor.
    float repeats = feedback > 0.0f ? std::ceil(std::log(kEchoFloor) / std::log(feedback)) : 1.0f;
    return std::min(echo.delay * repeats, kMaxEchoTail);
}

void renderVoice(const Layer& layer, float start, float gain, float pitch, Random& rng, std::vector<float>& out) {
    const float length = std::max(layer.length, 0.0f);
    const size_t first = toSamples(start);
    const size_t count = toSamples(voiceSeconds(layer));
    if (out.size() < first + count) out.resize(first + count, 0.0f);

    thread_local std::vector<float> env, v;
    env.resize(count);
    v.resize(count);
    fillEnvelope(layer.env, length, env);
    fillSource(layer, pitch, env, rng, v);
    applyFilter(layer.filter, pitch, v);
    float* dst = out.data() + first;
    if (layer.drive > 0.0f) {
        // Drive after the envelope: loud moments saturate, quiet tails stay clean.
        for (size_t i = 0; i < count; ++i) dst[i] += dsp::softClip(v[i] * env[i], layer.drive) * gain;
    } else {
        for (size_t i = 0; i < count; ++i) dst[i] += v[i] * env[i] * gain;
    }
}

void addLayer(const Layer& layer, uint64_t seed, std::vector<float>& out) {
    Random rng(seed);
    float gain = layer.gain;
    for (int r = 0; r < std::max(layer.repeat, 1); ++r) {
        float pitch = semitoneRatio(layer.repeatTranspose * static_cast<float>(r));
        renderVoice(layer, voiceStart(layer, r), gain, pitch, rng, out);
        gain *= layer.repeatGain;
    }
}

void addEcho(const Echo& echo, std::vector<float>& out) {
    if (echo.delay <= 0.0f || echo.mix <= 0.0f) return;
    const float feedback = std::clamp(echo.feedback, 0.0f, 0.9f);
    const size_t d = std::max<size_t>(toSamples(echo.delay), 1);
    const float tail = echoTail(echo);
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

size_t synthesizedLength(const ClipRecipe& recipe) {
    size_t n = 0;
    for (const Layer& layer : recipe.layers) {
        const size_t count = toSamples(voiceSeconds(layer));
        for (int r = 0; r < std::max(layer.repeat, 1); ++r) n = std::max(n, toSamples(voiceStart(layer, r)) + count);
    }
    return n + toSamples(echoTail(recipe.echo));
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
