// The parametric description of one synthesized sound: layers of oscillators,
// each with its own envelope, pitch glide, filter and drive, mixed and echoed.
#pragma once
#include <cstdint>
#include <vector>

namespace fb {

enum class Waveform { sine, square, saw, triangle, noise };
enum class FilterType { none, lowpass, highpass, bandpass };

// Attack-decay-sustain-release, in seconds. The note is held for the layer's
// `length` (attack and decay happen inside it), then released.
struct Envelope {
    float attack = 0.002f;
    float decay = 0.1f;
    float sustain = 0.0f;  // level held after the decay, 0..1
    float release = 0.05f;
};

// State-variable filter; the cutoff glides exponentially from `cutoff` to `cutoffEnd`.
struct FilterSpec {
    FilterType type = FilterType::none;
    float cutoff = 1000.0f;     // Hz
    float cutoffEnd = 0.0f;     // Hz when the release ends; 0 keeps `cutoff`
    float resonance = 0.707f;   // Q; 0.5 soft .. 10 ringing
};

struct Vibrato {
    float rate = 0.0f;   // Hz; 0 is off
    float depth = 0.0f;  // semitones either way
};

// Phase modulation by a sine at `ratio` times the layer frequency; its depth
// follows the amplitude envelope, so bells get duller as they fade.
struct FmSpec {
    float ratio = 0.0f;  // 0 is off
    float index = 0.0f;  // modulation depth in radians
};

// One voice of the recipe, optionally repeated (rolls, arpeggios, flurries).
struct Layer {
    Waveform wave = Waveform::sine;
    float freq = 440.0f;      // Hz at the start (ignored by noise)
    float freqEnd = 0.0f;     // Hz after `glide`; 0 keeps `freq`
    float glide = 0.0f;       // seconds of the pitch glide; 0 glides over the whole `length`
    float duty = 0.5f;        // square pulse width, 0.05..0.95
    Vibrato vibrato;
    FmSpec fm;
    float delay = 0.0f;       // seconds from the clip start
    float length = 0.2f;      // seconds held before the release
    Envelope env;
    float gain = 1.0f;
    FilterSpec filter;
    float drive = 0.0f;       // soft-clip distortion after the envelope, 0 clean .. 1 crushed
    int repeat = 1;           // how many times the layer sounds
    float every = 0.1f;       // seconds between repeats
    float repeatGain = 1.0f;  // gain factor from one repeat to the next
    float repeatTranspose = 0.0f;  // semitones added at each repeat
};

// Feedback echo on the whole mix.
struct Echo {
    float delay = 0.0f;     // seconds; 0 is off
    float feedback = 0.0f;  // 0..0.9
    float mix = 0.0f;       // wet level
};

struct ClipRecipe {
    std::vector<Layer> layers;
    Echo echo;
    float peak = 0.85f;  // the finished clip is scaled so its loudest sample is this
    float boost = 0.0f;  // dB pushed on top into a soft limiter: louder transients and hits, peaks still below 1
    uint64_t seed = 1;   // noise seed; the same recipe always sounds the same
};

// Layer end time including its release and repeats, in seconds.
float layerEnd(const Layer& layer);

}  // namespace fb
