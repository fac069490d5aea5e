// Collision layers 0..31: names, masks and the matrix of which layers meet.
//
// These are project settings: one table for the whole process, shared by every world.
// No layer has a name and everything collides with everything until the game configures
// them (the game's core/layers).
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace fb {

constexpr int kLayerCount = 32;
using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

constexpr LayerMask layerBit(int layer) { return layer >= 0 && layer < kLayerCount ? (1u << layer) : 0u; }

class Layers {
public:
    // Name ↔ number. An unknown name gives -1; an unnamed layer gives "".
    static int nameToLayer(std::string_view name);
    static const std::string& layerToName(int layer);
    static void setName(int layer, std::string name);
    // The mask of the named layers (unknown names are skipped).
    static LayerMask mask(std::initializer_list<std::string_view> names);

    // The collision matrix (symmetric).
    static void setCollision(int a, int b, bool collide);
    static bool collide(int a, int b);
    // The layers that meet `layer`.
    static LayerMask collisionMask(int layer);
    // Every pair collides again and no layer has a name.
    static void reset();
    // Bumped on every matrix change, so that worlds refilter their colliders.
    static uint32_t revision();
};

}  // namespace fb
