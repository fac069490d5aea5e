// The hero test level with the real Player1 template: a camera, a HUD that records the
// dark overlay and the buff effect, and helpers to wait for animations.
#pragma once
#include "../HeroFixture.h"
#include "combat/damage/BulletPlayer.h"
#include "core/flow/CameraControl.h"
#include "heroes/kit1/Kit1Effects.h"
#include "heroes/kit1/Kit1Templates.h"
#include "heroes/kit1/Player1Template.h"
#include "heroes/kit/SkillHud.h"
#include "platform/camera/CameraRig.h"

namespace fb::test {

// Runs a hero level in which the kit's HUD calls and started animations are recorded for later
// checks. SetUp builds the HUD, the camera and its control; spawnPlayer1 then spawns a probe hero
// from the pool, loads its data, starts its appearance and steps frames until it can act. It also
// stores the hero in p1, which waitStarted and skillDamage read, so a spawn has to come first.
class TestSkillHud : public SkillHud {
public:
    bool dark = false, buff = false;
    int darkShown = 0, buffShown = 0;
    bool dark2 = false;
    void Show(Piece piece, bool s) override {
        if (piece == Piece::dark) {
            dark = s;
            // Adds one per show and nothing per hide, so show, hide, show leaves 2; a brief show
            // can still be seen after the flag is false again.
            darkShown += s;
        } else if (piece == Piece::buff) {
            buff = s;
            buffShown += s;
        } else if (piece == Piece::dark2) {
            dark2 = s;
        }
    }
};

// Player1Control with a record of the animations started and access to a few internals.
class Player1Probe : public Player1Control {
public:
    std::vector<std::string> started;
    float attackStartNow() const { return attackStart; }
    std::string sortingLayer() { return ani() ? ani()->sortingLayer : std::string(); }
    void stopSkill() { StopSkill(); }
    bool canFlipNow() const { return canFlip; }

protected:
    void State_Start(const TrackEntry& e) override {
        // Recorded before the base handler runs, so an animation started from inside it is listed
        // after this one.
        started.push_back(e.animationName());
        Player1Control::State_Start(e);
    }
};

class Kit1World : public HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        hud = &world.createObject("SkillHud").addComponent<TestSkillHud>();
        Object& cam = world.createObject("Camera");
        camera = &cam.addComponent<CameraRig>();
        cameraControl = Ref<CameraControl>(&cam.addComponent<CameraControl>());
    }

    Player1Probe& spawnPlayer1(Vec2 at = {0, 0}) {
        probeTemplate = Template{"Player1", [](Object& o) { buildPlayer1(o, o.addComponent<Player1Probe>()); }};
        Object& o = world.pool().spawn(probeTemplate, at);
        p1 = o.getComponent<Player1Probe>();
        p1->LoadDataHero();
        p1->StartAppear();
        for (int i = 0; i < 200 && !p1->canChangeAni; ++i) frames(1);
        frames(1);
        return *p1;
    }
    // Waits (at most `limit` seconds) until `done` holds; false when it never did.
    bool waitFor(const std::function<bool()>& done, float limit = 5) {
        // The condition is checked before each frame and once more after the last: a limit of 0.5
        // gives 30 frames, and a state reached in the 30th still counts.
        for (int i = 0; i < limit * 60; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    bool waitStarted(const std::string& animation, float limit = 5) {
        return waitFor([&] { return p1->CurrentAnimation() == animation; }, limit);
    }
    size_t live(const Template& t) { return world.pool().spawnedCount(t); }
    float skillDamage(int index, int hit = 0) const {
        const Skill& s = p1->listSkillHero[index];
        // attackPer is a percentage: an attackStart of 200 with 150 gives 300. The level is looked
        // up at the time of the call.
        return p1->attackStartNow() * s.dataLevel[s.GetLevelSkill(HeroType::Player1)].attackPer[hit] / 100.0f;
    }

    Ref<TestSkillHud> hud;
    Ref<CameraRig> camera;
    Ref<CameraControl> cameraControl;
    Template probeTemplate;
    Ref<Player1Probe> p1;
};

}  // namespace fb::test
