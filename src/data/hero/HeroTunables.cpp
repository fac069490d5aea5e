/*
 * Finds a hero's row by scanning the list for its id, and reads the row's named values and lunges,
 * giving back the caller's fallback when an entry is missing.
 */
#include "data/hero/HeroTunables.h"

namespace fb {

const HeroTunables* findHeroTunables(const HeroesTunables& table, std::string_view id) {
    for (const HeroTunables& row : table.listHero)
        if (row.id == id) return &row;
    return nullptr;
}

float heroValue(const HeroTunables& row, const std::string& name, float fallback) {
    auto it = row.values.find(name);
    return it == row.values.end() ? fallback : it->second;
}

float heroLunge(const HeroTunables& row, size_t k, float fallback) {
    return k < row.lunges.size() ? row.lunges[k] : fallback;
}

}  // namespace fb
