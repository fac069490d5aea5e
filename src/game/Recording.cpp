/*
 * Turns a session's header and data folder into recording text, and turns such text back into a
 * checked Recording. On the way out, takeSnapshot reads the folder, and formatRecordingHeader and
 * formatRecordingEnd produce the lines around the events. On the way in, parse takes the header
 * lines in that same order, rebuilds the snapshot, compares its hash and then cuts out the body;
 * restoreSnapshot can write the files back. Writer and reader share the magic line, the field
 * order and the hash, so a change to one side needs the same change in the other.
 */
#include "game/Recording.h"

#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/save/Base64.h"

namespace fb {

namespace fs = std::filesystem;

namespace {
// parse compares the whole first line with this text, so changing it makes existing recordings
// unreadable.
constexpr const char* kMagic = "# fiveblades recording 1";

std::string readFile(const fs::path& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The text after "# WORD " of a header line, or nullopt when the line is not that one.
std::optional<std::string_view> field(std::string_view line, std::string_view word) {
    // The trailing space is part of the match, so "# endless 3" is not taken for an "end" line.
    // The result points into the caller's line and must not outlive it.
    std::string prefix = "# " + std::string(word) + " ";
    if (line.substr(0, prefix.size()) != prefix) return std::nullopt;
    return line.substr(prefix.size());
}

// Accepts only text that is a number from start to end: "42" passes, while "42x", " 42" and an
// empty text fail.
template <class T>
bool number(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

// Keeps a name from a recording inside the folder it is joined to. Both kinds of slash are refused
// whatever the platform, and so is NUL, which ends a name in snapshotHash.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

std::optional<DataSnapshot> takeSnapshot(const fs::path& folder, std::string& error, size_t maxBytes) {
    DataSnapshot snap;
    std::error_code ec;
    if (!fs::exists(folder, ec)) return snap;  // a first start: nothing yet
    size_t total = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::string name = entry.path().filename().string();
        if (name.ends_with(".tmp")) continue;  // a save in flight is not data
        bool ok = false;
        std::string bytes = readFile(entry.path(), ok);
        if (!ok) {
            error = "cannot read " + entry.path().string();
            return std::nullopt;
        }
        total += bytes.size();
        // A folder of exactly maxBytes still passes. The shift by 20 turns bytes into MiB for the
        // message: 32u << 20 reads as 32.
        if (total > maxBytes) {
            error = "the data folder holds more than " + std::to_string(maxBytes >> 20) + " MiB";
            return std::nullopt;
        }
        snap.files.push_back({name, std::move(bytes)});
    }
    // A folder that cannot be opened gives a loop with no rounds, so the error is picked up here
    // instead of passing for an empty snapshot.
    if (ec) {
        error = "cannot list " + folder.string() + ": " + ec.message();
        return std::nullopt;
    }
    // Directory order is unspecified and the hash depends on order, so sorting lets equal folders
    // give equal hashes.
    std::sort(snap.files.begin(), snap.files.end(), [](auto& a, auto& b) { return a.name < b.name; });
    return snap;
}

bool restoreSnapshot(const DataSnapshot& snapshot, const fs::path& folder, std::string& error) {
    std::error_code ec;
    // Files left from before would mix with the snapshot, and the replay would start from
    // different data than the session did.
    if (fs::exists(folder, ec) && !fs::is_empty(folder, ec)) {
        error = folder.string() + " is not empty; a replay only restores into a fresh folder";
        return false;
    }
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot make " + folder.string() + ": " + ec.message();
        return false;
    }
    for (const SnapshotFile& f : snapshot.files) {
        // Checked here as well as in parse, since a snapshot can also be built by other code.
        if (!isPlainFileName(f.name)) {
            error = "the snapshot names a file outside its folder: " + f.name;
            return false;
        }
        std::ofstream out(folder / f.name, std::ios::binary);
        out.write(f.bytes.data(), std::streamsize(f.bytes.size()));
        if (!out) {
            error = "cannot write " + (folder / f.name).string();
            return false;
        }
    }
    return true;
}

std::string snapshotHash(const DataSnapshot& snapshot) {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
    for (const SnapshotFile& f : snapshot.files) {
        std::string size = std::to_string(f.bytes.size());
        // The NUL after the name and after the size keeps the boundaries distinct: file "a"
        // holding "xy" is fed as a, NUL, 2, NUL, x, y. Without them, different splits of the same
        // characters could hash alike.
        EVP_DigestUpdate(ctx, f.name.data(), f.name.size() + 1);  // with its NUL
        EVP_DigestUpdate(ctx, size.data(), size.size() + 1);
        EVP_DigestUpdate(ctx, f.bytes.data(), f.bytes.size());
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(ctx, digest, &length);
    EVP_MD_CTX_free(ctx);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned i = 0; i < length; ++i) {
        // High half first: byte 0xAF gives "a" and then "f", so the 32 bytes of SHA-256 become 64
        // characters.
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

std::string formatRecordingHeader(const RecordingHeader& h) {
    std::string out = std::string(kMagic) + "\n";
    out += "# version " + h.version + "\n";
    out += "# seed " + std::to_string(h.seed) + "\n";
    out += "# clock " + std::to_string(h.clockStart) + "\n";
    // Dumped as JSON, which escapes line breaks and quotes, so options with spaces or newlines
    // still fit on one header line.
    out += "# args " + nlohmann::json(h.args).dump() + "\n";
    out += "# data " + std::to_string(h.data.files.size()) + " " + snapshotHash(h.data) + "\n";
    for (const SnapshotFile& f : h.data.files) out += "# file " + f.name + " " + encodeBase64(f.bytes) + "\n";
    return out;
}

// exitLine must not contain a line break: parse expects the end line to be the last one with text.
std::string formatRecordingEnd(long frames, const std::string& exitLine) {
    return "# end " + std::to_string(frames) + " " + exitLine + "\n";
}

std::optional<Recording> Recording::load(const fs::path& file, std::string& error) {
    bool ok = false;
    std::string text = readFile(file, ok);
    if (!ok) {
        error = "cannot read the recording " + file.string();
        return std::nullopt;
    }
    return parse(text, error);
}

std::optional<Recording> Recording::parse(const std::string& text, std::string& error) {
    std::vector<std::string_view> lines;
    // Splits into views of text without copying. A final newline adds no empty line, and a
    // carriage return before the newline is dropped, so files with Windows line endings parse too.
    for (size_t pos = 0; pos < text.size();) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        pos = end + 1;
    }
    Recording r;
    size_t i = 0;
    auto bad = [&](const std::string& what) {
        error = "not a recording this game can replay: " + what;
        return std::nullopt;
    };
    if (lines.empty() || lines[0] != kMagic) return bad("its first line is not \"" + std::string(kMagic) + "\"");
    ++i;
    // Moves past a line only when it carries the expected word, so the fields must come in the
    // order they are written.
    auto next = [&](const char* word) -> std::optional<std::string_view> {
        if (i >= lines.size()) return std::nullopt;
        auto v = field(lines[i], word);
        if (v) ++i;
        return v;
    };
    auto version = next("version");
    auto seed = next("seed");
    auto clock = next("clock");
    auto args = next("args");
    auto data = next("data");
    if (!version || !seed || !clock || !args || !data) return bad("its header is incomplete (line " + std::to_string(i + 1) + ")");
    r.header.version = std::string(*version);
    if (!number(*seed, r.header.seed)) return bad("its seed is not a number");
    if (!number(*clock, r.header.clockStart)) return bad("its clock is not a number");
    // With exceptions turned off, malformed JSON yields a discarded value, which is not an array
    // and so fails the next check.
    auto argsJson = nlohmann::json::parse(*args, nullptr, false);
    if (!argsJson.is_array()) return bad("its options are not a list");
    for (auto& a : argsJson) {
        if (!a.is_string()) return bad("its options are not a list of words");
        r.header.args.push_back(a.get<std::string>());
    }
    size_t space = data->find(' ');
    size_t count = 0;
    if (space == std::string_view::npos || !number(data->substr(0, space), count))
        return bad("its data line is not \"COUNT HASH\"");
    std::string hash(data->substr(space + 1));
    for (size_t f = 0; f < count; ++f) {
        auto line = next("file");
        if (!line) return bad("its data snapshot is cut short");
        size_t sp = line->find(' ');
        std::string name(line->substr(0, sp));
        if (!isPlainFileName(name)) return bad("its data snapshot names a file outside its folder");
        std::string decodeError;
        // An empty file is written as its name and a space, which leaves empty text here; a line
        // that lost that space is read the same way.
        auto bytes = decodeBase64(sp == std::string_view::npos ? std::string_view{} : line->substr(sp + 1), &decodeError);
        if (!bytes) return bad("the data snapshot's " + name + " does not parse (" + decodeError + ")");
        r.header.data.files.push_back({name, std::move(*bytes)});
    }
    // Computed over the decoded files in the order of their lines, so a changed byte, name, size
    // or order is refused.
    if (snapshotHash(r.header.data) != hash) return bad("its data snapshot does not match its hash");

    // The body runs to the end line, which must be the last line with text.
    size_t last = lines.size();
    while (last > i && lines[last - 1].empty()) --last;
    // last is one past the last line with text; equal to i, nothing follows the header.
    if (last == i) return bad("it was cut short (no end line)");
    auto end = field(lines[last - 1], "end");
    if (!end) return bad("it was cut short (no end line)");
    size_t sp = end->find(' ');
    if (sp == std::string_view::npos || !number(end->substr(0, sp), r.frames) || r.frames < 0)
        return bad("its end line is not \"FRAMES EXITLINE\"");
    r.exitLine = std::string(end->substr(sp + 1));
    for (size_t l = i; l + 1 < last; ++l) {
        r.body.append(lines[l]);
        r.body += '\n';
    }
    return r;
}

}  // namespace fb
