// Checks of the hero templates' tunables.
#include <set>

#include "data/check/CheckContext.h"
#include "data/hero/HeroTunables.h"

namespace fb::check {

// Stops after the load failure when the table is unreadable; otherwise goes through the rows and
// collects all problems instead of ending at the first.
void checkHeroTunables(Context& ctx) {
    const std::string file = std::string(kHeroesTunablesResource) + ".json";
    auto table = ctx.load<HeroesTunables>(kHeroesTunablesResource);
    if (!table) return;
    std::set<std::string> ids;
    for (size_t i = 0; i < table->listHero.size(); ++i) {
        const HeroTunables& t = table->listHero[i];
        const std::string f = at("listHero", i);
        // The expected id is derived from the type, so it is compared only once the type is known
        // to be playable.
        if (!isPlayableHero(t.heroType)) ctx.fail(file, f + ".heroType", "not a hero type (Player1..Player5)");
        else if (t.id != heroTypeName(t.heroType))
            ctx.fail(file, f + ".id", "must be \"" + heroTypeName(t.heroType) + "\"");
        // Since an id must equal its type's name, this also catches two correctly named rows for
        // one hero.
        if (!ids.insert(t.id).second) ctx.fail(file, f + ".id", "listed twice");
        if (t.skeleton.empty() || !ctx.resources.loadText("skeletons/" + t.skeleton))
            ctx.fail(file, f + ".skeleton", "no skeleton file \"skeletons/" + t.skeleton + ".json\"");
        if (t.moveSpeed2 <= 0 || t.jumpHeight <= 0 || t.gravityScale <= 0)
            ctx.fail(file, f + ".jumpHeight", "speed, jump height and gravity scale must be above 0");
        if (t.mass <= 0 || t.bodyWidth <= 0 || t.bodyHeight <= 0)
            ctx.fail(file, f + ".mass", "mass and body size must be above 0");
        if (t.airAttackRise < 0 || t.airAttackFall < 0 || t.runJumpPush < 0)
            ctx.fail(file, f + ".runJumpPush", "pushes must be >= 0");
        // Count and values are tested separately: four lunges with one negative give two reports.
        // A lunge of 0 is allowed.
        if (t.lunges.size() != 5) ctx.fail(file, f + ".lunges", "one lunge per combo step (5)");
        for (float l : t.lunges)
            if (l < 0) ctx.fail(file, f + ".lunges", "lunges must be >= 0");
        for (const auto& [name, value] : t.values)
            if (name.empty()) ctx.fail(file, f + ".values", "an unnamed value");
    }
}

}  // namespace fb::check
