// Kit 4's skills one by one: the finisher's ally (main hero only, built as the ally
// variant, gone after 25 s), the view after the spike attack (main hero, ally, a grab),
// the phase calls a grab cancels, the phantom, the spike hold, the rain and the buff.
#include "Kit4Fixture.h"
#include "combat/damage/BulletPlayer.h"
#include "core/sound/AudioService.h"
#include "core/sound/SoundManager.h"
#include "platform/audio/SilentAudioDevice.h"
#include "heroes/input/PlayerInput.h"
#include "heroes/kit4/Kit4Effects.h"

namespace fb::test {
namespace {

class Kit4SkillTest : public Kit4World {};

// The finisher calls an ally only for the main hero; neither an ally nor a hostile copy
// calls one. The ally is the hero's ally variant, set up by its autoplayer: isAI when it
// is activated (so the revive offer stays used), no input, no pickup collector, half the
// hero's strength; it dies at 25 s and its blink ends it.
TEST_F(Kit4SkillTest, OnlyTheMainHerosFinisherCallsAnAllyWhichLeavesAfter25Seconds) {
    const struct { Role role; size_t allies; } cases[] = {{Role::main, 1}, {Role::ally, 0}, {Role::copy, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.role));
        Player4Probe& k = spawnAs(c.role, {0, 0});
        Ref<Player4Probe> main(PlayerControl::Main() ? static_cast<Player4Probe*>(PlayerControl::Main()) : nullptr);
        ASSERT_TRUE(main);
        level->isRevied = true;
        Ref<Player4Probe> user(&k);
        useSkillType(k, 4);
        ASSERT_TRUE(k.isSkill);
        ASSERT_TRUE(waitFor([&] { return !user->isSkill; }, 3));
        ASSERT_EQ(allies().size(), c.allies);
        EXPECT_TRUE(level->isRevied);
        if (c.allies == 1) {
            PlayerControl& ally = *allies()[0];
            EXPECT_EQ(user->lastAlly().get(), &ally.object());
            EXPECT_TRUE(ally.isAI);
            EXPECT_FALSE(ally.isMain());
            EXPECT_EQ(PlayerControl::Main(), main.get());
            EXPECT_EQ(ally.heroType, HeroType::Player4);
            EXPECT_EQ(ally.object().getComponent<PlayerInput>(), nullptr);
            EXPECT_EQ(ally.object().findChild("PickupCollector"), nullptr);
            EXPECT_FLOAT_EQ(ally.hp, 0.5f * main->hp);
            EXPECT_FLOAT_EQ(ally.attackStartValue(), 0.5f * main->attackStartValue());
            EXPECT_FLOAT_EQ(ally.moveSpeed2, 3.3f);
            EXPECT_TRUE(ally.canChangeAni);
            LifeRef<Object> gone(&ally.object());
            Ref<PlayerControl> a(&ally);
            seconds(PlayerAIAutoAtk::kLifetime - 0.5f);
            EXPECT_FALSE(a->isDead);
            seconds(0.6f);
            EXPECT_TRUE(a->isDead);
            seconds(1.5f);  // the death blink
            EXPECT_FALSE(gone);
        }
        for (Object* r : std::vector<Object*>(world.roots()))
            if (r->getComponent<PlayerControl>()) world.destroy(*r);
        frames(2);
    }
}

// The spike attack zooms out for the main hero only, and the view is back at its size
// when it ends, when a grab cuts it short and when an ally uses it.
TEST_F(Kit4SkillTest, TheViewIsBackAtItsSizeAfterSpikesByTheHeroByAnAllyAndAfterAGrab) {
    const struct { const char* name; Role role; bool grab; bool zooms; } cases[] = {
        {"the main hero", Role::main, false, true},
        {"the main hero, grabbed in the hold", Role::main, true, true},
        {"an ally", Role::ally, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        camera->setFieldOfView(43);
        Player4Probe& k = spawnAs(c.role);
        Ref<Player4Probe> h(&k);
        useSkillType(k, 1);
        ASSERT_TRUE(k.isSkill);
        float widest = 43;
        ASSERT_TRUE(waitFor(
            [&] {
                widest = std::max(widest, camera->fieldOfView());
                return h->CurrentAnimation() == "skill2_loop";
            },
            3));
        EXPECT_TRUE(h->triggerSkill2->activeSelf());
        EXPECT_TRUE(h->isUsingSkill2);
        watchFrames(45, [&] { widest = std::max(widest, camera->fieldOfView()); });
        EXPECT_EQ(widest > 44.5f, c.zooms);
        if (c.grab) {
            ASSERT_TRUE(camera->fieldOfView() > 44.5f);  // still zoomed out
            h->Catch(1.0f);
            EXPECT_FLOAT_EQ(camera->fieldOfView(), 43);
            EXPECT_FALSE(h->triggerSkill2->activeSelf());
            EXPECT_FALSE(h->isUsingSkill2);
            seconds(8);
            EXPECT_EQ(h->count("skill2_end"), 0);  // the cancelled hold never replays its end
        } else {
            ASSERT_TRUE(waitFor([&] { return !h->isSkill; }, 9));
            EXPECT_EQ(h->count("skill2_end"), 1);
        }
        EXPECT_FALSE(h->isSkill);
        EXPECT_FALSE(h->camera().zoomed());
        EXPECT_FLOAT_EQ(camera->fieldOfView(), 43);
        EXPECT_FALSE(hud->shown(SkillHud::Piece::dark));
        for (Object* r : std::vector<Object*>(world.roots()))
            if (r->getComponent<PlayerControl>()) world.destroy(*r);
        frames(2);
    }
}

// The spike attack holds its loop and its hitbox for timeSkill1 after its first phase,
// while two rows of five spikes rise one after another and go back to the pool.
TEST_F(Kit4SkillTest, TheSpikeAttackHoldsItsLoopForTimeSkill1WhileTheRowsRise) {
    Player4Probe& h = spawnPlayer4();
    EXPECT_FLOAT_EQ(h.timeSkill1, 6);
    Dummy& d = spawnDummy({2.5f, 0}, 0);
    useSkillType(h, 1);
    ASSERT_TRUE(waitFor([&] { return h.CurrentAnimation() == "skill2_loop"; }, 3));
    const float loopStart = now();
    const std::vector<Object*> rows = activeOf(player4SpikesTemplate());
    ASSERT_EQ(rows.size(), 1u);
    auto* row = rows[0]->getComponent<Player4Skill2>();
    ASSERT_EQ(row->listObj.size(), 5u);
    ASSERT_EQ(row->listObj2.size(), 5u);
    seconds(1.0f);
    for (const Ref<Object>& s : row->listObj) EXPECT_TRUE(s->activeSelf());
    EXPECT_FALSE(d.taken.empty());
    ASSERT_TRUE(waitFor([&] { return h.CurrentAnimation() == "skill2_end"; }, 8));
    EXPECT_NEAR(now() - loopStart, h.timeSkill1, 0.1f);
    EXPECT_FALSE(h.triggerSkill2->activeSelf());
    EXPECT_TRUE(activeOf(player4SpikesTemplate()).empty());
    ASSERT_TRUE(waitFor([&] { return !h.isSkill; }, 1));
    EXPECT_FALSE(h.isUsingSkill2);
}

// The phantom: a ghost in the hero's weapon skin, struck for the hero; the hero holds for
// 1.6 s and ends. A grab in the hold cancels the call that would play the end.
TEST_F(Kit4SkillTest, ThePhantomWearsTheHerosSkinAndAGrabCancelsTheHoldsEnd) {
    Player4Probe& h = spawnPlayer4();
    h.skillIndex = 3;
    Dummy& d = spawnDummy({2.5f, 0}, 0);
    useSkillType(h, 0);
    ASSERT_TRUE(waitFor([&] { return h.CurrentAnimation() == "skill1_hold"; }, 2));
    std::vector<Object*> ghosts = activeOf(player4PhantomTemplate());
    ASSERT_EQ(ghosts.size(), 1u);
    auto* figure = ghosts[0]->getComponentInChildren<SkeletonAnimation>();
    EXPECT_EQ(figure->skeleton()->skin().name, h.skinPlayer[3]);
    Object* box = ghosts[0]->findChild("hitbox_phantom");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->compareTag("AttackPlayer"));
    EXPECT_EQ(box->getComponent<DamageControllerBase>()->characterController.get(), &h);
    const float holdStart = now();
    ASSERT_TRUE(waitFor([&] { return h.CurrentAnimation() == "skill1_end"; }, 3));
    EXPECT_NEAR(now() - holdStart, 1.6f, 0.1f);
    EXPECT_FALSE(d.taken.empty());  // the phantom ran the dummy through
    ASSERT_TRUE(waitFor([&] { return !h.isSkill; }, 1));
    EXPECT_TRUE(activeOf(player4PhantomTemplate()).empty());

    seconds(7);  // the cooldown
    useSkillType(h, 0);
    ASSERT_TRUE(waitFor([&] { return h.CurrentAnimation() == "skill1_hold"; }, 2));
    h.Catch(0.5f);
    seconds(3);
    EXPECT_EQ(h.count("skill1_end"), 1);  // only the first use's
    EXPECT_FALSE(h.isSkill);
}

// The rain: the red overlay and a zoom in for the main hero, ten lances from above
// columns 1..5, 0.1 s apart, five at -60 degrees then five at -120; the overlay goes and
// the view comes back.
TEST_F(Kit4SkillTest, TheRainLoosesTenLancesFiveAtMinus60ThenFiveAtMinus120) {
    Player4Probe& h = spawnPlayer4();
    camera->setFieldOfView(43);
    std::vector<LifeRef<Object>> seen;
    std::vector<float> angles, times;
    auto watch = [&] {
        for (Object* o : activeOf(player4LanceTemplate())) {
            bool known = false;
            for (const LifeRef<Object>& r : seen) known |= r.get() == o;
            if (known) continue;
            seen.emplace_back(o);
            angles.push_back(o->getComponent<BulletPlayer>()->angle);
            times.push_back(now());
        }
    };
    useSkillType(h, 3);
    float narrowest = 43;
    bool curtain = false;
    ASSERT_TRUE(waitFor(
        [&] {
            watch();
            narrowest = std::min(narrowest, camera->fieldOfView());
            curtain |= h.effectSkill4->activeSelf();
            return !h.isSkill && !h.isRaining();
        },
        4));
    seconds(2.5f);
    watch();
    ASSERT_EQ(angles.size(), 10u);
    for (size_t i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(angles[i], i < 5 ? -60.0f : -120.0f) << i;
    for (size_t i = 1; i < 10; ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.1f, 0.02f) << i;
    EXPECT_EQ(hud->xichShown, 1);
    EXPECT_FALSE(hud->shown(SkillHud::Piece::xich));
    EXPECT_TRUE(curtain);
    EXPECT_FALSE(h.effectSkill4->activeSelf());
    EXPECT_LT(narrowest, 41);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 43);
}

// The war cry adds half the attack for durationSkill3 (6 s) with the aura and the HUD's
// buff effect, through the skill's share.
TEST_F(Kit4SkillTest, TheWarCryAddsHalfTheAttackForSixSeconds) {
    Player4Probe& h = spawnPlayer4();
    useSkillType(h, 2);
    frames(2);
    EXPECT_FLOAT_EQ(h.bonusAttack, 0.5f * h.attackStartNow());
    EXPECT_TRUE(h.effectSkill3->activeSelf());
    EXPECT_TRUE(hud->shown(SkillHud::Piece::buff));
    seconds(5.8f);
    EXPECT_TRUE(h.isBuffed());
    seconds(0.3f);
    EXPECT_FLOAT_EQ(h.bonusAttack, 0);
    EXPECT_FALSE(h.effectSkill3->activeSelf());
    EXPECT_FALSE(hud->shown(SkillHud::Piece::buff));
}

// The finisher is on a button: the skill table puts every skill but the war cry on one.
TEST_F(Kit4SkillTest, EverySkillButTheWarCryHasAButton) {
    Player4Probe& h = spawnPlayer4();
    ASSERT_EQ(h.listSkillHero.size(), 5u);
    std::vector<int> buttons;
    for (size_t i = 0; i < 4; ++i) buttons.push_back(h.listSkillHero[i].typeName);
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(h.listSkillHero[4].typeName, 2);
}

// Every combo step has its own sound: the first step's as it starts, the next three as the
// chain reaches them, the fifth at its strike.
TEST_F(Kit4SkillTest, EachComboStepSoundsItsOwnClip) {
    const TypeClip steps[] = {TypeClip::player4Atk, TypeClip::player4Atk2, TypeClip::player4Atk3, TypeClip::player4Atk4,
                              TypeClip::player4Atk5};
    ClipLibrary lib;
    AudioClip tone;
    tone.samples.assign(static_cast<size_t>(0.05f * tone.sampleRate), 0.25f);
    for (TypeClip c : steps) lib.clips[c] = tone;
    auto device = std::make_unique<SilentAudioDevice>();
    SilentAudioDevice* silent = device.get();
    AudioService::global().init(std::move(device), lib);
    SoundManager::isMuteSound = SoundManager::isMuteAll = false;
    Ref<SoundManager> sound(&world.createObject("SoundManager").addComponent<SoundManager>());

    Player4Probe& h = spawnPlayer4();
    h.typeItemDetail = TypeItemDetail::Legendary;
    silent->clearPlays();
    for (int i = 0; i < 5; ++i) {
        h.NormalAttack();
        frames(2);
    }
    ASSERT_TRUE(waitFor([&] { return !h.isAttacking; }, 4));
    EXPECT_EQ(h.count("attack5"), 1);
    std::vector<TypeClip> heard;
    for (const PlayRecord& r : silent->plays())
        for (TypeClip c : steps)
            if (sound->FindClip(c) == r.clip) heard.push_back(c);
    EXPECT_EQ(heard, std::vector<TypeClip>(std::begin(steps), std::end(steps)));
    world.destroy(sound->object());
    AudioService::global().shutdown();
}

}  // namespace
}  // namespace fb::test
