// The hero test level with the real Player2 template: a camera, a HUD that records the
// dark overlay and the buff effect, and helpers to wait for animations.
#pragma once
#include <algorithm>
#include <functional>

#include "../HeroFixture.h"
#include "heroes/kit/SkillHud.h"
#include "heroes/kit2/Kit2Effects.h"
#include "heroes/kit2/Kit2Templates.h"
#include "heroes/kit2/Player2Template.h"
#include "platform/camera/CameraRig.h"

namespace fb::test {

class Kit2Hud : public SkillHud {
public:
    bool dark = false, buff = false;
    int darkShown = 0, buffShown = 0;
    void Show(Piece piece, bool s) override {
        if (piece == Piece::dark) {
            dark = s;
            darkShown += s;
        } else if (piece == Piece::buff) {
            buff = s;
            buffShown += s;
        }
    }
};

// Player2Control with a record of the animations started and access to a few internals.
class Player2Probe : public Player2Control {
public:
    std::vector<std::string> started;
    float attackStartNow() const { return attackStart; }
    std::string sortingLayer() { return ani() ? ani()->sortingLayer : std::string(); }
    int count(const std::string& name) const { return static_cast<int>(std::count(started.begin(), started.end(), name)); }

protected:
    void State_Start(const TrackEntry& e) override {
        started.push_back(e.animationName());
        Player2Control::State_Start(e);
    }
};

class Kit2World : public HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        hud = &world.createObject("SkillHud").addComponent<Kit2Hud>();
        camera = &world.createObject("Camera").addComponent<CameraRig>();
    }

    Player2Probe& spawnPlayer2(Vec2 at = {0, 0}) {
        probeTemplate = Template{"Player2", [](Object& o) { buildPlayer2(o, o.addComponent<Player2Probe>()); }};
        Object& o = world.pool().spawn(probeTemplate, at);
        p2 = o.getComponent<Player2Probe>();
        p2->LoadDataHero();
        p2->StartAppear();
        for (int i = 0; i < 200 && !p2->canChangeAni; ++i) frames(1);
        frames(1);
        for (Skill& s : p2->listSkillHero) s.usedTime = -100;
        return *p2;
    }
    bool waitFor(const std::function<bool()>& done, float limit = 5) {
        for (int i = 0; i < limit * 60; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    // The list index of the skill of a type (kit 2 lists its skills in button order).
    int slotOf(int skillType) const {
        for (size_t i = 0; i < p2->listSkillHero.size(); ++i)
            if (p2->listSkillHero[i].typeName == skillType) return static_cast<int>(i);
        return -1;
    }
    void useSkillType(int skillType) { p2->UseSkill(slotOf(skillType)); }
    size_t live(const Template& t) { return world.pool().spawnedCount(t); }
    Object* active(const Template& t) {
        for (Object* r : world.roots())
            if (r->poolTemplate() == &t && r->activeSelf()) return r;
        return nullptr;
    }
    // A free enemy projectile (no parent), pooled so that it can be recycled.
    Object& enemyShot(Vec2 at) {
        static const Template shot{"TestEnemyShot", [](Object& o) {
                                       o.setTag("AttackEnemy");
                                       o.setLayer(Layers::nameToLayer("EnemyAttack"));
                                       o.addComponent<Rigidbody2D>(BodyType::Kinematic);
                                       o.addComponent<BoxCollider2D>(Vec2{0.3f, 0.3f}).setTrigger(true);
                                       o.addComponent<DamageController>().typeChar = TypeCharacter::Enemy;
                                   }};
        return world.pool().spawn(shot, at);
    }

    Kit2Hud* hud = nullptr;
    CameraRig* camera = nullptr;
    Template probeTemplate;
    Player2Probe* p2 = nullptr;
};

}  // namespace fb::test
