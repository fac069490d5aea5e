// The hero test level with the real Player5 template (the shared kit fixture), and the
// kit's thrown objects by name.
#pragma once
#include "../kit/KitWorld.h"
#include "heroes/kit5/Kit5Effects.h"
#include "heroes/kit5/Kit5Templates.h"
#include "heroes/kit5/Player5Template.h"

namespace fb::test {

class Kit5World : public KitWorld<Player5Control> {
protected:
    void SetUp() override {
        KitWorld::SetUp();
        const std::vector<const Template*> shots = player5Projectiles();
        boomerang = shots[0];
        knife = shots[1];
        blade = shots[2];
    }
    Ref<Probe> spawnPlayer5(Vec2 at = {0, 0}) { return spawnKit(buildPlayer5, at); }
    // The hero's heal point, where the returning blades aim.
    Vec2 home() const { return kit->posHeal ? kit->posHeal->transform().position() : kit->transform().position(); }

    const Template* boomerang = nullptr;
    const Template* knife = nullptr;
    const Template* blade = nullptr;
};

}  // namespace fb::test
