/*
 * Turns music written as JSON into tracks of timed events, and renders a track into one seamless
 * loop of samples. `parseMusic` hands each track to `parseTrack`, which reads the parts first and
 * then walks the song list, letting one `PatternReader` per part append events at absolute song
 * steps. `renderMusic` synthesizes those events, mixes them part by part with the part's echo and
 * gain, and scales the sum to the track's peak. Parsing collects problems in an error list and
 * keeps what it could read.
 */
#include "platform/audio/Music.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <tuple>

#include <nlohmann/json.hpp>

#include "platform/audio/JsonFields.h"
#include "platform/audio/Notes.h"
#include "platform/audio/RecipeJson.h"
#include "platform/audio/Synth.h"

namespace fb {

using nlohmann::json;

namespace {

constexpr double kRate = kAudioSampleRate;

// Computed from step 0 each time, so rounding errors do not add up along the song. At 120 bpm, 4
// steps per beat and a rate of 44100, a step is 5512.5 samples: step 1 starts at 5513 and step 2
// at 11025.
size_t stepStart(const MusicTrack& track, int step) {
    return static_cast<size_t>(std::llround(step * static_cast<double>(track.stepSeconds()) * kRate));
}

// The voice of one event, rendered once and reused for every repeat of it.
using VoiceKey = std::tuple<bool, int, int>;  // pitched, cents above A4, held steps

// Works on a copy of the instrument. A pitched event sets the length of all layers to the held
// time: 4 steps of 0.125 s at gate 0.85 give 0.425 s. An unpitched hit keeps the lengths as
// written. Velocity is left to the mixing, so events of different loudness can share a voice.
std::vector<float> renderEvent(const MusicTrack& track, const MusicPart& part, const MusicEvent& e) {
    ClipRecipe voice = part.voice;
    if (e.pitched) {
        transposeRecipe(voice, e.semitones, false);
        float held = static_cast<float>(e.lengthSteps) * track.stepSeconds() * part.gate;
        for (Layer& l : voice.layers) l.length = held;
    }
    return synthesizeRaw(voice);
}

// Adds `voice` into the loop from `at` on, wrapping round at the loop's end.
void addWrapped(const std::vector<float>& voice, float gain, size_t at, std::vector<float>& loop) {
    // A voice longer than the loop goes round several times: 15 samples from position 7 of a
    // 10-sample loop are added as 3, 10 and 2. `at` must not lie past the loop's end, and the loop
    // must not be empty or this would not finish.
    for (size_t done = 0; done < voice.size();) {
        size_t count = std::min(voice.size() - done, loop.size() - at);
        for (size_t i = 0; i < count; ++i) loop[at + i] += voice[done + i] * gain;
        done += count;
        at = 0;
    }
}

// Feedback echo on a periodic signal: run it over two periods so the echoes of
// the loop's end land on its start, and keep the settled second period.
void addCircularEcho(const Echo& echo, std::vector<float>& buffer) {
    if (echo.delay <= 0.0f || echo.mix <= 0.0f || buffer.empty()) return;
    const size_t n = buffer.size();
    // The delay is kept within 1..n samples so that `prev` below stays inside the buffer; a delay
    // longer than the loop becomes one whole loop.
    const size_t d = std::clamp<size_t>(static_cast<size_t>(echo.delay * kRate), 1, n);
    // Below 1, so each further echo is quieter than the last.
    const float feedback = std::clamp(echo.feedback, 0.0f, 0.9f);
    std::vector<float> wet(n, 0.0f);
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            // Steps back `d` samples round the loop: with n = 10 and d = 3, sample 1 reads sample
            // 8. In the first pass the wrapped part of `wet` is still zero; the second pass finds
            // the loop's end there.
            size_t prev = i >= d ? i - d : i + n - d;
            wet[i] = buffer[prev] + feedback * wet[prev];
        }
    }
    for (size_t i = 0; i < n; ++i) buffer[i] += echo.mix * wet[i];
}

}  // namespace

// The tempo is checked first because a step's length divides by it.
size_t musicLength(const MusicTrack& track) {
    return track.totalSteps <= 0 || track.bpm <= 0.0f ? 0 : stepStart(track, track.totalSteps);
}

