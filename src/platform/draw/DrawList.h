// A frame's worth of recorded drawing: triangles in output pixels, grouped into commands
// keyed by sorting layer, order in layer and space, flushed in that order (recording order
// breaks ties) as batches of equal image, blend mode and clip.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/draw/Image.h"
#include "platform/draw/Mesh.h"
#include "platform/draw/Tessellator.h"
#include "platform/draw/WorkerPool.h"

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
    int firstIndex = 0;      // range in the list's index buffer (shapes: set by finish())
    int indexCount = 0;
    int firstShape = 0;      // shapes tessellated by finish(), if any
    int shapeCount = 0;
};

// A contour (in output pixels) tessellated when the frame is finished.
struct ShapeJob {
    bool stroke = false;  // else a fill
    bool closed = false;  // strokes: a closed loop
    int firstPoint = 0;   // in DrawList::shapePoints()
    int pointCount = 0;
    StrokeGeometry geometry;
    VertexPaint paint;
    float feather = 1.0f;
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

    // Fills and strokes are recorded as shapes and tessellated together by finish(), on the
    // pool's threads: points go to shapePoints(), then addShape, then commitShapes files the
    // shapes added since `firstShape`.
    std::vector<Vec2>& shapePoints() { return shapePoints_; }
    int shapeCount() const { return static_cast<int>(shapes_.size()); }
    void addShape(const ShapeJob& shape) { shapes_.push_back(shape); }
    void commitShapes(const DrawKey& key, BlendMode blend, const ClipRect& clip, int firstShape);
    // Tessellates the recorded shapes into the mesh (call before sort; `pool` may be null).
    void finish(WorkerPool* pool = nullptr);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    // Sorts the commands and builds the batches and their index buffer (copied on the
    // pool's threads when there is one).
    void sort(std::vector<DrawBatch>& batches, std::vector<int>& sortedIndices, WorkerPool* pool = nullptr) const;
    void clear();

private:
    // One thread's share of the shapes: their triangles, and each shape's index range in them.
    struct Slice {
        int firstShape = 0, shapeCount = 0;
        Mesh mesh;
        std::vector<int> shapeIndexStart;  // per shape, into mesh.indices; one more at the end
        int vertexBase = 0, indexBase = 0;  // where the slice goes in the list's mesh
    };
    void tessellate(Slice& slice) const;
    void place(const Slice& slice);

    Mesh mesh_;
    // Last frame's mesh, written again the frame after next: the one just drawn is still in
    // the caches of the rasterizing threads, and writing it at once fights over those lines.
    Mesh spare_;
    std::vector<DrawCommand> commands_;
    std::vector<Vec2> shapePoints_;
    std::vector<ShapeJob> shapes_;
    std::vector<Slice> slices_;
    std::vector<int> shapeIndexStart_;  // per shape, into the mesh's indices, after finish()
};

}  // namespace fb
