// The hero test level with the real Player4 template: a camera, a HUD that records the
// overlays and the buff, and helpers that find the kit's skills and pooled objects.
#pragma once
#include <algorithm>
#include <functional>

#include "../HeroFixture.h"
#include "heroes/autoplay/PlayerAIAutoAtk.h"
#include "heroes/kit/SkillHud.h"
#include "heroes/kit4/Kit4Templates.h"
#include "heroes/kit4/Player4Template.h"
#include "heroes/roster/HeroKits.h"
#include "platform/camera/CameraRig.h"

namespace fb::test {

class Kit4Hud : public SkillHud {
public:
    int xichShown = 0, darkShown = 0;
    void Show(Piece piece, bool s) override {
        SkillHud::Show(piece, s);
        if (piece == Piece::xich) xichShown += s;
        if (piece == Piece::dark) darkShown += s;
    }
};

class Player4Probe : public Player4Control {
public:
    std::vector<std::string> started;
    float attackStartNow() const { return attackStart; }
    int count(const std::string& name) const { return static_cast<int>(std::count(started.begin(), started.end(), name)); }
    void stopSkill() { StopSkill(); }

protected:
    void State_Start(const TrackEntry& e) override {
        started.push_back(e.animationName());
        Player4Control::State_Start(e);
    }
};

// Who uses the kit: the main hero, a summoned ally or a hostile copy.
enum class Role { main, ally, copy };

class Kit4World : public HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        hud = &world.createObject("SkillHud").addComponent<Kit4Hud>();
        camera = &world.createObject("Camera").addComponent<CameraRig>();
        probeTemplate = Template{"Player4", [](Object& o) {
                                     buildPlayer4(o, o.addComponent<Player4Probe>());
                                     // As the roster's main template: the finisher calls this.
                                     o.getComponent<Player4Probe>()->allyTemplate = heroKit(HeroType::Player4).ally;
                                 }};
        allyProbe = Template{"Player4AllyProbe", [](Object& o) {
                                 buildPlayer4(o, o.addComponent<Player4Probe>());
                                 o.getComponent<Player4Probe>()->isAI = true;
                             }};
        copyProbe = Template{"Player4CopyProbe", [](Object& o) {
                                 buildPlayer4(o, o.addComponent<Player4Probe>());
                                 o.getComponent<Player4Probe>()->isEnemy = true;
                             }};
    }
    // The main hero, loaded and past its appearance, every skill off cooldown.
    Player4Probe& spawnPlayer4(Vec2 at = {0, 0}) {
        Object& o = world.pool().spawn(probeTemplate, at);
        p4 = Ref<Player4Probe>(o.getComponent<Player4Probe>());
        p4->LoadDataHero();
        p4->StartAppear();
        for (int i = 0; i < 200 && !p4->canChangeAni; ++i) frames(1);
        frames(1);
        for (Skill& s : p4->listSkillHero) s.usedTime = s.usedTimeBoss2 = -100;
        return *p4;
    }
    // The kit in `role`; an ally or a copy stands beside a main hero spawned first.
    Player4Probe& spawnAs(Role role, Vec2 at = {0, 0}) {
        if (role == Role::main) return spawnPlayer4(at);
        Player4Probe& m = spawnPlayer4(at + Vec2{-6, 0});
        Object& o = world.pool().spawn(role == Role::ally ? allyProbe : copyProbe, at);
        auto* k = o.getComponent<Player4Probe>();
        k->StartAppear();
        for (int i = 0; i < 200 && !k->canChangeAni; ++i) frames(1);
        frames(1);
        EXPECT_EQ(PlayerControl::Main(), &m);
        return *k;
    }
    bool waitFor(const std::function<bool()>& done, float limit = 5) {
        for (int i = 0; i < limit * 60; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    int slotOf(const PlayerControl& h, int skillType) const {
        const PlayerControl& m = PlayerControl::Main() ? *PlayerControl::Main() : h;
        for (size_t i = 0; i < m.listSkillHero.size(); ++i)
            if (m.listSkillHero[i].typeName == skillType) return static_cast<int>(i);
        return -1;
    }
    void useSkillType(PlayerControl& h, int skillType) { h.UseSkill(slotOf(h, skillType)); }
    // Active root objects of a template right now.
    std::vector<Object*> activeOf(const Template& t) {
        std::vector<Object*> out;
        for (Object* r : world.roots())
            if (r->poolTemplate() == &t && r->activeSelf()) out.push_back(r);
        return out;
    }
    // Heroes driven by an ally's autoplayer.
    std::vector<PlayerControl*> allies() {
        std::vector<PlayerControl*> out;
        for (Object* r : world.roots())
            if (r->activeSelf() && r->getComponent<PlayerAIAutoAtk>()) out.push_back(r->getComponent<PlayerControl>());
        return out;
    }

    Kit4Hud* hud = nullptr;
    CameraRig* camera = nullptr;
    Template probeTemplate, allyProbe, copyProbe;
    Ref<Player4Probe> p4;
};

}  // namespace fb::test