AudioClip renderMusic(const MusicTrack& track, const std::atomic<bool>* cancel) {
    AudioClip clip;
    const size_t n = musicLength(track);
    if (n == 0) return clip;
    clip.samples.assign(n, 0.0f);
    // Parts are mixed in their own buffer so that an echo touches one part and not the whole sum.
    std::vector<float> partBuffer(n);
    for (const MusicPart& part : track.parts) {
        std::fill(partBuffer.begin(), partBuffer.end(), 0.0f);
        // The key does not name the instrument, so this cache must not outlive its part.
        std::map<VoiceKey, std::vector<float>> voices;
        for (const MusicEvent& e : part.events) {
            // Relaxed order is enough: the flag is a plain request to stop and publishes no other
            // data.
            if (cancel && cancel->load(std::memory_order_relaxed)) return {};
            // A note 9 semitones below A4 has -900 cents. Hits ignore pitch and length, so all
            // hits of a part share one voice.
            VoiceKey key{e.pitched, e.pitched ? static_cast<int>(std::lround(e.semitones * 100.0f)) : 0,
                         e.pitched ? e.lengthSteps : 0};
            auto it = voices.find(key);
            if (it == voices.end()) it = voices.emplace(key, renderEvent(track, part, e)).first;
            // The remainder keeps the start inside the loop even for an event placed at or after
            // the last step.
            addWrapped(it->second, e.velocity, stepStart(track, e.step) % n, partBuffer);
        }
        if (cancel && cancel->load(std::memory_order_relaxed)) return {};
        addCircularEcho(part.echo, partBuffer);
        if (cancel && cancel->load(std::memory_order_relaxed)) return {};
        for (size_t i = 0; i < n; ++i) clip.samples[i] += partBuffer[i] * part.gain;
    }
    float peak = 0.0f;
    for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
    // A silent loop is left alone, as scaling would divide by zero. With a loudest sample of 2.0
    // and a track peak of 0.8, everything is multiplied by 0.4.
    if (peak > 0.0f) {
        float scale = std::clamp(track.peak, 0.0f, 1.0f) / peak;
        for (float& s : clip.samples) s *= scale;
    }
    return clip;
}

namespace {

// Lives for the whole song, so `open` carries a held note over pattern repeats and section
// borders.
struct PatternReader {
    MusicPart& part;
    std::string where;
    std::vector<std::string>& errors;
    int open = -1;  // index of the event a "-" would extend

    void read(const std::string& pattern, int sectionStart, int sectionSteps) {
        std::vector<std::string> tokens;
        std::istringstream in(pattern);
        for (std::string t; in >> t;) {
            if (t != "|") tokens.push_back(t);
        }
        // The empty check comes first because the remainder would divide by zero. A 16-step
        // section accepts 1, 2, 4, 8 or 16 tokens.
        if (tokens.empty() || sectionSteps % static_cast<int>(tokens.size()) != 0) {
            errors.push_back(where + ": " + std::to_string(tokens.size()) + " steps do not evenly fill the section's " +
                             std::to_string(sectionSteps));
            return;
        }
        for (int s = 0; s < sectionSteps; ++s) step(tokens[static_cast<size_t>(s) % tokens.size()], sectionStart + s);
    }

