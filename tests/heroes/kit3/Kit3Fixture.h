// The hero test level with the real Player3 template (the shared kit fixture) and the
// archer's arrows by listObjectSkill index.
#pragma once
#include "../kit/KitWorld.h"
#include "heroes/kit3/Kit3Templates.h"
#include "heroes/kit3/Player3Template.h"

namespace fb::test {

using Player3Probe = KitProbe<Player3Control>;

class Kit3World : public KitWorld<Player3Control> {
protected:
    void SetUp() override {
        KitWorld::SetUp();
        shots = player3Projectiles();
    }
    Ref<Probe> spawnPlayer3(Vec2 at = {0, 0}) { return spawnKit(buildPlayer3, at); }

    std::vector<const Template*> shots;
};

}  // namespace fb::test
