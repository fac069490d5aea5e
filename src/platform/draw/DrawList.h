// A frame's worth of recorded drawing: triangles in output pixels, grouped into commands
// keyed by sorting layer, order in layer and space, flushed in that order (recording order
// breaks ties) as batches of equal image, blend mode and clip.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/draw/Image.h"
#include "platform/draw/Mesh.h"

namespace fb {

// On equal layer and order, world drawing goes under screen drawing.
enum class Space { World = 0, Screen = 1 };

struct DrawKey {
    Space space = Space::Screen;
    int layer = 0;  // sorting layer order (see SortingLayers)
    int order = 0;  // order in layer
    constexpr bool operator==(const DrawKey&) const = default;
    constexpr bool operator<(const DrawKey& o) const {
        if (layer != o.layer) return layer < o.layer;
        if (order != o.order) return order < o.order;
        return space < o.space;
    }
};

// A scissor rectangle in output pixels; an empty `w` < 0 means no clipping.
struct ClipRect {
    int x = 0, y = 0, w = -1, h = -1;
    bool active() const { return w >= 0; }
    constexpr bool operator==(const ClipRect&) const = default;
};

struct DrawCommand {
    DrawKey key;
    BlendMode blend = BlendMode::Alpha;
    Image* image = nullptr;  // texture, or nullptr for plain coloured triangles
    ClipRect clip;
    int firstIndex = 0;      // range in the list's index buffer
    int indexCount = 0;
};

// Consecutive sorted commands that can be drawn in one call.
struct DrawBatch {
    BlendMode blend = BlendMode::Alpha;
    Image* image = nullptr;
    ClipRect clip;
    int firstIndex = 0;  // range in the sorted index buffer
    int indexCount = 0;
};

class DrawList {
public:
    // Tessellators append to this mesh; `commit` then files what was added since `mark()`.
    Mesh& mesh() { return mesh_; }
    const Mesh& mesh() const { return mesh_; }
    int mark() const { return static_cast<int>(mesh_.indices.size()); }
    void commit(const DrawKey& key, BlendMode blend, Image* image, const ClipRect& clip, int fromIndex);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    // Sorts the commands and builds the batches and their index buffer.
    void sort(std::vector<DrawBatch>& batches, std::vector<int>& sortedIndices) const;
    void clear();

private:
    Mesh mesh_;
    // Last frame's mesh, written again the frame after next: the one just drawn is still in
    // the caches of the rasterizing threads, and writing it at once fights over those lines.
    Mesh spare_;
    std::vector<DrawCommand> commands_;
};

}  // namespace fb
