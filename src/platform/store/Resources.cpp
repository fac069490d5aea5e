/*
 * Reads text resources below a content root, and finds that root by searching upward from the
 * running executable or falling back to the source tree.
 */
#include "platform/store/Resources.h"

#include "platform/store/Files.h"

namespace fb {

namespace fs = std::filesystem;

Resources::Resources(fs::path contentRoot) : root_(std::move(contentRoot)) {}

std::optional<std::string> Resources::loadText(std::string_view path, std::string* error) const {
    // Resource paths follow the same rules as data-folder names.
    if (!Files::isSafeName(path)) {
        if (error) *error = "refused resource path \"" + std::string(path) + "\"";
        return std::nullopt;
    }
    Files folder(root_);
    // The first regular file wins: "a/b" is tried as "a/b", "a/b.json", then "a/b.txt". A folder
    // named "a/b" is passed over.
    for (const char* suffix : {"", ".json", ".txt"}) {
        std::string name = std::string(path) + suffix;
        std::error_code ec;
        if (fs::is_regular_file(root_ / name, ec)) return folder.readAll(name, error);
    }
    if (error) *error = "no resource \"" + std::string(path) + "\" in " + root_.string();
    return std::nullopt;
}

fs::path Resources::findContentRoot(std::string_view marker) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !marker.empty()) {
        fs::path dir = exe.parent_path();
        // Checks at most four folders: for /a/b/c/d/game these are /a/b/c/d, /a/b/c, /a/b and /a.
        for (int up = 0; up < 4 && !dir.empty(); ++up) {
            // The build tree has a folder named "content" for the content tests.
            if (fs::exists(dir / "content" / std::string(marker), ec)) return dir / "content";
            // The filesystem root is its own parent, so climbing further would repeat it.
            if (dir == dir.parent_path()) break;
            dir = dir.parent_path();
        }
    }
    return fs::path(FB_SOURCE_DIR) / "content";
}

Resources& Resources::global() {
    // An empty marker skips the search, so the root starts as the source tree's content folder.
    static Resources resources(findContentRoot({}));
    return resources;
}

void Resources::setGlobalRoot(fs::path contentRoot) { global().root_ = std::move(contentRoot); }

}  // namespace fb
