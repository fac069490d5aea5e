// Triangle meshes in target pixels, in the vertex format SDL_RenderGeometry takes.
#pragma once
#include <SDL2/SDL_render.h>

#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/base/Math.h"

namespace fb {

// An allocator whose resize() leaves new elements uninitialised: a frame's mesh grows by a
// few megabytes at once when its tessellated slices are copied in, and every element is
// written then, so zeroing them first would only cost the main thread time.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <class U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

inline SDL_Color toSdlColor(Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

struct Mesh {
    std::vector<SDL_Vertex, UninitialisedAllocator<SDL_Vertex>> vertices;
    std::vector<int, UninitialisedAllocator<int>> indices;  // triangles, three per entry

    int addVertex(Vec2 p, Color c, Vec2 uv = {}) { return addColourBytes(p, toSdlColor(c), uv); }
    // The same with the colour already in bytes.
    int addColourBytes(Vec2 p, SDL_Color c, Vec2 uv = {}) {
        vertices.push_back({{p.x, p.y}, c, {uv.x, uv.y}});
        return static_cast<int>(vertices.size()) - 1;
    }
    void addTriangle(int a, int b, int c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    void addQuad(int a, int b, int c, int d) { addTriangle(a, b, c); addTriangle(a, c, d); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    void clear() { vertices.clear(); indices.clear(); }
};

}  // namespace fb

namespace fb {

// How a batch of triangles combines with what is already drawn.
enum class BlendMode {
    Alpha,     // ordinary transparency
    Additive,  // light: adds colour × alpha (glows, sparks)
};

}  // namespace fb
