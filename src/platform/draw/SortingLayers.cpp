/*
 * Keeps name and order pairs in a plain list searched from the front; set overwrites a match
 * before it would append, so names stay unique.
 */
#include "platform/draw/SortingLayers.h"

namespace fb {

SortingLayers::SortingLayers()
    : layers_{{"Default", 0}, {"UI", 100}} {}

SortingLayers& SortingLayers::global() {
    static SortingLayers layers;
    return layers;
}

void SortingLayers::set(std::string_view name, int order) {
    for (auto& [n, o] : layers_)
        if (n == name) { o = order; return; }
    // New layers go at the end, so the list itself is not sorted by order.
    layers_.emplace_back(std::string(name), order);
}

bool SortingLayers::has(std::string_view name) const {
    for (const auto& [n, o] : layers_)
        if (n == name) return true;
    return false;
}

int SortingLayers::order(std::string_view name) const {
    for (const auto& [n, o] : layers_)
        if (n == name) return o;
    return 0;
}

}  // namespace fb
