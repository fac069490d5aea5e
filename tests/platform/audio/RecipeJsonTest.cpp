/*
 * Checks the reading of note names and of the JSON text that describes synthesized clips. A recipe
 * is built up from layers, which can start from a shared preset, and a whole clip can start from
 * another clip. The parser gathers its complaints in the returned set, next to the recipes. The
 * tests therefore ask for an empty list before they look up a recipe, or search the list for one
 * expected message.
 */
#include <gtest/gtest.h>

#include "platform/audio/Notes.h"
#include "platform/audio/RecipeJson.h"

namespace fb {

// Each semitone multiplies the frequency by the twelfth root of 2. C4 is nine semitones below A4,
// so 440 * 2^(-9/12) gives 261.626 Hz.
TEST(Notes, EqualTemperamentFromA4) {
    struct Case {
        const char* name;
        float hz;
    } cases[] = {{"A4", 440.0f}, {"A3", 220.0f}, {"C4", 261.626f}, {"C#5", 554.365f},
                 {"Eb3", 155.563f}, {"B0", 30.868f}, {"G9", 12543.85f}};
    for (const auto& c : cases) {
        auto hz = noteFrequency(c.name);
        ASSERT_TRUE(hz) << c.name;
        // The tolerance grows with the note, 0.01 % of its frequency, because a fixed one would be
        // too loose for B0 or too tight for G9.
        EXPECT_NEAR(*hz, c.hz, c.hz * 1e-4f) << c.name;
    }
    // A name is one capital letter from A to G, at most one accidental and a single octave digit,
    // in that order. Each entry breaks one of these rules, and the result is then empty rather
    // than a default pitch.
    for (const char* bad : {"", "A", "H4", "a4", "A#", "C##4", "C10", "4A"}) {
        EXPECT_FALSE(noteFrequency(bad)) << bad;
    }
}

TEST(RecipeJson, ReadsEveryField) {
    // The layer takes over the preset's keys and then applies its own: freq changes from 100 to
    // A4, while wave, duty and gain stay. The "about" key is accepted as a remark and must not
    // raise an unknown key error.
    RecipeSet set = parseClipRecipes(R"({
      "layers": {"base": {"wave": "square", "freq": 100, "duty": 0.25, "gain": 0.5}},
      "clips": {"dash": {"peak": 0.7, "seed": 9, "echo": {"delay": 0.1, "feedback": 0.4, "mix": 0.3},
        "layers": [{"use": "base", "freq": "A4", "to": "A5", "glide": 0.05, "vibrato": {"rate": 6, "depth": 0.5},
                    "fm": {"ratio": 2, "index": 1.5}, "delay": 0.01, "length": 0.2, "env": [0.01, 0.02, 0.5, 0.03],
                    "filter": {"type": "bandpass", "cutoff": 500, "to": 2000, "q": 3}, "drive": 0.2,
                    "repeat": 3, "every": 0.05, "repeatGain": 0.8, "repeatTranspose": 2, "about": "note"}]}}})");
    // The streamed text is evaluated only when the check fails, so errors[0] is not touched while
    // the list is empty.
    ASSERT_TRUE(set.errors.empty()) << set.errors[0];
    const ClipRecipe& r = set.recipes.at("dash");
    EXPECT_FLOAT_EQ(r.peak, 0.7f);
    EXPECT_EQ(r.seed, 9u);
    EXPECT_FLOAT_EQ(r.echo.feedback, 0.4f);
    ASSERT_EQ(r.layers.size(), 1u);
    const Layer& l = r.layers[0];
    EXPECT_EQ(l.wave, Waveform::square);  // from the preset
    EXPECT_FLOAT_EQ(l.duty, 0.25f);
    EXPECT_FLOAT_EQ(l.gain, 0.5f);
    EXPECT_FLOAT_EQ(l.freq, 440.0f);      // overridden
    // The end pitch may be a note name as well; A5 is one octave above A4, so 880 Hz.
    EXPECT_FLOAT_EQ(l.freqEnd, 880.0f);
    EXPECT_FLOAT_EQ(l.vibrato.depth, 0.5f);
    EXPECT_FLOAT_EQ(l.fm.ratio, 2.0f);
    EXPECT_FLOAT_EQ(l.env.sustain, 0.5f);
    EXPECT_EQ(l.filter.type, FilterType::bandpass);
    // "to" depends on where it stands: in the layer it is the final pitch, inside the filter the
    // final cutoff.
    EXPECT_FLOAT_EQ(l.filter.cutoffEnd, 2000.0f);
    EXPECT_EQ(l.repeat, 3);
    EXPECT_FLOAT_EQ(l.repeatTranspose, 2.0f);
}

