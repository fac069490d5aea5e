/*
 * Collects draw commands whose geometry is either triangles already in the mesh or shapes kept as
 * outlines. finish() tessellates the shapes, appends them to the mesh and gives their commands
 * index ranges; sort() then orders the commands by key and merges them into batches. So finish()
 * must come before sort(), and clear() begins the next collection. Work on the pool is split so
 * that each job writes its own slice or stretch.
 */
#include "platform/draw/DrawList.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace fb {

// Extends the last command when its state matches and its range ends where this one begins:
// indices 0 to 6 and then 6 to 12 become one command of 12. Only the last command is tried, so
// commit order is kept.
void DrawList::commit(const DrawKey& key, BlendMode blend, Image* image, const ClipRect& clip, int fromIndex) {
    int count = mark() - fromIndex;
    if (count <= 0) return;
    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        if (last.shapeCount == 0 && last.key == key && last.blend == blend && last.image == image && last.clip == clip &&
            last.firstIndex + last.indexCount == fromIndex) {
            last.indexCount += count;
            return;
        }
    }
    commands_.push_back({key, blend, image, clip, fromIndex, count});
}

// Merges like commit(), but counts in shapes, since their triangles do not exist until finish().
void DrawList::commitShapes(const DrawKey& key, BlendMode blend, const ClipRect& clip, int firstShape) {
    int count = shapeCount() - firstShape;
    if (count <= 0) return;
    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        if (last.shapeCount > 0 && last.key == key && last.blend == blend && last.image == nullptr && last.clip == clip &&
            last.firstShape + last.shapeCount == firstShape) {
            last.shapeCount += count;
            return;
        }
    }
    DrawCommand c{key, blend, nullptr, clip};
    c.firstShape = firstShape;
    c.shapeCount = count;
    commands_.push_back(c);
}

// Runs on several threads at once: it reads the shared shapes and writes only to its slice, with
// indices counted from the slice's own first vertex.
void DrawList::tessellate(Slice& slice) const {
    slice.mesh.clear();
    slice.shapeIndexStart.clear();
    for (int s = slice.firstShape; s < slice.firstShape + slice.shapeCount; ++s) {
        const ShapeJob& job = shapes_[s];
        slice.shapeIndexStart.push_back(static_cast<int>(slice.mesh.indices.size()));
        std::span<const Vec2> points(shapePoints_.data() + job.firstPoint, job.pointCount);
        if (job.stroke) tessellateStroke(slice.mesh, points, job.closed, job.geometry, job.paint, job.feather);
        else tessellateFill(slice.mesh, points, job.paint, job.feather);
    }
    slice.shapeIndexStart.push_back(static_cast<int>(slice.mesh.indices.size()));
}

// Copies a slice's triangles to its place in the list's mesh (found by finish()).
void DrawList::place(const Slice& slice) {
    std::copy(slice.mesh.vertices.begin(), slice.mesh.vertices.end(), mesh_.vertices.begin() + slice.vertexBase);
    // Index 3 of a slice whose vertices start at 100 becomes 103 in the shared mesh.
    std::transform(slice.mesh.indices.begin(), slice.mesh.indices.end(), mesh_.indices.begin() + slice.indexBase,
                   [base = slice.vertexBase](int i) { return i + base; });
    for (int k = 0; k < slice.shapeCount; ++k) shapeIndexStart_[slice.firstShape + k] = slice.indexBase + slice.shapeIndexStart[k];
}

