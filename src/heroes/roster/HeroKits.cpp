#include "heroes/roster/HeroKits.h"

#include "core/flow/Config.h"
#include "heroes/autoplay/PlayerAI.h"
#include "heroes/input/PlayerInput.h"
#include "heroes/kit/HeroKit.h"
#include "heroes/kit1/Player1Template.h"
#include "heroes/kit2/Player2Template.h"
#include "heroes/kit3/Player3Template.h"
#include "heroes/kit4/Player4Template.h"
#include "heroes/kit5/Player5Template.h"
#include "platform/physics/Collider.h"
#include "core/layers/LayerNames.h"
#include "platform/scene/Object.h"

namespace fb {

namespace {

// The child whose trigger the level's pickups look for.
void addPickupCollector(Object& hero) {
    Object& c = hero.world().createObject("PickupCollector", &hero);
    c.setLayer(kLayerPickupCollector);
    c.addComponent<CircleCollider2D>(0.6f, Vec2{0, 0.8f}).setTrigger(true);
}

// An ally: driven by its autoplayer, so no input reader, and it picks nothing up.
void makeAlly(Object& o) {
    if (auto* pc = o.getComponent<PlayerControl>()) pc->isAI = true;
    if (auto* input = o.getComponent<PlayerInput>()) o.removeComponent(*input);
}

// A hostile copy: driven by PlayerAI, on the enemies' layer (the hero's blows reach it)
// and with its hitboxes on the enemies' attack layer (its blows reach the hero); no
// input reader, no pickup collector.
void makeCopy(Object& o) {
    auto* pc = o.getComponent<PlayerControl>();
    if (!pc) return;
    pc->isEnemy = true;
    if (auto* input = o.getComponent<PlayerInput>()) o.removeComponent(*input);
    o.setTag(Config::TAG_ENEMY);
    o.setLayer(kLayerEnemy);
    for (const Ref<Object>& hitbox : pc->triggerAtt)
        if (hitbox) pc->ChangeLayer(*hitbox);
    o.addComponent<PlayerAI>();
}

// One row per kit: the kit's own template, and the variants built from it.
struct KitRow {
    HeroType type;
    const Template& (*kitTemplate)();
    Template main, ally, copy;
};

KitRow row(HeroType type, const Template& (*kitTemplate)()) {
    const std::string name = kitTemplate().name;
    return {type, kitTemplate,
            Template{name,
                     [type, kitTemplate](Object& o) {
                         kitTemplate().build(o);
                         addPickupCollector(o);
                         if (auto* kit = o.getComponent<HeroKit>()) kit->allyTemplate = heroKit(type).ally;
                     }},
            Template{name + "Ally",
                     [kitTemplate](Object& o) {
                         kitTemplate().build(o);
                         makeAlly(o);
                     }},
            Template{name + "Copy", [kitTemplate](Object& o) {
                         kitTemplate().build(o);
                         makeCopy(o);
                     }}};
}

const std::vector<KitRow>& rows() {
    static const std::vector<KitRow> table = [] {
        std::vector<KitRow> t;
        t.push_back(row(HeroType::Player1, player1Template));
        t.push_back(row(HeroType::Player2, player2Template));
        t.push_back(row(HeroType::Player3, player3Template));
        t.push_back(row(HeroType::Player4, player4Template));
        t.push_back(row(HeroType::Player5, player5Template));
        return t;
    }();
    return table;
}

const KitRow* find(HeroType type) {
    for (const KitRow& r : rows())
        if (r.type == type) return &r;
    return nullptr;
}

}  // namespace

HeroKitTemplates heroKit(HeroType type) {
    const KitRow* r = find(type);
    return r ? HeroKitTemplates{&r->main, &r->ally, &r->copy} : HeroKitTemplates{};
}

bool hasHeroKit(HeroType type) { return find(type) != nullptr; }

const Template* heroTemplateFor(const HeroInfo& hero, HeroType type) {
    if (const KitRow* r = find(type)) return &r->main;
    for (const KitRow& r : rows())
        if (hero.prefab == r.main.name) return &r.main;
    return nullptr;
}

}  // namespace fb
