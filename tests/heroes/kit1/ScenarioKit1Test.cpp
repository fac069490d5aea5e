// One scripted level with the first hero's real kit and template: he runs, turns, jumps
// and strikes in the air, dashes, chains his combos with a normal and with a legendary
// weapon, uses each unlocked skill and waits for its cooldown, takes hits and dies.
// Also a picture of the sword rain falling on a foe, written next to the build
// (kit1_skill_effect.png).
#include <SDL.h>

#include <optional>

#include "../kit/KitWorld.h"
#include "core/art/GameArt.h"
#include "core/flow/CameraControl.h"
#include "core/save/MyUtils.h"
#include "data/item/Bag.h"
#include "heroes/TestStage.h"
#include "heroes/kit1/Kit1Templates.h"
#include "heroes/kit1/Player1Template.h"
#include "platform/draw/Renderer.h"
#include "platform/draw/Window.h"

namespace fb::test {
namespace {

class Kit1ScenarioTest : public KitWorld<Player1Control> {
protected:
    void SetUp() override {
        KitWorld::SetUp();
        // The kit's shakes and zooms go through the camera's control.
        camera->object().addComponent<CameraControl>();
    }
    size_t live(const Template& t) { return world.pool().spawnedCount(t); }
};

TEST_F(Kit1ScenarioTest, AScriptedLevelFromAppearanceToGameOver) {
    // A level-12 hero, so four skills are unlocked; he starts on the left of the
    // ground, which leaves room for everything that carries him right.
    HeroInfo2 rec;
    rec.isUnlock = true;
    rec.currentLevel = 12;
    ASSERT_TRUE(MyUtils::SaveData("DataPlayer1.json", rec, false, kSentinelPassword));
    Ref<Probe> h = spawnKit(buildPlayer1, {-14, 0});
    ASSERT_EQ(state(), GameState::playing);
    ASSERT_EQ(h->maxSkill, 4);
    panel->LoadSkill(h->level, h->listSkillHero, h->iconAtk, h->iconDash, h->iconJump);
    bool shook = false;
    expectOpening(runTurnJumpDash([&] { shook |= camera->isShaking(); }));
    EXPECT_EQ(h->count(h->aniJumpAtk[1]), 1);
    EXPECT_TRUE(shook);  // the landing strike shakes the camera

    // A normal weapon: three steps, no dark blast.
    ASSERT_EQ(h->typeItemDetail, TypeItemDetail::Normal);
    Dummy& d = spawnDummy(h->transform().position() + Vec2{1.3f, 0}, 50);
    combo(48);
    EXPECT_EQ(h->count("attack3"), 1);
    EXPECT_EQ(h->count("attack4"), 0);
    EXPECT_GE(d.taken.size(), 3u);
    EXPECT_EQ(live(player1DarkBlastTemplate()), 0u);

    // A legendary weapon (the bag's Heroic Sword, loaded again): five steps, the fifth
    // bursting the dark blast.
    DataItem2 bag;
    bag.listData.push_back(DataItemInfo2(1, 1, TypeItem::WeaponSwood, TypeItemDetail::Legendary, 1));
    ASSERT_TRUE(MyUtils::SaveData("DataItem.json", bag, false, kSentinelPassword));
    rec.slotItems[0] = {TypeItem::WeaponSwood, true, 1};
    ASSERT_TRUE(MyUtils::SaveData("DataPlayer1.json", rec, false, kSentinelPassword));
    h->LoadDataHero();
    ASSERT_EQ(h->typeItemDetail, TypeItemDetail::Legendary);
    frames(60);
    Dummy& d5 = spawnDummy(h->transform().position() + Vec2{1.3f, 0}, 50);
    play("0 button down Attack\n72 button up Attack\n");
    bool blast = false;
    watchFrames(73, [&] { blast |= live(player1DarkBlastTemplate()) > 0; });
    for (int i = 0; i < 120 && h->isAttacking; ++i) {
        frames(1);
        blast |= live(player1DarkBlastTemplate()) > 0;
    }
    EXPECT_EQ(h->count("attack5"), 1);
    EXPECT_TRUE(blast);
    EXPECT_GE(d5.taken.size(), 5u);
    EXPECT_EQ(h->sortingLayer(), "Player");

    // Every unlocked skill through its button; the first pressed twice, the second
    // press while it cools down.
    std::vector<int> used;
    auto watchSkills = [&] {
        for (int i = 0; i < 4; ++i)
            if (h->isSkill && h->CurrentAnimation() == h->GetNameSkill(h->listSkillHero[i].typeName) &&
                (used.empty() || used.back() != i))
                used.push_back(i);
    };
    auto untilSkillEndsWatching = [&] {
        for (int i = 0; i < 6 * 60 && h->isSkill; ++i) {
            frames(1);
            watchSkills();
        }
        EXPECT_FALSE(h->isSkill);
    };

    // The blade wave flies off; the button shows the cooldown.
    const float firstWave = now();
    skillButton(0);
    watchSkills();
    bool waveFlew = false;
    for (int i = 0; i < 6 * 60 && h->isSkill; ++i) {
        frames(1);
        watchSkills();
        waveFlew |= live(player1WaveTemplate()) > 0;
    }
    EXPECT_TRUE(waveFlew);
    EXPECT_TRUE(panel->btnSkills[0]->isCoolDown);
    skillButton(0);
    untilSkillEndsWatching();
    EXPECT_EQ(h->count("skill1"), 1);  // the second press was still cooling down

    // The vanishing step carries the hero eight units, hidden, before his closing cut.
    const float beforeVanish = h->transform().position().x;
    bool hidden = false;
    std::optional<float> reappearedAt;
    skillButton(1);
    for (int i = 0; i < 6 * 60 && h->isSkill; ++i) {
        frames(1);
        watchSkills();
        hidden |= h->isHidden();
        if (!reappearedAt && h->CurrentAnimation() == "skill2_end") reappearedAt = h->transform().position().x;
    }
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(h->isHidden());
    ASSERT_TRUE(reappearedAt);
    EXPECT_NEAR(*reappearedAt, beforeVanish + 8, 0.3f);

    // The buff, then the heal.
    skillButton(2);
    EXPECT_GT(h->bonusAttack, 0);
    EXPECT_TRUE(hud->shown(SkillHud::Piece::buff));
    untilSkillEndsWatching();
    h->currentHP = 0.5f * h->hp;
    skillButton(3);
    EXPECT_GT(h->currentHP, 0.5f * h->hp);
    untilSkillEndsWatching();
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(panel->btnSkills[3]->isCoolDown);

    // Once its cooldown is over the first skill goes again.
    seconds(std::max(0.1f, firstWave + h->listSkillHero[0].timeCoolDown + 0.1f - now()));
    skillButton(0);
    EXPECT_TRUE(h->isSkill);
    EXPECT_EQ(h->count("skill1"), 2);
    untilSkillEndsWatching();

    // Hits from a foe beside him, then a lethal one.
    Dummy& foe = spawnDummy(h->transform().position() + Vec2{1.0f, 0}, 50);
    expectHitThenDeathToGameOver(*h, foe);
}

// ---------------------------------------------------------------- the picture


using Kit1PictureTest = Kit1ScenarioTest;

TEST_F(Kit1PictureTest, TheSwordRainFallsOnAFoe) {
    world.createObject("Stage").addComponent<TestStage>();
    Object& o = world.pool().spawn(player1Template(), {0, 0});
    auto* h = o.getComponent<Player1Control>();
    ASSERT_NE(h, nullptr);
    h->LoadDataHero();
    h->StartAppear();
    ASSERT_TRUE(waitFor([&] { return h->canChangeAni; }, 4));
    frames(1);

    Object& foe = world.createObject("Foe");
    foe.transform().setLocalPosition({2.8f, 0});
    foe.transform().setFlipped(true);
    auto& foeFigure = foe.addComponent<SkeletonAnimation>();
    ASSERT_TRUE(foeFigure.load("skeletons/enemy1"));
    foeFigure.sortingLayer = "Enemy";
    foeFigure.setAnimation(0, "hurt", true);

    // The second sword mid-flight, the first one still falling ahead of it.
    h->UseSkill(4);
    ASSERT_TRUE(h->isSkill);
    Object* sword = nullptr;
    auto swords = [&] {
        int n = 0;
        for (Object* r : world.roots())
            if (r->poolTemplate() == &player1SwordTemplate() && r->activeSelf()) {
                sword = r;
                ++n;
            }
        return n;
    };
    ASSERT_TRUE(waitFor([&] { return swords() >= 2; }, 1.5f));
    frames(5);
    ASSERT_GE(swords(), 1);

    auto window = Window::headless(1280, 720);
    Renderer renderer(*window);
    Camera2D cam;
    cam.centre = {1.6f, 1.8f};
    cam.halfHeight = 2.8f;
    Painter& p = renderer.beginFrame(cam, {0, 0, 0, 1});
    renderScene(world, p);
    renderer.endFrame(false);
    ASSERT_TRUE(window->savePng(FB_BINARY_DIR "/kit1_skill_effect.png"));

    // The sword of light glows where it flies, over a sky that is not that bright.
    SDL_Surface* s = window->readPixels();
    ASSERT_NE(s, nullptr);
    auto lit = [&](Vec2 at, int r) {
        const Vec2 px = cam.worldToPixel(at, renderer.viewport());
        int n = 0;
        for (int y = static_cast<int>(px.y) - r; y <= static_cast<int>(px.y) + r; ++y)
            for (int x = static_cast<int>(px.x) - r; x <= static_cast<int>(px.x) + r; ++x) {
                if (x < 0 || y < 0 || x >= s->w || y >= s->h) continue;
                const uint32_t v = static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
                n += ((v >> 16) & 255) + ((v >> 8) & 255) + (v & 255) > 600;
            }
        return n;
    };
    EXPECT_GT(lit(sword->transform().position(), 20), 40);
    SDL_FreeSurface(s);
}

}  // namespace
}  // namespace fb::test
