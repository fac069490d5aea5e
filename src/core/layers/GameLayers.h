// The game's layer names and matrix: which of its layers meet.
#pragma once
#include <span>

namespace fb {

struct LayerPair {
    const char* a;
    const char* b;
};

// The pairs of named game layers that meet; every other pair of named game layers
// is kept apart. Layers without a name keep colliding with everything.
std::span<const LayerPair> gameLayerPairs();

// Names the game's layers (LayerNames.h) in the process-wide table.
void nameGameLayers();
// Names them and applies the table above to the process-wide matrix.
void configureGameLayers();

}  // namespace fb
