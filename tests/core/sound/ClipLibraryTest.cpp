// The shipped recipe files: every clip exists and comes out usable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/sound/ClipLibrary.h"
#include "platform/audio/SilentAudioDevice.h"

namespace fb {

namespace {

// Loaded and synthesized on the first call, then shared by the tests below, which read it through
// a const reference and so cannot affect each other.
const ClipLibrary& shipped() {
    static const ClipLibrary library = loadClipLibraryFromFolder(defaultAudioContentFolder());
    return library;
}

bool isMusic(TypeClip id) { return id == TypeClip::musicMenu || id == TypeClip::musicGamePlay; }

// Takes the absolute value, so a negative swing counts as much as a positive one. No samples give
// 0.
float peakOf(const AudioClip& c) {
    float p = 0.0f;
    for (float s : c.samples) p = std::max(p, std::fabs(s));
    return p;
}

// Summed in double because a long track adds up very many small squares, which a float total would
// round away. The empty check avoids dividing by zero.
float rmsOf(const AudioClip& c) {
    double sum = 0.0;
    for (float s : c.samples) sum += static_cast<double>(s) * s;
    return c.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(c.samples.size())));
}

}  // namespace

TEST(ShippedClips, LoadWithoutErrors) {
    const ClipLibrary& lib = shipped();
    // Adds one failure per load error, so a single run lists them all.
    for (const auto& e : lib.errors) ADD_FAILURE() << e;
    EXPECT_EQ(lib.clips.size(), static_cast<size_t>(kTypeClipCount));
}

TEST(ShippedClips, EveryClipIsAudibleUnclippedAndOfSensibleLength) {
    const ClipLibrary& lib = shipped();
    // Walks the ids as numbers, which relies on TypeClip running from 0 to kTypeClipCount - 1
    // without gaps.
    for (int32_t i = 0; i < kTypeClipCount; ++i) {
        auto id = static_cast<TypeClip>(i);
        SCOPED_TRACE(TypeClipName(id));
        auto it = lib.clips.find(id);
        ASSERT_NE(it, lib.clips.end());
        const AudioClip& clip = it->second;
        ASSERT_FALSE(clip.empty());
        EXPECT_EQ(clip.sampleRate, kAudioSampleRate);
        EXPECT_LE(peakOf(clip), 1.0f);
        EXPECT_GE(peakOf(clip), 0.2f);
        // The peak alone would pass a lone spike: one sample of 0.5 among 10000 silent ones peaks
        // at 0.5, but its RMS is only 0.005.
        EXPECT_GE(rmsOf(clip), 0.03f);
        // Music is held to a longer range and skips the edge check, since its ends have to join
        // each other; the seam test below covers that.
        if (isMusic(id)) {
            EXPECT_GE(clip.duration(), 15.0f);
            EXPECT_LE(clip.duration(), 60.0f);
        } else {
            EXPECT_GE(clip.duration(), 0.03f);
            EXPECT_LT(clip.duration(), 3.0f);
            // Edges are faded, so starting or ending a clip never clicks.
            EXPECT_LT(std::fabs(clip.samples.front()), 0.01f);
            EXPECT_LT(std::fabs(clip.samples.back()), 0.01f);
        }
    }
}

TEST(ShippedClips, MusicLoopsWithoutAJumpAtTheSeam) {
    for (TypeClip id : {TypeClip::musicMenu, TypeClip::musicGamePlay}) {
        SCOPED_TRACE(TypeClipName(id));
        const auto& s = shipped().clips.at(id).samples;
        ASSERT_GT(s.size(), 2u);
        // The step from the last sample back to the first is no bigger than
        // the steps the music takes anyway.
        std::vector<float> steps;
        for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
        // Puts the 99.9th percentile step in its place without a full sort: for 10000 steps that
        // is index 9990, with nine places above it. Using the maximum instead would let one odd
        // jump in the music excuse an equally big one at the seam.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
        float typicalLargeStep = steps[steps.size() * 999 / 1000];
        EXPECT_LE(std::fabs(s.front() - s.back()), typicalLargeStep);
    }
}

TEST(ShippedClips, ClipsAreDistinct) {
    // No two effects came out the same (a copy-paste recipe without a change).
    const ClipLibrary& lib = shipped();
    for (auto a = lib.clips.begin(); a != lib.clips.end(); ++a) {
        // Starting after a compares each pair once and no clip with itself.
        for (auto b = std::next(a); b != lib.clips.end(); ++b) {
            EXPECT_NE(a->second.samples, b->second.samples) << TypeClipName(a->first) << " = " << TypeClipName(b->first);
        }
    }
}

TEST(ShippedClips, RegisterOnADeviceUnderTheirIds) {
    SilentAudioDevice device;
    ClipIds ids = addClipsToDevice(device, shipped());
    EXPECT_EQ(device.clipCount(), kTypeClipCount);
    for (int32_t i = 0; i < kTypeClipCount; ++i) {
        auto id = static_cast<TypeClip>(i);
        // The returned ids are indexed by the TypeClip number. ASSERT stops before an invalid id
        // reaches clipDuration.
        ASSERT_TRUE(ids[static_cast<size_t>(i)].valid()) << TypeClipName(id);
        EXPECT_FLOAT_EQ(device.clipDuration(ids[static_cast<size_t>(i)]), shipped().clips.at(id).duration());
    }
}

