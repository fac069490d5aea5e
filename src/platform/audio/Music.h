// A tiny step sequencer for the looping music tracks.
//
// A music file: {"layers": {name: layer}, "instruments": {name: recipe},
//                "tracks": {clipName: track}}
// A track:      {"bpm", "stepsPerBeat": 4, "beatsPerBar": 4, "peak": 0.8,
//                "parts": {part: {"instrument", "gain", "gate", "echo"}},
//                "sections": {name: {"bars": n, part: pattern, ...}},
//                "song": [section names in playing order]}
// A pattern is a list of steps separated by spaces ("|" is ignored, for reading):
//   "C4" or "C4+E4+G4"  a note or chord (instruments are written at A4 and transposed;
//                       their filters stay where written)
//   "-"                 holds the previous note one more step
//   "."                 rest
//   "X" "x" "o"         an unpitched hit (accent, normal, ghost), e.g. for drums
// A pattern shorter than its section repeats to fill it.
// The loop is exact: notes still ringing at the end wrap round to the start.
#pragma once
#include <atomic>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipRecipe.h"

namespace fb {

struct MusicEvent {
    int step = 0;             // first step of the note in the whole song
    int lengthSteps = 1;      // steps the note is held
    bool pitched = true;      // false: the instrument sounds as written
    float semitones = 0.0f;   // pitch above A4 (pitched only)
    float velocity = 1.0f;    // gain of this hit
};

struct MusicPart {
    std::string name;
    ClipRecipe voice;         // the instrument
    float gain = 1.0f;
    float gate = 0.85f;       // share of a held note's steps before its release
    Echo echo;                // on this part only
    std::vector<MusicEvent> events;
};

struct MusicTrack {
    float bpm = 120.0f;
    int stepsPerBeat = 4;
    int totalSteps = 0;       // length of the loop
    float peak = 0.8f;        // the loop is scaled so its loudest sample is this
    std::vector<MusicPart> parts;

    float stepSeconds() const { return 60.0f / bpm / static_cast<float>(stepsPerBeat); }
};

// The whole loop; its length is exactly `totalSteps` steps. Gives up with an empty clip
// as soon as `*cancel` is set (a worker asked to stop).
AudioClip renderMusic(const MusicTrack& track, const std::atomic<bool>* cancel = nullptr);
// How many samples `renderMusic(track)` makes, without making them.
size_t musicLength(const MusicTrack& track);

struct MusicSet {
    std::map<std::string, MusicTrack> tracks;
    std::vector<std::string> errors;  // empty when everything was read
};

MusicSet parseMusic(std::string_view jsonText);

}  // namespace fb
