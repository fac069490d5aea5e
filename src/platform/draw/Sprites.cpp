/*
 * Maps names to drawing functions in one shared registry that add fills and draw searches.
 */
#include "platform/draw/Sprites.h"

#include <map>

namespace fb {

namespace {

struct Registry {
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, SpriteFn, std::less<>> byName;
    std::vector<std::string> names;  // registration order
};

Registry& registry() {
    // Built on first use, so add also works during static initialisation.
    static Registry r;
    return r;
}

}  // namespace

void Sprites::add(const char* name, SpriteFn fn) {
    Registry& r = registry();
    // Only a newly inserted name is listed, which keeps names free of duplicates.
    if (r.byName.emplace(name, fn).second) r.names.emplace_back(name);
}

bool Sprites::draw(std::string_view name, Painter& painter, const Rect& rect, Color tint) {
    const Registry& r = registry();
    auto it = r.byName.find(name);
    if (it == r.byName.end()) return false;
    PainterScope scope(painter);
    it->second(painter, rect, tint);
    return true;
}

bool Sprites::has(std::string_view name) { return registry().byName.count(name) > 0; }

const std::vector<std::string>& Sprites::names() { return registry().names; }

}  // namespace fb
