// The layering rule of src/, checked: platform → core → data, services → combat →
// heroes, enemies → level, menu → game → app (the executable). A file may include its own top folder and
// any folder of a lower layer, never one of its own layer or above; a module's CMake
// dependencies follow the same rule.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fb::layers {

// The layer of a top folder of src/ (0 = platform, the bottom), or -1 for a folder
// outside the map.
int layerOf(std::string_view topFolder);
// The top folder a CMake module of the game belongs to ("fb_core_save" → "core",
// "fb_base" → "platform"), or "" for a target that is not one of ours.
std::string folderOfModule(std::string_view module);
// True when code of `from` may include or depend on `to` (both top folders of src/).
bool mayUse(std::string_view from, std::string_view to);

struct Violation {
    std::filesystem::path file;  // relative to the checked root
    int line = 0;                // 1-based
    std::string message;

    std::string format() const;  // "file:line: message"
};

// Every quoted #include of the .h/.cpp files under `srcRoot` and every DEPS entry of the
// fb_module calls in its CMakeLists.txt files, checked. Includes must name a path from
// the root ("core/save/MyUtils.h"), without "..". Sorted by file and line.
std::vector<Violation> checkTree(const std::filesystem::path& srcRoot);

}  // namespace fb::layers
