// The hero test level for a real kit template: a camera, a skill HUD that records what it
// is asked to show, a probe of the kit (the animations started), and the helpers every
// kit's tests use: spawning the hero, waiting, skills by type and by button, combos, and
// counting the objects a kit throws. Everything kept across frames is a handle.
//
//   class Kit5World : public KitWorld<Player5Control> {
//       Ref<Probe> spawnPlayer5(Vec2 at = {}) { return spawnKit(buildPlayer5, at); }
//   };
//   auto h = spawnPlayer5();  // a handle: h->isSkill, frames later too
#pragma once
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "../HeroFixture.h"
#include "heroes/kit/SkillHud.h"
#include "platform/camera/CameraRig.h"

namespace fb::test {

// A skill HUD that counts how often each piece was shown.
class RecordingHud : public SkillHud {
public:
    void Show(Piece piece, bool show) override {
        SkillHud::Show(piece, show);
        if (show) ++shownTimes_[static_cast<int>(piece)];
    }
    int shownTimes(Piece piece) const { return shownTimes_[static_cast<int>(piece)]; }

private:
    std::array<int, kPieces> shownTimes_{};
};

// A kit with a record of the animations it started and a few of its internals in reach.
template <class Kit>
class KitProbe : public Kit {
public:
    std::vector<std::string> started;
    float attackStartNow() const { return this->attackStart; }
    bool canFlipNow() const { return this->canFlip; }
    std::string sortingLayer() { return this->ani() ? this->ani()->sortingLayer : std::string(); }
    void stopSkill() { this->StopSkill(); }
    int count(const std::string& name) const { return static_cast<int>(std::count(started.begin(), started.end(), name)); }

protected:
    void State_Start(const TrackEntry& e) override {
        started.push_back(e.animationName());
        Kit::State_Start(e);
    }
};

template <class Kit>
class KitWorld : public HeroWorld {
protected:
    using Probe = KitProbe<Kit>;

    void SetUp() override {
        HeroWorld::SetUp();
        hud = Ref<RecordingHud>(&world.createObject("SkillHud").addComponent<RecordingHud>());
        camera = Ref<CameraRig>(&world.createObject("Camera").addComponent<CameraRig>());
    }

    // Spawns the kit's hero, built by `build` around a probe, at `at`; it loads its hero
    // file, appears, and every skill is ready (for the player and for an autoplayer).
    Ref<Probe> spawnKit(void (*build)(Object&, Kit&), Vec2 at = {0, 0}) {
        probeTemplate = Template{"Kit", [build](Object& o) { build(o, o.addComponent<Probe>()); }};
        Object& o = world.pool().spawn(probeTemplate, at);
        kit = Ref<Probe>(o.getComponent<Probe>());
        kit->LoadDataHero();
        kit->StartAppear();
        for (int i = 0; i < 200 && !kit->canChangeAni; ++i) frames(1);
        frames(1);
        for (Skill& s : kit->listSkillHero) s.usedTime = s.usedTimeBoss2 = -100;
        return kit;
    }

    // Steps until `done` holds (at most `limit` seconds); false when it never did.
    bool waitFor(const std::function<bool()>& done, float limit = 5) { return until(done, limit); }
    // The list index (= button) of the skill of a type; -1 when the kit has none.
    int slotOf(int skillType) const {
        for (size_t i = 0; i < kit->listSkillHero.size(); ++i)
            if (kit->listSkillHero[i].typeName == skillType) return static_cast<int>(i);
        return -1;
    }
    void useSkillType(int skillType) { kit->UseSkill(slotOf(skillType)); }

    // ---- Through the player's buttons (the input script)
    // Holds Attack for `held` frames, then lets the combo run out.
    void combo(int held) {
        play("0 button down Attack\n" + std::to_string(held) + " button up Attack\n");
        frames(held + 1);
        for (int i = 0; i < 120 && kit->isAttacking; ++i) frames(1);
    }
    // Taps skill button `slot` (0..3).
    void skillButton(int slot) {
        const std::string b = "Skill" + std::to_string(slot + 1);
        play("0 button down " + b + "\n1 button up " + b + "\n");
        frames(2);
    }
    // Steps until the running skill ends (at most `limit` seconds) and expects it ended.
    void untilSkillEnds(float limit = 8) {
        for (int i = 0; i < framesIn(limit) && kit->isSkill; ++i) frames(1);
        EXPECT_FALSE(kit->isSkill);
    }

    // ---- The opening of every kit's scenario run
    struct Opening {
        float x0 = 0;         // where the hero stood
        float xAfterRun = 0;  // where the first run had taken him (frame 37)
        bool turnedLeft = false, airAttack = false, landingStrike = false, dashed = false;
    };
    // Plays kRunTurnJumpDash (200 frames): the run right, the turn, the jump with its air
    // attack and landing strike, the dash; `each` runs every frame too (a kit's own watch).
    Opening runTurnJumpDash(const std::function<void()>& each = {}) {
        Opening o;
        o.x0 = kit->transform().position().x;
        play(kRunTurnJumpDash);
        watchFrames(200, [&] {
            if (frameNo == 37) o.xAfterRun = kit->transform().position().x;
            o.turnedLeft |= kit->isFlipChar;
            o.airAttack |= kit->isJumping() && kit->CurrentAnimation() == kit->aniJumpAtk[0];
            o.landingStrike |= kit->isJumpDownAtk();
            o.dashed |= kit->isDashing();
            if (each) each();
        });
        return o;
    }
    // What every hero does on it: runs more than `minRun` units, turns and faces right again,
    // strikes in the air and lands striking, dashes more than 5 units and stands idle.
    void expectOpening(const Opening& o, float minRun = 2.5f) {
        EXPECT_GT(o.xAfterRun, o.x0 + minRun);
        EXPECT_TRUE(o.turnedLeft);
        EXPECT_FALSE(kit->isFlipChar);
        EXPECT_TRUE(o.airAttack);
        EXPECT_TRUE(o.landingStrike);
        EXPECT_TRUE(o.dashed);
        EXPECT_GT(kit->transform().position().x, o.xAfterRun + 5);  // the dash's 6 units
        EXPECT_EQ(kit->CurrentAnimation(), "idle");
    }

    // ---- Objects the kit throws
    // Active root objects of a template right now.
    std::vector<Object*> activeOf(const Template& t) {
        std::vector<Object*> out;
        for (Object* r : world.roots())
            if (r->poolTemplate() == &t && r->activeSelf()) out.push_back(r);
        return out;
    }
    // Every new life of template `t` seen by `watch` calls (one per frame).
    struct Counter {
        Counter(const Template* shot) : t(shot) {}
        const Template* t;
        std::vector<LifeRef<Object>> seen;  // one per life; a recycled one's handle empties
        size_t count() const { return seen.size(); }
        size_t alive() const {
            return static_cast<size_t>(std::count_if(seen.begin(), seen.end(), [](const LifeRef<Object>& r) { return r.get(); }));
        }
    };
    void watch(Counter& c) {
        for (Object* o : activeOf(*c.t)) {
            bool known = false;
            for (const LifeRef<Object>& r : c.seen) known |= r.get() == o;
            if (!known) c.seen.emplace_back(o);
        }
    }

    Ref<RecordingHud> hud;
    Ref<CameraRig> camera;
    Template probeTemplate;
    Ref<Probe> kit;
};

}  // namespace fb::test
