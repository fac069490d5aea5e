// Checks of the skeleton files: every one loads as the game loads it.
#include <algorithm>

#include "data/check/CheckContext.h"
#include "platform/skeleton/SkeletonLoader.h"

namespace fb::check {

void checkSkeletons(Context& ctx) {
    namespace fs = std::filesystem;
    const fs::path dir = ctx.resources.root() / "skeletons";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        ctx.fail("skeletons", "", "no skeleton folder");
        return;
    }
    std::vector<std::string> names;  // the figures' files; the rigs they were drawn from live in src/
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string resource = "skeletons/" + name;
        const std::string file = resource + ".json";
        std::string error;
        auto text = ctx.resources.loadText(resource, &error);
        if (!text) {
            ctx.fail(file, "", error);
            continue;
        }
        SkeletonLoadResult r = loadSkeletonJson(*text, resource);
        if (!r) ctx.fail(file, "", r.error.substr(resource.size() + 2));  // the loader names the resource first
    }
}

}  // namespace fb::check