    void step(const std::string& token, int at) {
        if (token == ".") {
            open = -1;
        } else if (token == "-") {
            if (open < 0) {
                errors.push_back(where + ": '-' holds nothing (step " + std::to_string(at) + ")");
                return;
            }
            // Lengthens the whole chord: "C4+E4+G4 - -" gives three events of 3 steps. Rests and
            // hits reset `open`, so the events from `open` on belong to the latest note token.
            for (size_t i = static_cast<size_t>(open); i < part.events.size(); ++i) part.events[i].lengthSteps++;
        } else if (token == "X" || token == "x" || token == "o") {
            float velocity = token == "X" ? 1.0f : (token == "x" ? 0.7f : 0.4f);
            part.events.push_back({at, 1, false, 0.0f, velocity});
            open = -1;
        } else {
            // Set before the notes are read, so it marks the chord's first note. If none of them
            // is valid it equals the event count, and a following "-" extends nothing and reports
            // nothing more.
            open = static_cast<int>(part.events.size());
            std::istringstream notes(token);
            for (std::string note; std::getline(notes, note, '+');) {
                auto hz = noteFrequency(note);
                if (!hz) {
                    errors.push_back(where + ": '" + note + "' is not a note, hold, rest or hit");
                    continue;
                }
                // 880 Hz gives 12 semitones and 440 Hz gives 0.
                part.events.push_back({at, 1, true, 12.0f * std::log2(*hz / 440.0f), 1.0f});
            }
        }
    }
};

MusicTrack parseTrack(const json& v, const json& instruments, const json& presets, const std::string& where,
                      std::vector<std::string>& errors) {
    MusicTrack track;
    JsonFields f(v, where, errors);
    if (!f.isObject()) return track;
    f.onlyKeys({"bpm", "stepsPerBeat", "beatsPerBar", "peak", "parts", "sections", "song", "about"});
    f.number("bpm", track.bpm, 20.0f, 400.0f);
    f.integer("stepsPerBeat", track.stepsPerBeat, 1, 16);
    int beatsPerBar = 4;
    f.integer("beatsPerBar", beatsPerBar, 1, 16);
    f.number("peak", track.peak, 0.0f, 1.0f);
    const int stepsPerBar = beatsPerBar * track.stepsPerBeat;

    if (!f.has("parts") || !f.at("parts").is_object()) {
        f.error("needs a 'parts' object");
        return track;
    }
    // Holds indices rather than pointers, since `track.parts` may reallocate while it grows.
    std::map<std::string, size_t> partIndex;
    for (const auto& p : f.at("parts").items()) {
        std::string pw = where + " part '" + p.key() + "'";
        MusicPart part;
        part.name = p.key();
        JsonFields pf(p.value(), pw, errors);
        pf.onlyKeys({"instrument", "gain", "gate", "echo", "about"});
        std::string instrument;
        pf.text("instrument", instrument);
        if (instruments.contains(instrument)) {
            part.voice = parseRecipe(instruments[instrument], presets, "instrument '" + instrument + "'", errors);
        } else {
            pf.error("'instrument' names no instrument: \"" + instrument + "\"");
        }
        pf.number("gain", part.gain, 0.0f, 8.0f);
        pf.number("gate", part.gate, 0.05f, 1.0f);
        if (pf.has("echo")) {
            JsonFields e(pf.at("echo"), pw + " echo", errors);
            e.onlyKeys({"delay", "feedback", "mix", "about"});
            e.number("delay", part.echo.delay, 0.0f, 2.0f);
            e.number("feedback", part.echo.feedback, 0.0f, 0.9f);
            e.number("mix", part.echo.mix, 0.0f, 2.0f);
        }
        partIndex[part.name] = track.parts.size();
        track.parts.push_back(std::move(part));
    }

    const json empty = json::object();
    const json& sections = f.has("sections") && f.at("sections").is_object() ? f.at("sections") : empty;
    if (!f.has("song") || !f.at("song").is_array() || f.at("song").empty()) {
        f.error("needs a non-empty 'song' list of section names");
        return track;
    }
    std::vector<PatternReader> readers;
    // Readers keep references into `track.parts`, so no part may be added from here on. They are
    // in the same order as the parts, which lets `partIndex` serve for both.
    for (MusicPart& part : track.parts) readers.push_back({part, where + " part '" + part.name + "'", errors});
    for (const json& name : f.at("song")) {
        if (!name.is_string() || !sections.contains(name.get<std::string>())) {
            f.error("'song' names no section: " + name.dump());
            continue;
        }
        const json& section = sections[name.get<std::string>()];
        JsonFields sf(section, where + " section " + name.dump(), errors);
        int bars = 0;
        sf.integer("bars", bars, 1, 256);
        // With 0 bars the section has 0 steps: its patterns are not read and the song does not get
        // longer.
        if (bars == 0) sf.error("needs 'bars'");
        const int steps = bars * stepsPerBar;
        if (sf.isObject()) {
            for (const auto& item : section.items()) {
                if (item.key() == "bars" || item.key() == "about") continue;
                auto it = partIndex.find(item.key());
                if (it == partIndex.end() || !item.value().is_string()) {
                    sf.error("'" + item.key() + "' is not a part with a pattern string");
                    continue;
                }
                if (steps > 0) readers[it->second].read(item.value().get<std::string>(), track.totalSteps, steps);
            }
        }
        // A note does not hold across a part that is silent in the next section.
        for (auto& r : readers) {
            if (!section.contains(r.part.name)) r.open = -1;
        }
        // Advanced after all parts are read, because until then it is the section's start. At 16
        // steps a bar, sections of 2 and 1 bars start at 0 and 32 and the loop has 48 steps.
        track.totalSteps += steps;
    }
    return track;
}

}  // namespace

MusicSet parseMusic(std::string_view jsonText) {
    MusicSet set;
    // The `false` turns parse exceptions off; broken text gives a discarded value instead.
    json root = json::parse(jsonText, nullptr, false);
    if (root.is_discarded()) {
        set.errors.push_back("music: not valid JSON");
        return set;
    }
    JsonFields top(root, "music file", set.errors);
    if (!top.isObject()) return set;
    top.onlyKeys({"layers", "instruments", "tracks", "about"});
    const json empty = json::object();
    // The presets are passed on without a type check, as the layer parser makes sure they are an
    // object before a lookup.
    const json& presets = top.has("layers") ? top.at("layers") : empty;
    const json& instruments = top.has("instruments") && top.at("instruments").is_object() ? top.at("instruments") : empty;
    if (!top.has("tracks") || !top.at("tracks").is_object()) {
        top.error("needs a 'tracks' object");
        return set;
    }
    for (const auto& t : top.at("tracks").items()) {
        // A track with errors is stored too, so callers have to look at `errors`.
        set.tracks[t.key()] = parseTrack(t.value(), instruments, presets, "track '" + t.key() + "'", set.errors);
    }
    return set;
}

}  // namespace fb
