// Named sorting layers: drawing is ordered by layer order, then by order in layer.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace fb {

class SortingLayers {
public:
    // Starts with "Default" 0 and "UI" 100 (where a frame starts); the game adds its own.
    SortingLayers();
    static SortingLayers& global();

    // Adds a layer or changes the order of an existing one.
    void set(std::string_view name, int order);
    bool has(std::string_view name) const;
    // The order of a layer; unknown names sort as "Default".
    int order(std::string_view name) const;
    const std::vector<std::pair<std::string, int>>& layers() const { return layers_; }

private:
    std::vector<std::pair<std::string, int>> layers_;
};

}  // namespace fb
