// Checks of the enemy templates' tunables.
#include <cmath>
#include <set>
#include <string>

#include "data/check/CheckContext.h"
#include "data/enemy/EnemyStats.h"

namespace fb::check {

namespace {

// A part of a kind that fights as an enemy of its own (boss 5's "boss5_egg"): named
// "<kind>_<part>", never a mini-boss.
bool isPartRow(const EnemyStats& s) {
    // The underscore belongs to the prefix, so an id that merely starts with the kind's name does
    // not match: for kind "boss5" the prefix is "boss5_", "boss5_egg" leaves "egg" and passes,
    // while "boss5egg" fails.
    const std::string kind = enemyTemplateId(s.typeEnemy, false) + "_";
    // The size test keeps substr within the string; an id no longer than the prefix leaves an
    // empty part and is refused.
    const std::string part = s.id.size() > kind.size() ? s.id.substr(kind.size()) : "";
    return !s.isMiniboss && s.id.compare(0, kind.size(), kind) == 0 && !part.empty() && part != "miniboss";
}

// Reports problems of one row under `f`, its place in the list. The tests are independent apart
// from the id test, which needs a valid kind to build the expected id from. Related numbers share
// one report under a single field name.
void checkRow(Context& ctx, const std::string& file, const std::string& f, const EnemyStats& s) {
    if (!isEnemyType(static_cast<int32_t>(s.typeEnemy))) ctx.fail(file, f + ".typeEnemy", "not an enemy kind");
    else if (s.id != enemyTemplateId(s.typeEnemy, s.isMiniboss) && !isPartRow(s))
        ctx.fail(file, f + ".id", "must be \"" + enemyTemplateId(s.typeEnemy, s.isMiniboss) + "\" or \"" +
                                      enemyTemplateId(s.typeEnemy, false) + "_<part>\"");
    if (s.nameEnemy.empty()) ctx.fail(file, f + ".nameEnemy", "empty");
    if (s.skeleton.empty() || !ctx.resources.loadText("skeletons/" + s.skeleton))
        ctx.fail(file, f + ".skeleton", "no skeleton file \"skeletons/" + s.skeleton + ".json\"");
    if (s.attackStart <= 0 || s.hpStart <= 0) ctx.fail(file, f + ".hpStart", "base hp and attack must be above 0");
    if (s.exp < 0) ctx.fail(file, f + ".exp", "must be >= 0");
    if (s.moveSpeed2 < 0 || s.offsetXAtt <= 0 || s.timeAttack <= 0)
        ctx.fail(file, f + ".offsetXAtt", "speed must be >= 0, reach and cooldown above 0");
    if (s.bodyWidth <= 0 || s.bodyHeight <= 0 || s.mass <= 0 || s.barWidth <= 0)
        ctx.fail(file, f + ".bodyWidth", "body size, mass and bar width must be above 0");
    for (const std::string& box : s.attackBoxes)
        if (box.empty()) ctx.fail(file, f + ".attackBoxes", "an empty box name");
    // Zero is accepted here, unlike for hp, attack or mass.
    for (const auto& [name, value] : s.values)
        if (name.empty() || value < 0) ctx.fail(file, f + ".values." + name, "must be named and >= 0");
}

}  // namespace

void checkEnemies(Context& ctx) {
    const std::string file = std::string(kEnemiesDataResource) + ".json";
    auto table = ctx.load<EnemiesData>(kEnemiesDataResource);
    if (!table) return;
    std::set<std::string> ids;
    for (size_t i = 0; i < table->listEnemy.size(); ++i) {
        const EnemyStats& s = table->listEnemy[i];
        const std::string f = at("listEnemy", i);
        checkRow(ctx, file, f, s);
        // insert gives false in `second` when the id is already in the set, so the first row
        // passes and the repeat is reported.
        if (!ids.insert(s.id).second) ctx.fail(file, f + ".id", "listed twice");
    }
    // Runs after the set is complete, because a mini-boss row may stand before the row of its
    // kind.
    for (const EnemyStats& s : table->listEnemy)
        if (s.isMiniboss && !ids.count(enemyTemplateId(s.typeEnemy, false)))
            ctx.fail(file, "listEnemy", s.id + " without the kind's own row");
    // Handed over even when rows had problems. After a failed load enemyRows stays unset, which
    // differs from an empty table.
    ctx.enemyRows = std::move(ids);
}

// A group whose template has no row would be skipped by the spawner ("no template").
void checkNamedEnemies(Context& ctx) {
    // Without a readable table each named template would be reported as lacking a row, on top of
    // the load failure.
    if (!ctx.enemyRows) return;
    for (const auto& [id, level] : ctx.enemiesNamed)
        if (!ctx.enemyRows->count(id))
            ctx.fail(std::string(kEnemiesDataResource) + ".json", "listEnemy", "no row for " + id + ", which " + level + " names");
}

}  // namespace fb::check