// Without shapes there is nothing to do, as commands made by commit() already have their ranges.
// The shapes are dropped at the end, so a second call returns at once.
void DrawList::finish(WorkerPool* pool) {
    int count = shapeCount();
    if (count == 0) return;
    // Slices of consecutive shapes with about as many points each, several per thread
    // (handed out as threads come free: points are only a rough measure of the work).
    int threads = pool && pool->threads() > 1 ? 4 * pool->threads() : 1;
    slices_.resize(threads);
    int total = static_cast<int>(shapePoints_.size()), shape = 0, points = 0;
    for (int t = 0; t < threads; ++t) {
        Slice& slice = slices_[t];
        slice.firstShape = shape;
        // Goals are running totals: 100 points in 4 slices stop at 25, 50 and 75. A shape is never
        // split, so a big one can leave the next slices empty, and the last slice takes whatever
        // remains.
        long goal = static_cast<long>(total) * (t + 1) / threads;
        while (shape < count && (t == threads - 1 || points < goal)) points += shapes_[shape++].pointCount;
        slice.shapeCount = shape - slice.firstShape;
    }
    if (pool) pool->run(threads, [&](int t) { tessellate(slices_[t]); });
    else tessellate(slices_[0]);
    // The slices follow what was added directly, in shape order, each copied by a thread.
    size_t vertices = mesh_.vertices.size(), indices = mesh_.indices.size();
    // Each slice's place is the sum of the sizes before it, so all must be tessellated first. The
    // buffers are resized before the copying starts, because growing them during it would move
    // memory other threads write to.
    for (Slice& s : slices_) {
        s.vertexBase = static_cast<int>(vertices);
        s.indexBase = static_cast<int>(indices);
        vertices += s.mesh.vertices.size();
        indices += s.mesh.indices.size();
    }
    mesh_.vertices.resize(vertices);
    mesh_.indices.resize(indices);
    shapeIndexStart_.resize(count + 1);
    if (pool) pool->run(threads, [&](int t) { place(slices_[t]); });
    else place(slices_[0]);
    // The extra entry closes the last shape, so each range is a difference of two starts: shapes 2
    // to 4 run from entry 2 to entry 5.
    shapeIndexStart_[count] = mark();
    for (DrawCommand& c : commands_) {
        if (c.shapeCount == 0) continue;
        c.firstIndex = shapeIndexStart_[c.firstShape];
        c.indexCount = shapeIndexStart_[c.firstShape + c.shapeCount] - c.firstIndex;
    }
    shapes_.clear();
    shapePoints_.clear();
}

void DrawList::sort(std::vector<DrawBatch>& batches, std::vector<int>& sortedIndices, WorkerPool* pool) const {
    std::vector<int> order(commands_.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so commands with equal keys keep their commit order and later ones still draw on
    // top.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return commands_[a].key < commands_[b].key; });
    batches.clear();
    // Where each command's indices go, in sorted order.
    struct Move {
        int from, to, count;
    };
    std::vector<Move> moves;
    int total = 0;
    for (int i : order) {
        const DrawCommand& c = commands_[i];
        if (c.indexCount == 0) continue;  // shapes that made no triangles
        // Only neighbours in sorted order share a batch; joining others would change what covers
        // what.
        if (batches.empty() || batches.back().blend != c.blend || batches.back().image != c.image ||
            !(batches.back().clip == c.clip))
            batches.push_back({c.blend, c.image, c.clip, total, 0});
        moves.push_back({c.firstIndex, total, c.indexCount});
        batches.back().indexCount += c.indexCount;
        total += c.indexCount;
    }
    // Resizing keeps last frame's values (no clearing first): every index is written below.
    sortedIndices.resize(total);
    // The copy, split into equal stretches of the sorted buffer, one per job.
    int jobs = pool && pool->threads() > 1 ? pool->threads() : 1;
    auto copy = [&](int job) {
        long lo = static_cast<long>(total) * job / jobs, hi = static_cast<long>(total) * (job + 1) / jobs;
        for (const Move& m : moves) {
            // The part of the command inside this job's stretch. With 25 indices per job, a
            // command placed at 20 to 30 is copied as 20 to 25 by job 0 and 25 to 30 by job 1.
            long a = std::max<long>(lo, m.to), b = std::min<long>(hi, m.to + m.count);
            if (a < b) std::copy(mesh_.indices.begin() + (m.from + (a - m.to)), mesh_.indices.begin() + (m.from + (b - m.to)), sortedIndices.begin() + a);
        }
    };
    if (jobs > 1) pool->run(jobs, copy);
    else copy(0);
}

void DrawList::clear() {
    // The mesh just used moves to spare_ with its contents; the one emptied is the mesh set aside
    // by the previous clear().
    std::swap(mesh_, spare_);
    mesh_.clear();
    commands_.clear();
    shapes_.clear();
    shapePoints_.clear();
}

}  // namespace fb
