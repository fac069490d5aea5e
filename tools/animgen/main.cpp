// fiveblades-animgen: expands rig sources (content/skeletons/src/*.rig.json) into the
// skeleton JSON the game loads (content/skeletons/*.json).
//
//   fiveblades-animgen [--check] <source.rig.json | source dir> <output.json | output dir>
//
// With directories every *.rig.json in the source dir becomes <output dir>/<name>.json.
// --check writes nothing and fails when an output is missing or differs (stale).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "JsonWriter.h"
#include "Rig.h"
#include "platform/skeleton/SkeletonLoader.h"

namespace fs = std::filesystem;
using namespace fb::animgen;

namespace {

bool readFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// Expands one source; the result is checked by the runtime loader before it is written.
bool build(const fs::path& source, const fs::path& output, bool check) {
    std::string text;
    if (!readFile(source, text)) {
        std::cerr << source.string() << ": cannot read\n";
        return false;
    }
    json src = json::parse(text, nullptr, false, true);  // comments allowed in sources
    if (src.is_discarded()) {
        std::cerr << source.string() << ": not valid JSON\n";
        return false;
    }
    std::string result;
    try {
        result = writeJson(expand(src));
    } catch (const RigError& e) {
        std::cerr << source.string() << ": " << e.what() << "\n";
        return false;
    } catch (const json::exception& e) {
        std::cerr << source.string() << ": " << e.what() << "\n";
        return false;
    }
    fb::SkeletonLoadResult loaded = fb::loadSkeletonJson(result, output.string());
    if (!loaded) {
        std::cerr << "expanded skeleton does not load: " << loaded.error << "\n";
        return false;
    }
    if (check) {
        std::string current;
        if (!readFile(output, current) || current != result) {
            std::cerr << output.string() << ": out of date with " << source.string() << "\n";
            return false;
        }
        return true;
    }
    std::ofstream out(output, std::ios::binary);
    out << result;
    if (!out) {
        std::cerr << output.string() << ": cannot write\n";
        return false;
    }
    std::cout << source.string() << " -> " << output.string() << "\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool check = !args.empty() && args[0] == "--check";
    if (check) args.erase(args.begin());
    if (args.size() != 2) {
        std::cerr << "usage: fiveblades-animgen [--check] <source.rig.json | dir> <output.json | dir>\n";
        return 2;
    }
    fs::path source = args[0], output = args[1];
    if (!fs::is_directory(source)) return build(source, output, check) ? 0 : 1;

    std::vector<fs::path> sources;
    for (const auto& e : fs::directory_iterator(source)) {
        std::string name = e.path().filename().string();
        if (name.size() > 9 && name.ends_with(".rig.json")) sources.push_back(e.path());
    }
    std::sort(sources.begin(), sources.end());
    bool ok = true;
    for (const fs::path& s : sources) {
        std::string name = s.filename().string();
        name = name.substr(0, name.size() - 9);
        ok = build(s, output / (name + ".json"), check) && ok;
    }
    return ok ? 0 : 1;
}
