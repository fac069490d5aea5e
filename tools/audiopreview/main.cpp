// fiveblades-audio: synthesizes the game's clips from content/audio/ and writes
// them as WAV files to listen to, with numbers that describe each one.
//
//   fiveblades-audio [--content DIR] [--out DIR] [--stats] [clip names...]
//
// Without names every clip is written. --stats prints the numbers only.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "ClipStats.h"
#include "core/sound/ClipLibrary.h"
#include "WavFile.h"

// Loads the whole library first, then measures, prints and optionally writes one clip at a time.
// Returns 2 for bad usage, 1 for a failed write or a library that is not ok, and 0 otherwise.
int main(int argc, char** argv) {
    std::filesystem::path content = fb::defaultAudioContentFolder();
    std::filesystem::path out = "audio-preview";
    bool statsOnly = false;
    std::set<std::string> wanted;
    for (int i = 1; i < argc; ++i) {
        // An option that needs a value but comes last fails this test, falls through to the dash
        // check and prints the usage.
        if (!std::strcmp(argv[i], "--content") && i + 1 < argc) content = argv[++i];
        else if (!std::strcmp(argv[i], "--out") && i + 1 < argc) out = argv[++i];
        else if (!std::strcmp(argv[i], "--stats")) statsOnly = true;
        else if (argv[i][0] == '-') {
            std::fprintf(stderr, "usage: %s [--content DIR] [--out DIR] [--stats] [clip names...]\n", argv[0]);
            return 2;
        } else wanted.insert(argv[i]);
    }

    auto started = std::chrono::steady_clock::now();
    fb::ClipLibrary library = fb::loadClipLibraryFromFolder(content);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // Load errors do not stop the run: the clips that did load are still listed, and the exit code
    // reports the trouble at the end.
    for (const auto& e : library.errors) std::fprintf(stderr, "error: %s\n", e.c_str());
    // The count and time cover the whole library, even when names on the command line narrow the
    // table.
    std::printf("synthesized %zu clips in %.0f ms\n", library.clips.size(), ms);

    // Opening an output file does not create its folder, so this must come before the first write;
    // an existing folder is fine.
    if (!statsOnly) std::filesystem::create_directories(out);
    std::printf("%-20s %6s %5s %5s %6s %6s %7s %7s %6s %6s\n", "clip", "dur", "peak", "rms", "loudA", "peakAt",
                "bright", "domHz", "edge", "step");
    int written = 0;
    for (const auto& [id, clip] : library.clips) {
        std::string name = fb::TypeClipName(id);
        // The same name serves as the filter, the table's label and the file name, so names can be
        // copied from the table to the command line.
        if (!wanted.empty() && !wanted.count(name)) continue;
        fb::ClipStats st = fb::measureClip(clip);
        std::printf("%-20s %6.3f %5.2f %5.3f %6.1f %6.3f %7.0f %7.0f %6.3f %6.3f\n", name.c_str(), st.duration, st.peak,
                    st.rms, st.loudness, st.peakTime, st.centroid, st.dominant, st.edgeJump, st.maxStep);
        if (!statsOnly) {
            // The first failed write ends the run, leaving the files already written in place.
            if (!fb::writeWav(out / (name + ".wav"), clip)) {
                std::fprintf(stderr, "cannot write %s\n", (out / (name + ".wav")).c_str());
                return 1;
            }
            ++written;
        }
    }
    if (!statsOnly) std::printf("wrote %d files to %s\n", written, out.c_str());
    return library.ok() ? 0 : 1;
}