// The lengths a device is told before (or instead of) synthesis are the synthesized ones.
TEST(ShippedClips, LengthsAreKnownWithoutSynthesis) {
    ClipRecipes recipes = readClipRecipesFromFolder(defaultAudioContentFolder());
    // Reading the recipes alone must report the same problems as the full load; the loop below
    // then checks each predicted sample count exactly.
    EXPECT_EQ(recipes.errors, shipped().errors);
    ASSERT_EQ(recipes.entries.size(), shipped().clips.size());
    for (const ClipRecipes::Entry& e : recipes.entries) {
        EXPECT_EQ(e.sampleCount(), shipped().clips.at(e.id).samples.size()) << TypeClipName(e.id);
    }
}

// ---- problems in the files ------------------------------------------------------

constexpr const char* kOneLayer = R"({"layers": [{"wave": "sine", "freq": 440, "length": 0.1}]})";

// The text ends with the two braces that close the clips object and the root; the unknown-name
// test inserts just before them.
std::string clipsWith(const std::string& entries) { return R"({"clips": {)" + entries + "}}"; }

// Builds a valid clips text in which each included clip, music ids too, has the same short sine
// recipe, so a test's errors come from what it leaves out or adds.
std::string allClipsExcept(TypeClip skipped, bool includeMusic) {
    std::string entries;
    for (int32_t i = 0; i < kTypeClipCount; ++i) {
        auto id = static_cast<TypeClip>(i);
        if (id == skipped || (!includeMusic && isMusic(id))) continue;
        // Tests the text so far, not the index, so skipping the first clip leaves no leading
        // comma.
        if (!entries.empty()) entries += ",";
        entries += std::string("\"") + TypeClipName(id) + "\": " + kOneLayer;
    }
    return clipsWith(entries);
}

TEST(ClipLibraryErrors, ReportsTheMissingClipByName) {
    ClipLibrary lib = loadClipLibrary(allClipsExcept(TypeClip::finalwave, true), R"({"tracks": {}})");
    // Exactly one error: the music clips are already in the clips text, so an empty track list
    // adds none.
    ASSERT_EQ(lib.errors.size(), 1u);
    EXPECT_EQ(lib.errors[0], "no recipe for 'finalwave'");
    EXPECT_EQ(lib.clips.size(), static_cast<size_t>(kTypeClipCount - 1));
}

TEST(ClipLibraryErrors, ReportsAnUnknownName) {
    std::string clips = allClipsExcept(TypeClip::end, true);
    // size() - 2 is just before the closing "}}", so the entry lands inside the clips object. It
    // differs from the real name finalwave only in case, so names must match case too.
    clips.insert(clips.size() - 2, std::string(R"(, "finalWave": )") + kOneLayer);
    ClipLibrary lib = loadClipLibrary(clips, R"({"tracks": {}})");
    // Searches the list instead of expecting one error, as the clip left out is a problem of its
    // own.
    EXPECT_NE(std::find(lib.errors.begin(), lib.errors.end(), "clips: 'finalWave' is not a clip name"),
              lib.errors.end());
}

TEST(ClipLibraryErrors, ReportsAClipDefinedTwice) {
    // A minimal valid track, one instrument and one bar, under a name the clips text already
    // holds, so the clash is what gets reported.
    std::string music = R"({"instruments": {"k": )" + std::string(kOneLayer) +
                        R"(}, "tracks": {"click": {"parts": {"p": {"instrument": "k"}},
                        "sections": {"A": {"bars": 1, "p": "x . . ."}}, "song": ["A"]}}})";
    ClipLibrary lib = loadClipLibrary(allClipsExcept(TypeClip::musicMenu, true), music);
    EXPECT_NE(std::find(lib.errors.begin(), lib.errors.end(), "'click' is defined in both clips and music"),
              lib.errors.end());
}

TEST(ClipLibraryErrors, UnreadableFilesGiveErrorsNotACrash) {
    // Covers text that does not parse, roots and a clips value of the wrong type, and bytes that
    // are not UTF-8, each given as both files.
    for (const char* text : {"", "{", "null", "[1, 2]", R"({"clips": 3})", "\xff\xfe"}) {
        SCOPED_TRACE(text);
        ClipLibrary lib = loadClipLibrary(text, text);
        EXPECT_FALSE(lib.ok());
        EXPECT_TRUE(lib.clips.empty());
    }
    ClipLibrary lib = loadClipLibraryFromFolder("/nonexistent/audio");
    // ASSERT guards the errors[0] below, which also fixes that clips.json is the first file
    // reported.
    ASSERT_FALSE(lib.errors.empty());
    EXPECT_EQ(lib.errors[0], "cannot read /nonexistent/audio/clips.json");
}

}  // namespace fb
