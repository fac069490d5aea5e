// The hero test level with the real Player3 template: a camera, a HUD that records the
// second dark overlay and the buff, and helpers that count the arrows shot.
#pragma once
#include <algorithm>
#include <functional>

#include "../HeroFixture.h"
#include "heroes/kit/SkillHud.h"
#include "heroes/kit3/Kit3Templates.h"
#include "heroes/kit3/Player3Template.h"
#include "platform/camera/CameraRig.h"

namespace fb::test {

class Kit3Hud : public SkillHud {
public:
    int dark2Shown = 0;
    void Show(Piece piece, bool s) override {
        SkillHud::Show(piece, s);
        if (piece == Piece::dark2) dark2Shown += s;
    }
};

class Player3Probe : public Player3Control {
public:
    std::vector<std::string> started;
    float attackStartNow() const { return attackStart; }
    int count(const std::string& name) const { return static_cast<int>(std::count(started.begin(), started.end(), name)); }

protected:
    void State_Start(const TrackEntry& e) override {
        started.push_back(e.animationName());
        Player3Control::State_Start(e);
    }
};

class Kit3World : public HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        hud = &world.createObject("SkillHud").addComponent<Kit3Hud>();
        camera = &world.createObject("Camera").addComponent<CameraRig>();
        shots = player3Projectiles();
    }
    Player3Probe& spawnPlayer3(Vec2 at = {0, 0}) {
        probeTemplate = Template{"Player3", [](Object& o) { buildPlayer3(o, o.addComponent<Player3Probe>()); }};
        Object& o = world.pool().spawn(probeTemplate, at);
        p3 = o.getComponent<Player3Probe>();
        p3->LoadDataHero();
        p3->StartAppear();
        for (int i = 0; i < 200 && !p3->canChangeAni; ++i) frames(1);
        frames(1);
        for (Skill& s : p3->listSkillHero) s.usedTime = -100;
        return *p3;
    }
    bool waitFor(const std::function<bool()>& done, float limit = 5) {
        for (int i = 0; i < limit * 60; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    int slotOf(int skillType) const {
        for (size_t i = 0; i < p3->listSkillHero.size(); ++i)
            if (p3->listSkillHero[i].typeName == skillType) return static_cast<int>(i);
        return -1;
    }
    void useSkillType(int skillType) { p3->UseSkill(slotOf(skillType)); }
    // Active objects of a template right now.
    std::vector<Object*> activeOf(const Template& t) {
        std::vector<Object*> out;
        for (Object* r : world.roots())
            if (r->poolTemplate() == &t && r->activeSelf()) out.push_back(r);
        return out;
    }
    // Counts every new life of template `t` seen by `watch` calls (one per frame).
    struct Counter {
        Counter(const Template* shot) : t(shot) {}
        const Template* t;
        std::vector<LifeRef<Object>> seen;  // one per shot; a recycled shot's handle empties
        size_t count() const { return seen.size(); }
    };
    void watch(Counter& c) {
        for (Object* o : activeOf(*c.t)) {
            bool known = false;
            for (const LifeRef<Object>& r : c.seen) known |= r.get() == o;
            if (!known) c.seen.emplace_back(o);
        }
    }

    Kit3Hud* hud = nullptr;
    CameraRig* camera = nullptr;
    Template probeTemplate;
    Player3Probe* p3 = nullptr;
    std::vector<const Template*> shots;
};

}  // namespace fb::test
