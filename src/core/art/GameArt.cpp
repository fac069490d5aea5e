/*
 * Fills the shared sprite and sorting-layer registries that drawing relies on, and maps a rarity
 * to its tint; sprites go in once per process, while the layers are set again on each install
 * call.
 */
#include "core/art/GameArt.h"

#include "core/art/SpriteKit.h"

namespace fb {

void installGameArt() {
    // The initialiser of a function-local static runs once, even when first calls race.
    static const bool once = [] {
        sprites::registerIcons();
        sprites::registerItems();
        sprites::registerBoosters();
        sprites::registerPortraits();
        sprites::registerEnemyPortraits();
        sprites::registerControls();
        sprites::registerUi();
        sprites::registerBackgrounds();
        return true;
    }();
    (void)once;
    addGameSortingLayers(SortingLayers::global());
}

void addGameSortingLayers(SortingLayers& layers) {
    static constexpr std::pair<const char*, int> kLayers[] = {{"Background", -100}, {"Land", 10}, {"Enemy", 20},
                                                             {"Boss", 25},          {"Player", 30}, {"Effect", 40}};
    for (const auto& [name, order] : kLayers) layers.set(name, order);
}

Color rarityTint(Rarity rarity) {
    switch (rarity) {
    case Rarity::Normal: return sprites::hex(0xD8DEE6);
    case Rarity::Rare: return sprites::hex(0x4FA8FF);
    case Rarity::Legendary: return sprites::hex(0xFFB830);
    }
    // Reached only by a value outside the enum.
    return {1, 1, 1, 1};
}

}  // namespace fb
