/*
 * Walks a source tree and gathers breaches of the layer order in one vector. checkTree sorts the
 * files, drops those outside the map, and hands sources to checkSource and CMakeLists.txt files to
 * checkModules. Both take the first path component as the using folder and ask mayUse, which
 * compares the ranks in kLayers. Nothing is stored between calls except constant tables and
 * regexes.
 */
#include "LayerCheck.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <sstream>
#include <utility>

namespace fb::layers {

namespace {

namespace fs = std::filesystem;

// Bottom up; folders on one row are one layer and may not use each other.
constexpr std::array<std::pair<std::string_view, int>, 11> kLayers{{
    {"platform", 0},
    {"core", 1},
    {"data", 2},
    {"services", 2},
    {"combat", 3},
    {"heroes", 4},
    {"enemies", 4},
    {"level", 5},
    {"menu", 5},
    {"game", 6},
    {"app", 7},
}};

// "core/save/AES.h" gives "core"; a bare "AES.h" gives "AES.h" itself, which is why callers also
// test for a single component. The empty path is caught first because its begin() must not be
// dereferenced.
std::string topFolder(const fs::path& relative) {
    auto it = relative.begin();
    return it == relative.end() ? std::string() : it->string();
}

// Words the reason for a refusal and expects that mayUse has already said no: it would call a
// permitted downward use "upward" as well. From data to services (2 and 2) is "across", from core
// to data (1 and 2) is "upward".
std::string rule(std::string_view from, std::string_view to) {
    int a = layerOf(from), b = layerOf(to);
    if (b < 0) return "'" + std::string(to) + "' is not a folder of the layer map";
    return a == b ? "across" : "upward";
}

void checkSource(const fs::path& root, const fs::path& relative, std::vector<Violation>& out) {
    // Matches quoted includes only, so system headers in angle brackets pass unchecked. Static, so
    // the regex is compiled once and not per file.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    const std::string from = topFolder(relative);
    std::ifstream in(root / relative);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch m;
        if (!std::regex_search(text, m, include)) continue;
        const std::string target = m[1].str();
        const fs::path path(target);
        // Has to precede the folder lookup, since "../core/x.h" would otherwise yield ".." as its
        // folder. The `continue` here and below limits an include to one violation.
        if (target.find("..") != std::string::npos || path.is_absolute()) {
            out.push_back({relative, line, "includes \"" + target + "\": name it from the src/ root, without \"..\""});
            continue;
        }
        const std::string to = topFolder(path);
        // The second test catches a target such as "core", which names a known folder but no file
        // in it.
        if (layerOf(to) < 0 || path.begin() == std::prev(path.end())) {
            out.push_back({relative, line, "includes \"" + target + "\": name it from the src/ root"});
            continue;
        }
        if (!mayUse(from, to))
            out.push_back({relative, line,
                           "includes \"" + target + "\": " + from + " may not include " + to + " (" + rule(from, to) + ")"});
    }
}

void checkModules(const fs::path& root, const fs::path& relative, std::vector<Violation>& out) {
    // Read whole rather than by line, because a fb_module call may span several lines.
    std::ifstream in(root / relative);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    const std::string from = topFolder(relative);
    // The argument list ends at the first closing parenthesis.
    static const std::regex call(R"re(fb_module\s*\(([^)]*)\))re");
    static const std::regex word(R"re([A-Za-z0-9_:.$\{\}-]+)re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
        const std::string args = (*it)[1].str();
        // Offset of the arguments within the whole text, needed to turn a word's position back
        // into a line number.
        const size_t argsStart = size_t(it->position(1));
        // Words before DEPS, such as the module's own name, are skipped. The flag stays set to the
        // end of the call, so all later words count as dependencies.
        bool inDeps = false;
        for (auto w = std::sregex_iterator(args.begin(), args.end(), word); w != std::sregex_iterator(); ++w) {
            const std::string dep = w->str();
            if (dep == "DEPS") {
                inDeps = true;
                continue;
            }
            if (!inDeps) continue;
            const std::string to = folderOfModule(dep);
            // An empty folder means a target from elsewhere, which the layer rule does not cover.
            if (to.empty() || mayUse(from, to)) continue;
            const size_t at = argsStart + size_t(w->position());
            const int line = 1 + int(std::count(text.begin(), text.begin() + long(at), '\n'));
            out.push_back({relative, line, "depends on " + dep + ": " + from + " may not use " + to + " (" + rule(from, to) + ")"});
        }
    }
}

}  // namespace

int layerOf(std::string_view topFolder) {
    for (const auto& [name, layer] : kLayers)
        if (name == topFolder) return layer;
    return -1;
}

std::string folderOfModule(std::string_view module) {
    // These two names have no second underscore, so the general rule below would return "" for
    // them; they must be tested first.
    if (module == "fb_base") return "platform";
    if (module == "fb_game") return "game";
    if (module.substr(0, 3) != "fb_") return "";
    std::string_view rest = module.substr(3);
    // "fb_core_save" leaves "core_save", cut at the underscore to "core". The result still has to
    // be a folder of the map.
    const size_t end = rest.find('_');
    if (end == std::string_view::npos) return "";
    std::string folder(rest.substr(0, end));
    return layerOf(folder) >= 0 ? folder : std::string();
}

bool mayUse(std::string_view from, std::string_view to) {
    // A folder may use itself, but an unknown folder may not even do that.
    if (from == to) return layerOf(from) >= 0;
    int a = layerOf(from), b = layerOf(to);
    // Strictly lower, so neighbours on one layer are refused: combat (3) may use data (2), data
    // may not use services (2).
    return a >= 0 && b >= 0 && b < a;
}

// generic_string writes forward slashes on every platform.
std::string Violation::format() const { return file.generic_string() + ":" + std::to_string(line) + ": " + message; }

std::vector<Violation> checkTree(const fs::path& srcRoot) {
    std::vector<Violation> out;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), srcRoot));
    // Directory iteration has no fixed order; sorting makes the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& relative : files) {
        const std::string from = topFolder(relative);
        const std::string ext = relative.extension().string();
        const bool source = ext == ".h" || ext == ".cpp";
        const bool cmake = relative.filename() == "CMakeLists.txt";
        if (!source && !cmake) continue;
        if (layerOf(from) < 0 || relative.begin() == std::prev(relative.end())) {
            out.push_back({relative, 0, "lies outside the layer map (src/<layer folder>/...)"});
            continue;
        }
        if (source) checkSource(srcRoot, relative, out);
        else checkModules(srcRoot, relative, out);
    }
    return out;
}

}  // namespace fb::layers
