/*
 * Checks the path from a track's JSON text to a finished loop of samples. Parsing turns pattern
 * text into events that are placed by step and pitched in semitones relative to the instrument's
 * own note; rendering then mixes them into a clip. Problems are collected as messages in the
 * parsed set, so the tests look at that list before they use a track.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/Music.h"

namespace fb {

namespace {

// A track with one part "p" on a plain sine instrument and one 1-bar section.
std::string trackWith(const std::string& pattern, const std::string& extra = "") {
    // Four steps per beat and four beats per bar make 16 steps, which last 2 s at 120 bpm. The
    // extra text goes in as raw JSON and must bring its own trailing comma. It comes after the
    // built-in "bpm", so a second "bpm" in it relies on the later key winning.
    return R"({"instruments": {"tone": {"layers": [{"wave": "sine", "freq": "A4", "length": 0.1,
              "env": [0.002, 0.0, 1.0, 0.3]}]}},
              "tracks": {"t": {"bpm": 120, "stepsPerBeat": 4, "beatsPerBar": 4,
              "parts": {"p": {"instrument": "tone", "gate": 1.0}}, )" +
           extra + R"("sections": {"A": {"bars": 1, "p": ")" + pattern + R"("}}, "song": ["A"]}}})";
}

}  // namespace

TEST(Music, PatternsBecomeNotesHoldsAndHits) {
    // Every token takes one step, while the bar line takes none. A4 with two holds covers steps 0
    // to 2, the chord starts at 4, the hits fall on 6, 8 and 10, and A3 on 12. The chord gives two
    // events, which makes seven in all.
    MusicSet set = parseMusic(trackWith("A4 - - . C5+E5 - x . | o . X . A3 . . ."));
    ASSERT_TRUE(set.errors.empty()) << set.errors[0];
    const MusicTrack& t = set.tracks.at("t");
    EXPECT_EQ(t.totalSteps, 16);
    const auto& e = t.parts.at(0).events;
    ASSERT_EQ(e.size(), 7u);
    EXPECT_EQ(e[0].step, 0);
    EXPECT_EQ(e[0].lengthSteps, 3);
    EXPECT_NEAR(e[0].semitones, 0.0f, 1e-4f);
    EXPECT_EQ(e[1].step, 4);  // both chord notes are held two steps
    EXPECT_EQ(e[2].step, 4);
    EXPECT_EQ(e[2].lengthSteps, 2);
    // E5 lies seven semitones above the instrument's A4; A3 below is an octave lower, so -12.
    EXPECT_NEAR(e[2].semitones, 7.0f, 1e-4f);
    EXPECT_FALSE(e[3].pitched);
    // The three hit signs differ in strength: x is 0.7, o is 0.4 and X is 1.0.
    EXPECT_FLOAT_EQ(e[3].velocity, 0.7f);
    EXPECT_FLOAT_EQ(e[4].velocity, 0.4f);
    EXPECT_FLOAT_EQ(e[5].velocity, 1.0f);
    EXPECT_NEAR(e[6].semitones, -12.0f, 1e-4f);
}

TEST(Music, ShortPatternsRepeatToFillTheSection) {
    MusicSet set = parseMusic(trackWith("x . . ."));
    ASSERT_TRUE(set.errors.empty()) << set.errors[0];
    const auto& e = set.tracks.at("t").parts.at(0).events;
    // Four steps go into 16 four times, so the hit lands on steps 0, 4, 8 and 12.
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[3].step, 12);
}

TEST(Music, LoopLengthIsExactAndTailsWrapToTheStart) {
    // One note on the very last step: its release must ring on at the loop's start.
    MusicSet set = parseMusic(trackWith(". . . . . . . . . . . . . . . A4"));
    ASSERT_TRUE(set.errors.empty()) << set.errors[0];
    AudioClip c = renderMusic(set.tracks.at("t"));
    EXPECT_EQ(c.samples.size(), static_cast<size_t>(2.0 * kAudioSampleRate));  // one bar at 120 bpm
    float startEnergy = 0.0f;
    // The note starts at step 15, which is 1.875 s, and its 0.3 s release cannot fit into the
    // 0.125 s that remain. Steps 0 to 14 are rests, so any sound in the first samples must be the
    // wrapped tail.
    for (size_t i = 0; i < 2000; ++i) startEnergy = std::max(startEnergy, std::fabs(c.samples[i]));
    EXPECT_GT(startEnergy, 0.1f);
    // A large jump between the last and the first sample would be heard as a click on each pass.
    EXPECT_LT(std::fabs(c.samples.front() - c.samples.back()), 0.1f);
}

TEST(Music, BadTracksGiveReadableErrors) {
    struct Case {
        std::string json;
        std::string error;
    } cases[] = {
        {"{", "music: not valid JSON"},
        {R"({"tracks": 1})", "music file: needs a 'tracks' object"},
        {trackWith("x x x"), "track 't' part 'p': 3 steps do not evenly fill the section's 16"},
        {trackWith("- . . ."), "track 't' part 'p': '-' holds nothing (step 0)"},
        {trackWith("A4 Q4 . ."), "track 't' part 'p': 'Q4' is not a note, hold, rest or hit"},
        {R"({"tracks": {"t": {"parts": {"p": {"instrument": "drum"}}, "sections": {}, "song": ["A"]}}})",
         "track 't' part 'p': 'instrument' names no instrument: \"drum\""},
        {R"({"tracks": {"t": {"parts": {}, "sections": {}, "song": ["A"]}}})", "track 't': 'song' names no section: \"A\""},
        {R"({"tracks": {"t": {"parts": {}, "sections": {}, "song": []}}})",
         "track 't': needs a non-empty 'song' list of section names"},
        {trackWith(". . . .", R"("bpm": 1000, )"), "track 't': 'bpm' = 1000 is outside 20..400"},
    };
    for (const auto& c : cases) {
        MusicSet set = parseMusic(c.json);
        // The message must match exactly but may stand anywhere in the list, so a track may report
        // further errors too.
        EXPECT_NE(std::find(set.errors.begin(), set.errors.end(), c.error), set.errors.end())
            << c.json << "\n first error: " << (set.errors.empty() ? "(none)" : set.errors[0]);
    }
}

}  // namespace fb
