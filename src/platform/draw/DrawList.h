// A frame's worth of recorded drawing: triangles in output pixels, grouped into commands
// keyed by space, sorting layer and order in layer, flushed in that order (recording order
// breaks ties) as batches of equal image and blend mode.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/draw/Image.h"
#include "platform/draw/Mesh.h"

namespace fb {

// World drawing goes under screen (UI) drawing.
enum class Space { World = 0, Screen = 1 };

struct DrawKey {
    Space space = Space::Screen;
    int layer = 0;  // sorting layer order (see SortingLayers)
    int order = 0;  // order in layer
    constexpr bool operator==(const DrawKey&) const = default;
    constexpr bool operator<(const DrawKey& o) const {
        if (space != o.space) return space < o.space;
        if (layer != o.layer) return layer < o.layer;
        return order < o.order;
    }
};

struct DrawCommand {
    DrawKey key;
    BlendMode blend = BlendMode::Alpha;
    Image* image = nullptr;  // texture, or nullptr for plain coloured triangles
    int firstIndex = 0;      // range in the list's index buffer
    int indexCount = 0;
};

// Consecutive sorted commands that can be drawn in one call.
struct DrawBatch {
    BlendMode blend = BlendMode::Alpha;
    Image* image = nullptr;
    int firstIndex = 0;  // range in the sorted index buffer
    int indexCount = 0;
};

class DrawList {
public:
    // Tessellators append to this mesh; `commit` then files what was added since `mark()`.
    Mesh& mesh() { return mesh_; }
    int mark() const { return static_cast<int>(mesh_.indices.size()); }
    void commit(const DrawKey& key, BlendMode blend, Image* image, int fromIndex);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    // Sorts the commands and builds the batches and their index buffer.
    void sort(std::vector<DrawBatch>& batches, std::vector<int>& sortedIndices) const;
    void clear();

private:
    Mesh mesh_;
    std::vector<DrawCommand> commands_;
};

}  // namespace fb
