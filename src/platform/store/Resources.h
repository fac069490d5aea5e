// The resource store: text resources shipped in the content folder, by path
// ("Data/DataMap" is content/Data/DataMap.json). A path is tried as given, then
// with ".json", then with ".txt".
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fb {

class Resources {
public:
    explicit Resources(std::filesystem::path contentRoot);

    const std::filesystem::path& root() const { return root_; }

    // The text of the resource, or nothing (with `error`) when it is missing,
    // unreadable or the path leaves the content folder.
    std::optional<std::string> loadText(std::string_view path, std::string* error = nullptr) const;

    // The shipped content folder: "content" next to the executable or in one of a
    // few folders above it, the one that holds the file `marker` (which tells it from
    // other folders named "content"), else FB_SOURCE_DIR/content. With no marker, only
    // the source tree's folder.
    static std::filesystem::path findContentRoot(std::string_view marker);

    // The process-wide store, on FB_SOURCE_DIR/content until setGlobalRoot is called
    // (the game points it at findContentRoot at start-up); references to it stay valid
    // when the root changes.
    static Resources& global();
    static void setGlobalRoot(std::filesystem::path contentRoot);

private:
    std::filesystem::path root_;
};

}  // namespace fb
