#include <gtest/gtest.h>

#include "platform/draw/DrawList.h"
#include "platform/draw/SortingLayers.h"

namespace fb {
namespace {

// Records one triangle whose first vertex x tags it.
void add(DrawList& list, DrawKey key, float tag, BlendMode blend = BlendMode::Alpha, ClipRect clip = {}) {
    int mark = list.mark();
    Mesh& m = list.mesh();
    int a = m.addVertex({tag, 0}, {1, 1, 1, 1});
    m.addTriangle(a, m.addVertex({tag, 1}, {}), m.addVertex({tag + 1, 1}, {}));
    list.commit(key, blend, nullptr, clip, mark);
}

std::vector<float> drawOrder(const DrawList& list) {
    std::vector<DrawBatch> batches;
    std::vector<int> indices;
    list.sort(batches, indices);
    std::vector<float> tags;
    for (size_t i = 0; i < indices.size(); i += 3) tags.push_back(list.mesh().vertices[indices[i]].position.x);
    return tags;
}

TEST(DrawList, SortsByLayerThenOrderThenSpaceKeepingRecordingOrder) {
    SortingLayers& layers = SortingLayers::global();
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
    ASSERT_EQ(batches.size(), 3u);  // alpha | additive | additive clipped
    EXPECT_EQ(batches[0].indexCount, 6);
    EXPECT_EQ(batches[1].blend, BlendMode::Additive);
    EXPECT_TRUE(batches[2].clip.active());
    EXPECT_EQ(batches[2].indexCount, 6);
}

TEST(SortingLayers, RegistryLooksUpAndAdds) {
    SortingLayers layers;
    EXPECT_TRUE(layers.has("Player"));
    EXPECT_TRUE(layers.has("Land"));
    EXPECT_EQ(layers.order("Nope"), layers.order("Default"));
    layers.set("Sky", -200);
    EXPECT_EQ(layers.order("Sky"), -200);
    layers.set("Player", 99);
    EXPECT_EQ(layers.order("Player"), 99);
}

}  // namespace
}  // namespace fb
