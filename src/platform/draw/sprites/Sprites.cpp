/*
 * Keeps a table from sprite name to paint function and draws by looking a name up in it. The table
 * fills itself on the first draw, has or names call, when loaded runs the register functions once;
 * later calls go straight to the lookup.
 */
#include "platform/draw/sprites/Sprites.h"

#include <map>

#include "platform/draw/sprites/SpriteKit.h"

namespace fb {

namespace {

struct Registry {
    std::map<std::string, SpriteFn, std::less<>> byName;
    std::vector<std::string> names;  // registration order
};

Registry& registry() {
    static Registry r;
    return r;
}

const Registry& loaded() {
    static bool once = [] {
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
    return registry();
}

}  // namespace

// Uses registry() and not loaded(), whose static is still being initialised while the register
// functions run.
void sprites::registerSprite(const char* name, SpriteFn fn) {
    Registry& r = registry();
    // The first registration of a name wins; a duplicate changes nothing, so names lists a sprite
    // once.
    if (r.byName.emplace(name, fn).second) r.names.emplace_back(name);
}

Color rarityTint(Rarity rarity) {
    switch (rarity) {
    case Rarity::Normal: return sprites::hex(0xD8DEE6);
    case Rarity::Rare: return sprites::hex(0x4FA8FF);
    case Rarity::Legendary: return sprites::hex(0xFFB830);
    }
    return {1, 1, 1, 1};
}

bool Sprites::draw(std::string_view name, Painter& painter, const Rect& rect, Color tint) {
    const Registry& r = loaded();
    auto it = r.byName.find(name);
    if (it == r.byName.end()) return false;
    PainterScope scope(painter);
    it->second(painter, rect, tint);
    return true;
}

bool Sprites::has(std::string_view name) { return loaded().byName.count(name) > 0; }

const std::vector<std::string>& Sprites::names() { return loaded().names; }

}  // namespace fb
