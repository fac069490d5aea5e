// fiveblades-layercheck <src folder>: prints every include and module dependency of the
// game's code that goes up or across the layers; exit 0 when there is none, 1 when there
// are, 2 on a bad command line.
#include <cstdio>
#include <filesystem>

#include "LayerCheck.h"

int main(int argc, char** argv) {
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        std::fprintf(stderr, "usage: fiveblades-layercheck <src folder>\n");
        return 2;
    }
    const auto violations = fb::layers::checkTree(argv[1]);
    for (const auto& v : violations) std::printf("%s\n", v.format().c_str());
    if (!violations.empty()) std::printf("%zu layering problem(s)\n", violations.size());
    return violations.empty() ? 0 : 1;
}
