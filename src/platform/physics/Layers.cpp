/*
 * Holds the process-wide layer names and collision matrix in one table, built on first use. Matrix
 * changes and resets raise the revision, which each Physics compares at its sync to refilter its
 * fixtures; renaming a layer does not.
 */
#include "platform/physics/Layers.h"

#include <array>

namespace fb {

namespace {

struct Table {
    std::array<std::string, kLayerCount> names;
    std::array<LayerMask, kLayerCount> matrix;  // bit b of matrix[a]: a meets b
    uint32_t revision = 1;
    Table() { seed(); }
    void seed() {
        names = {};
        matrix.fill(kAllLayers);
        ++revision;
    }
};

Table& table() {
    static Table t;
    return t;
}

bool valid(int layer) { return layer >= 0 && layer < kLayerCount; }

}  // namespace

int Layers::nameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would match the first of them.
    if (name.empty()) return -1;
    auto& names = table().names;
    for (int i = 0; i < kLayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

const std::string& Layers::layerToName(int layer) {
    static const std::string none;
    // The reference points into the table, so a later setName or reset changes what it shows.
    return valid(layer) ? table().names[layer] : none;
}

void Layers::setName(int layer, std::string name) {
    if (valid(layer)) table().names[layer] = std::move(name);
}

LayerMask Layers::mask(std::initializer_list<std::string_view> names) {
    LayerMask m = 0;
    // An unknown name gives -1, for which layerBit returns no bit.
    for (auto n : names) m |= layerBit(nameToLayer(n));
    return m;
}

void Layers::setCollision(int a, int b, bool collide) {
    if (!valid(a) || !valid(b)) return;
    Table& t = table();
    // Both rows change to keep the matrix symmetric: parting 3 and 5 clears bit 5 of row 3 and bit
    // 3 of row 5.
    if (collide) {
        t.matrix[a] |= layerBit(b);
        t.matrix[b] |= layerBit(a);
    } else {
        t.matrix[a] &= ~layerBit(b);
        t.matrix[b] &= ~layerBit(a);
    }
    ++t.revision;
}

bool Layers::collide(int a, int b) {
    if (!valid(a) || !valid(b)) return false;
    return (table().matrix[a] & layerBit(b)) != 0;
}

LayerMask Layers::collisionMask(int layer) { return valid(layer) ? table().matrix[layer] : 0; }

void Layers::reset() { table().seed(); }

uint32_t Layers::revision() { return table().revision; }

}  // namespace fb