TEST(RecipeJson, LikeMergesAndAddsTransposeAndStretch) {
    RecipeSet set = parseClipRecipes(R"({"clips": {
      "a": {"transpose": 12, "layers": [{"freq": 220, "length": 0.2, "env": [0.01, 0.1, 0, 0.1]}]},
      "b": {"like": "a", "transpose": 12, "stretch": 2, "peak": 0.5},
      "c": {"like": "b", "stretch": 1.5}}})");
    ASSERT_TRUE(set.errors.empty()) << set.errors[0];
    // Twelve semitones double the written 220 Hz.
    EXPECT_FLOAT_EQ(set.recipes.at("a").layers[0].freq, 440.0f);
    const ClipRecipe& b = set.recipes.at("b");
    // The transposes along the chain add up: 12 + 12 = 24 semitones, two octaves above 220 Hz.
    EXPECT_NEAR(b.layers[0].freq, 880.0f, 0.01f);
    EXPECT_FLOAT_EQ(b.layers[0].length, 0.4f);
    EXPECT_FLOAT_EQ(b.peak, 0.5f);
    // Stretch factors multiply: 2 * 1.5 = 3, and 0.2 s * 3 = 0.6 s. Adding them would give 0.7 s.
    EXPECT_NEAR(set.recipes.at("c").layers[0].length, 0.6f, 1e-5f);
    // The clip sets no peak of its own, so it takes the one from the clip it is like.
    EXPECT_FLOAT_EQ(set.recipes.at("c").peak, 0.5f);
}

// Each message names the clip, the layer index and the key, so that someone editing the JSON can
// find the spot. A misspelled key is an error rather than being ignored, and the third "env" entry
// is checked as a level from 0 to 1, not as a time. Two clips that are like each other would never
// end, so the chain is given up after 8 links.
TEST(RecipeJson, BadRecipesGiveReadableErrors) {
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {"not json", "clips: not valid JSON"},
        {"[]", "clips file: expected an object"},
        {R"({"clips": []})", "clips file: needs a 'clips' object"},
        {R"({"clips": {"x": {"layers": []}}})", "clip 'x': needs a non-empty 'layers' list"},
        {R"({"clips": {"x": {"layers": [{"wave": "sqare"}]}}})",
         "clip 'x' layer 0: unknown wave 'sqare' (sine, square, saw, triangle, noise)"},
        {R"({"clips": {"x": {"layers": [{"lenght": 1}]}}})", "clip 'x' layer 0: unknown key 'lenght'"},
        {R"({"clips": {"x": {"layers": [{"env": [0.1, 0.2]}]}}})",
         "clip 'x' layer 0: 'env' must be [attack, decay, sustain, release]"},
        {R"({"clips": {"x": {"layers": [{"env": [0.1, 0.2, 2, 0.1]}]}}})",
         "clip 'x' layer 0: 'env' entry 2 = 2 is not a valid level 0..1"},
        {R"({"clips": {"x": {"layers": [{"length": -1}]}}})", "clip 'x' layer 0: 'length' = -1 is outside 0..60"},
        {R"({"clips": {"x": {"layers": [{"gain": "loud"}]}}})", "clip 'x' layer 0: 'gain' must be a number"},
        {R"({"clips": {"x": {"layers": [{"freq": "H4"}]}}})",
         "clip 'x' layer 0: 'freq' = \"H4\" is not a note like \"A4\" or \"C#5\""},
        {R"({"clips": {"x": {"layers": [{"repeat": 1.5}]}}})", "clip 'x' layer 0: 'repeat' must be a whole number"},
        {R"({"clips": {"x": {"layers": [{"filter": {"type": "notch"}}]}}})",
         "clip 'x' layer 0 filter: unknown filter type 'notch' (lowpass, highpass, bandpass)"},
        {R"({"clips": {"x": {"layers": [{"use": "nope"}]}}})", "clip 'x' layer 0: 'use' names no layer preset: \"nope\""},
        {R"({"clips": {"x": {"like": "y"}}})", "clip 'x': 'like' names no clip: \"y\""},
        {R"({"clips": {"x": {"like": "y"}, "y": {"like": "x"}}})", "clip 'x': 'like' chain is longer than 8 (a loop?)"},
        {R"({"clips": {"x": {"layers": [{}], "echo": {"feedback": 1.5}}}})",
         "clip 'x' echo: 'feedback' = 1.5 is outside 0..0.9"},
    };
    for (const auto& c : cases) {
        RecipeSet set = parseClipRecipes(c.json);
        // On a mismatch the output shows the JSON and the first error found, which is usually
        // enough to see what changed in the wording.
        EXPECT_NE(std::find(set.errors.begin(), set.errors.end(), c.error), set.errors.end())
            << c.json << "\n first error: " << (set.errors.empty() ? "(none)" : set.errors[0]);
    }
}

}  // namespace fb
