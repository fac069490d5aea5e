/*
 * Checks that recorded shapes come out in the right order, in few batches, and the same with or
 * without worker threads. Small triangles carry a tag in their first vertex, which drawOrder reads
 * back through the sorted indices. The threaded test records real shapes through Painter, finishes
 * two copies of the list and compares the resulting vertices. SortingLayers supplies the layer
 * numbers that go into the sort keys.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/art/GameArt.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/Painter.h"
#include "platform/draw/SortingLayers.h"

namespace fb {
namespace {

// Records one triangle whose first vertex x tags it.
void add(DrawList& list, DrawKey key, float tag, BlendMode blend = BlendMode::Alpha, ClipRect clip = {}) {
    // Taken before the triangle is recorded, so that commit knows where this piece of the mesh
    // starts.
    int mark = list.mark();
    Mesh& m = list.mesh();
    int a = m.addVertex({tag, 0}, {1, 1, 1, 1});
    // The tagged vertex is added in a statement of its own because C++ leaves the order of
    // evaluating arguments open. Passed first, it is the vertex drawOrder looks at.
    m.addTriangle(a, m.addVertex({tag, 1}, {}), m.addVertex({tag + 1, 1}, {}));
    list.commit(key, blend, nullptr, clip, mark);
}

std::vector<float> drawOrder(const DrawList& list) {
    std::vector<DrawBatch> batches;
    std::vector<int> indices;
    list.sort(batches, indices);
    std::vector<float> tags;
    // Every third index starts a triangle, and that first vertex holds the tag.
    for (size_t i = 0; i < indices.size(); i += 3) tags.push_back(list.mesh().vertices[indices[i]].position.x);
    return tags;
}

TEST(DrawList, SortsByLayerThenOrderThenSpaceKeepingRecordingOrder) {
    SortingLayers& layers = SortingLayers::global();
    addGameSortingLayers(layers);
    // These numbers must come from the registry that has just been filled, as an unknown name
    // would get the order of Default.
    int land = layers.order("Land"), player = layers.order("Player"), ui = layers.order("UI");
    ASSERT_LT(land, player);
    DrawList list;
    add(list, {Space::Screen, ui, 0}, 7);
    add(list, {Space::World, player, 5}, 5);
    add(list, {Space::World, player, -1}, 3);
    add(list, {Space::World, land, 0}, 1);
    add(list, {Space::Screen, player, -1}, 4);  // same layer and order: screen after world
    add(list, {Space::World, land, 0}, 2);      // tie: recording order
    add(list, {Space::World, player, 5}, 6);
    // Land gives 1 and 2, then Player at order -1 gives 3 and 4, Player at order 5 gives 5 and 6,
    // and UI comes last. The triangles were recorded as 7, 5, 3, 1, 4, 2, 6.
    EXPECT_EQ(drawOrder(list), (std::vector<float>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(DrawList, MergesAndBatches) {
    DrawList list;
    DrawKey k{Space::World, 0, 0};
    add(list, k, 1);
    add(list, k, 2);  // same key, adjacent: merged into one command
    EXPECT_EQ(list.commands().size(), 1u);
    add(list, k, 3, BlendMode::Additive);
    add(list, k, 4, BlendMode::Additive, {0, 0, 10, 10});
    add(list, k, 5, BlendMode::Additive, {0, 0, 10, 10});
    std::vector<DrawBatch> batches;
    std::vector<int> indices;
    list.sort(batches, indices);
    // All five share one key, so only blend mode and clip can split them. Six indices are two
    // triangles: tags 1 and 2 in the first batch, 4 and 5 in the last.
    ASSERT_EQ(batches.size(), 3u);  // alpha | additive | additive clipped
    EXPECT_EQ(batches[0].indexCount, 6);
    EXPECT_EQ(batches[1].blend, BlendMode::Additive);
    EXPECT_TRUE(batches[2].clip.active());
    EXPECT_EQ(batches[2].indexCount, 6);
}

// The sorted triangles' vertices, byte for byte.
std::vector<SDL_Vertex> sortedVertices(const DrawList& list, int& batchCount, WorkerPool* pool = nullptr) {
    std::vector<DrawBatch> batches;
    std::vector<int> indices(7, -1);  // a buffer in use: sorting overwrites what it keeps
    list.sort(batches, indices, pool);
    batchCount = static_cast<int>(batches.size());
    std::vector<SDL_Vertex> out;
    // Looking vertices up through the indices compares what is drawn, even if two lists number
    // their vertices differently.
    for (int i : indices) out.push_back(list.mesh().vertices[i]);
    return out;
}

// Tessellated, placed and sorted on threads, the frame is the one a single thread makes.
TEST(DrawList, ShapesTessellatedOnThreadsComeOutAsOnOne) {
    DrawList list;
    TextCache text;
    Painter p(list, text);
    p.beginFrame(Viewport::fit(1280, 720), {});
    for (int i = 0; i < 40; ++i) {
        p.setLayer(i % 3 ? "UI" : "Land");
        p.fillCircle({30.0f * i, 100}, 10.0f + i, Paint::radial({30.0f * i, 100}, 0, 20, {1, 1, 1, 1}, {0, 0, 1, 1}));
        p.line({0, 5.0f * i}, {600, 300}, 3, Paint::solid({1, 0, 0, 0.5f}));
        if (i % 7 == 0) p.glow({100, 100}, 30, {1, 1, 0, 1});  // drawn directly, between shapes
        p.fillRect({0, 0, 0, 0}, Paint::solid({1, 1, 1, 1}));  // makes no triangles
    }
    // Copied before finish, so both lists start from the same recorded shapes and differ only in
    // how they are finished and sorted.
    DrawList serial = list;
    WorkerPool pool(3);
    list.finish(&pool);
    serial.finish();
    int threadedBatches = 0, serialBatches = 0;
    std::vector<SDL_Vertex> a = sortedVertices(list, threadedBatches, &pool), b = sortedVertices(serial, serialBatches);
    EXPECT_EQ(threadedBatches, serialBatches);
    // Sizes must agree before memcmp, which would otherwise read past the shorter vector. The next
    // check makes sure there is a real amount of geometry to compare.
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GT(a.size(), 1000u);
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(SDL_Vertex)), 0);
}

TEST(SortingLayers, RegistryLooksUpAndAdds) {
    SortingLayers layers;
    addGameSortingLayers(layers);
    EXPECT_TRUE(layers.has("Player"));
    EXPECT_TRUE(layers.has("Land"));
    EXPECT_EQ(layers.order("Nope"), layers.order("Default"));
    layers.set("Sky", -200);
    EXPECT_EQ(layers.order("Sky"), -200);
    // Setting a name that exists replaces its order. The registry is local, so the global one
    // keeps its own value.
    layers.set("Player", 99);
    EXPECT_EQ(layers.order("Player"), 99);
}

}  // namespace
}  // namespace fb
