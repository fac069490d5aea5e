// The hero test level with the real Player2 template (the shared kit fixture), and what
// the hammer hero's tests add: his pooled effects by template and a free enemy projectile.
#pragma once
#include "../kit/KitWorld.h"
#include "heroes/kit2/Kit2Effects.h"
#include "heroes/kit2/Kit2Templates.h"
#include "heroes/kit2/Player2Template.h"

namespace fb::test {

using Player2Probe = KitProbe<Player2Control>;

class Kit2World : public KitWorld<Player2Control> {
protected:
    Ref<Probe> spawnPlayer2(Vec2 at = {0, 0}) { return spawnKit(buildPlayer2, at); }
    size_t live(const Template& t) { return world.pool().spawnedCount(t); }
    Object* active(const Template& t) {
        for (Object* r : world.roots())
            if (r->poolTemplate() == &t && r->activeSelf()) return r;
        return nullptr;
    }
    // A free enemy projectile (no parent), pooled so that it can be recycled.
    Ref<Object> enemyShot(Vec2 at) {
        static const Template shot{"TestEnemyShot", [](Object& o) {
                                       o.setTag("AttackEnemy");
                                       o.setLayer(Layers::nameToLayer("EnemyAttack"));
                                       o.addComponent<Rigidbody2D>(BodyType::Kinematic);
                                       o.addComponent<BoxCollider2D>(Vec2{0.3f, 0.3f}).setTrigger(true);
                                       o.addComponent<DamageController>().typeChar = TypeCharacter::Enemy;
                                   }};
        return Ref<Object>(&world.pool().spawn(shot, at));
    }
};

}  // namespace fb::test
