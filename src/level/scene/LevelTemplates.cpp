/*
 * Defines the recipes from which pickups, floating numbers and particle bursts are built. Three
 * small factories return templates whose lambdas assemble an object, and the public getters each
 * keep their result in a function-local static. The prefab table stores only the addresses of
 * these statics, which stay valid until the program ends, so filling it again for a new scene
 * yields the same pointers.
 */
#include "level/scene/LevelTemplates.h"

#include "core/art/ParticlePresets.h"
#include "core/flow/Config.h"
#include "core/lang/LanguageManager.h"
#include "core/layers/LayerNames.h"
#include "level/pickups/CoinInGame.h"
#include "level/pickups/EffectLifetime.h"
#include "level/spawner/PrefabControl.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/WorldText.h"

namespace fb {

namespace {

// A number that rises and fades, then goes back to the pool.
class FloatingNumber : public Component {
public:
    float rise = 1.2f, duration = 0.8f;
    // Set up on activation rather than once at creation, because the pool hands the same object
    // out again. Alpha goes back to 1 first, or a reused number would start as faded as it was
    // left.
    void onActivated() override {
        auto* text = object().getComponent<WorldText>();
        if (text) text->setAlpha(1);
        Transform& t = object().transform();
        world().tweens().move(t, t.position() + Vec2{0, rise}, duration).setEase(Ease::OutQuad);
        if (text)
            world().tweens().floatTo(object(), &text->color, [text] { return text->alpha(); },
                                     [text](float a) { text->setAlpha(a); }, 0.0f, duration)
                .setDelay(duration * 0.5f);
        invoke(duration, [this] { world().pool().recycle(object()); });
    }
};

// A pickup has two colliders: a solid circle of radius 0.2 on the root that lets it land, and a
// wider trigger of 0.45 on a child. The child needs its own layer, since the root's layer meets
// only the ground and would never notice the hero.
Template pickup(const char* name, TypeItemDrop kind, const char* sprite) {
    // The lambda keeps the sprite as a bare pointer and may run long after this call, so the name
    // must be a string literal or live as long.
    return Template{name, [kind, sprite](Object& o) {
                        o.setLayer(kLayerDyingEnemy);  // meets only the ground: pickups land, nobody trips on them
                        o.addComponent<Rigidbody2D>(BodyType::Dynamic);
                        o.addComponent<CircleCollider2D>(0.2f);
                        auto& coin = o.addComponent<CoinInGame>();
                        coin.itemDrop = kind;
                        coin.sprite = sprite;
                        Object& glow = o.world().createObject("eff", &o);
                        coin.eff = Ref<Object>(&glow);
                        Object& touch = o.world().createObject("Touch", &o);
                        touch.setLayer(kLayerDefault);
                        touch.addComponent<CircleCollider2D>(0.45f).setTrigger(true);
                        touch.addComponent<PickupTouch>();
                    }};
}

Template number(const char* name, Color color, float size) {
    return Template{name, [color, size](Object& o) {
                        auto& t = o.addComponent<WorldText>();
                        t.color = color;
                        // The alignment is set after this assignment, which replaces the whole
                        // style and would wipe it out.
                        t.style = TextStyle::label(size);
                        t.style.align = Align::Center;
                        t.style.valign = VAlign::Middle;
                        t.order = 100;
                        o.addComponent<FloatingNumber>();
                    }};
}

// The preset is passed as a function and called for each object built, so every burst gets
// settings of its own.
Template burst(const char* name, ParticleSettings (*preset)()) {
    return Template{name, [preset](Object& o) {
                        o.addComponent<ParticleSystem>(preset());
                        o.addComponent<ParticleControl>();
                    }};
}

}  // namespace

// The four templates are built together on the first call and then reused. The coin case leaves
// the switch and shares the final return, which also serves a kind not listed here.
const Template& pickupTemplate(TypeItemDrop kind) {
    static const Template coin = pickup("itemCoin", TypeItemDrop::coin, "coin");
    static const Template damage = pickup("itemDamage", TypeItemDrop::damage, "booster_1");
    static const Template shield = pickup("itemShield", TypeItemDrop::shield, "booster_3");
    static const Template hp = pickup("itemHP", TypeItemDrop::hp, "heart");
    switch (kind) {
        case TypeItemDrop::damage: return damage;
        case TypeItemDrop::shield: return shield;
        case TypeItemDrop::hp: return hp;
        case TypeItemDrop::coin: break;
    }
    return coin;
}

const Template& damageNumberTemplate() {
    static const Template t = number("txttLoseHp", {1, 1, 1, 1}, 0.45f);
    return t;
}
const Template& heroDamageNumberTemplate() {
    static const Template t = number("txtLoseHpPlayer", {1, 0.25f, 0.2f, 1}, 0.45f);
    return t;
}
const Template& critNumberTemplate() {
    static const Template t = number("txtCrit", {1, 0.85f, 0.1f, 1}, 0.7f);
    return t;
}
const Template& critMarkTemplate() {
    // The mark floats over the critical number; the HUD punches, fades and recycles it.
    static const Template t{"imgCrit", [](Object& o) {
                                // The text sits on a child 0.55 above the root, so spawning the
                                // root at the number's position leaves the number itself
                                // uncovered.
                                Object& mark = o.world().createObject("Mark", &o);
                                mark.transform().setLocalPosition({0, 0.55f});
                                auto& text = mark.addComponent<WorldText>();
                                // The translation is looked up when an object is built, not when
                                // the template is made. A mark reused from the pool is not built
                                // again, so it keeps the text it was given.
                                text.text = tr("hud.critical");
                                text.color = Config::colorNormal;
                                text.style = TextStyle::label(0.42f);
                                text.style.align = Align::Center;
                                text.style.valign = VAlign::Middle;
                                // One above the floating numbers' order of 100, so the mark is
                                // drawn over them where they overlap.
                                text.order = 101;
                            }};
    return t;
}
const Template& spawnEffectTemplate() {
    static const Template t = burst("efectSpawnEnemy", particles::glow);
    return t;
}
const Template& coinEffectTemplate() {
    static const Template t = burst("effectCoin", particles::coinSparkle);
    return t;
}
const Template& deathEffectTemplate() {
    static const Template t = burst("explodePlayer", particles::sparks);
    return t;
}
const Template& bloodTemplate() {
    static const Template t = burst("ememyBlood", particles::blood);
    return t;
}

// Several slots share one template: the buff text uses the critical number, and the coin and shock
// texts use the plain damage number. Changing the colour or size of either changes all the texts
// that borrow it; a different look needs a template of its own.
void fillPrefabControl(PrefabControl& p) {
    p.itemCoin = &pickupTemplate(TypeItemDrop::coin);
    p.itemDamage = &pickupTemplate(TypeItemDrop::damage);
    p.itemShield = &pickupTemplate(TypeItemDrop::shield);
    p.itemHP = &pickupTemplate(TypeItemDrop::hp);
    p.txttLoseHp = &damageNumberTemplate();
    p.txtLoseHpPlayer = &heroDamageNumberTemplate();
    p.txtCrit = &critNumberTemplate();
    p.imgCrit = &critMarkTemplate();
    p.txtBuff = &critNumberTemplate();
    p.txtCoinInGame = &damageNumberTemplate();
    p.txtShock = &damageNumberTemplate();
    p.efectSpawnEnemy = &spawnEffectTemplate();
    p.effectCoin = &coinEffectTemplate();
    p.explodePlayer = &deathEffectTemplate();
    p.ememyBlood = &bloodTemplate();
}

}  // namespace fb
