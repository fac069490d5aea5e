// A recorded session: everything a replay needs to play it again frame for frame.
//
// The file is an input script (frame moments, see docs/ui-and-input.md) framed by comment
// lines the script reader skips:
//
//   # fiveblades recording 1
//   # version fiveblades 0.1.0
//   # seed 42
//   # clock 1767225600                 wall-clock seconds at the first frame
//   # args ["--start-level","0:0"]     the options that shape the simulation
//   # data 3 <sha256>                  the data folder as it was at start: file count, hash
//   # file prefs.json <base64>         ... one line per file
//   0 key down D
//   ...
//   # end 3600 {"frames":3600,...}     the last frame and the exit line printed at the end
//
// A file without its end line was cut short; it is refused, as is one whose snapshot does
// not match its hash or names a file outside the folder.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fb {

// One file of the data folder.
struct SnapshotFile {
    std::string name;   // a plain file name: no folders, never "." or ".."
    std::string bytes;
};

struct DataSnapshot {
    std::vector<SnapshotFile> files;  // sorted by name
};

// The regular files directly inside `folder` (sub-folders such as the bug reports are left
// out). Fails with `error` when the folder cannot be read or holds more than `maxBytes`.
std::optional<DataSnapshot> takeSnapshot(const std::filesystem::path& folder, std::string& error,
                                         size_t maxBytes = 32u << 20);
// Writes every file into `folder`, which must be empty or absent.
bool restoreSnapshot(const DataSnapshot& snapshot, const std::filesystem::path& folder, std::string& error);
// Hex SHA-256 over the names and bytes, in order.
std::string snapshotHash(const DataSnapshot& snapshot);
bool isPlainFileName(const std::string& name);

struct RecordingHeader {
    std::string version;            // the game's version text
    uint64_t seed = 0;
    int64_t clockStart = 0;         // epoch seconds at the first frame
    std::vector<std::string> args;  // options that shape the simulation, as typed
    DataSnapshot data;
};

// The header's text, up to the first event.
std::string formatRecordingHeader(const RecordingHeader& header);
// The closing line: "# end FRAMES EXITLINE\n".
std::string formatRecordingEnd(long frames, const std::string& exitLine);

struct Recording {
    RecordingHeader header;
    std::string body;      // the events, an input script
    long frames = 0;       // frames the session ran
    std::string exitLine;  // what it printed at its end

    // Reads and checks a whole file: a clear one-line error when it cannot be replayed.
    static std::optional<Recording> load(const std::filesystem::path& file, std::string& error);
    static std::optional<Recording> parse(const std::string& text, std::string& error);
};

}  // namespace fb
