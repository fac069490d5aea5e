// Pictures of every kit, written next to the build for a person to look at:
// <hero>_combo.png (the third combo step against a foe) and <hero>_skill.png (the kit's
// showcase skill in full swing). Each picture must show the hero lit on its stage.
#include <SDL.h>

#include "heroes/HeroFixture.h"
#include "heroes/TestStage.h"
#include "heroes/autoplay/PlayerAIAutoAtk.h"
#include "heroes/roster/HeroKits.h"
#include "platform/camera/CameraRig.h"
#include "platform/draw/Renderer.h"
#include "platform/draw/Window.h"

namespace fb::test {
namespace {

class KitPicturesTest : public HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        world.createObject("Stage").addComponent<TestStage>();
        world.createObject("Camera").addComponent<CameraRig>();
        window = Window::headless(1280, 720);
        renderer = std::make_unique<Renderer>(*window);
        view.centre = {1.4f, 1.6f};
        view.halfHeight = 2.6f;
    }
    // Draws the scene, saves it, and counts the pixels of the frame's middle third that
    // differ from the empty stage drawn first.
    int snapshot(const std::string& file) {
        Painter& p = renderer->beginFrame(view, {0, 0, 0, 1});
        renderScene(world, p);
        renderer->endFrame(false);
        EXPECT_TRUE(window->savePng(FB_BINARY_DIR "/" + file));
        SDL_Surface* s = window->readPixels();
        int changed = 0;
        for (int y = 0; y < s->h; y += 2)
            for (int x = s->w / 4; x < s->w * 3 / 4; x += 2) {
                const uint32_t v = static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
                const uint32_t b = static_cast<const uint32_t*>(stage_->pixels)[y * (stage_->pitch / 4) + x];
                changed += v != b;
            }
        SDL_FreeSurface(s);
        return changed;
    }
    void drawStage() {
        Painter& p = renderer->beginFrame(view, {0, 0, 0, 1});
        renderScene(world, p);
        renderer->endFrame(false);
        if (stage_) SDL_FreeSurface(stage_);
        stage_ = window->readPixels();
    }
    void TearDown() override {
        if (stage_) SDL_FreeSurface(stage_);
        HeroWorld::TearDown();
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    Camera2D view;
    SDL_Surface* stage_ = nullptr;
};

TEST_F(KitPicturesTest, EveryKitMidComboAndMidSkill) {
    struct Case {
        HeroType type;
        int skillType;    // the showcase skill
        float intoSkill;  // seconds into it
    } cases[] = {
        {HeroType::Player1, 4, 0.9f},  // the sword rain falling
        {HeroType::Player2, 3, 0.45f}, // the ground wave bursting out
        {HeroType::Player3, 0, 0.32f}, // the fan of arrows flying off
        {HeroType::Player4, 1, 1.4f},  // the spikes rising ahead
        {HeroType::Player5, 2, 0.3f},  // the ring of blades flown out
    };
    for (const Case& c : cases) {
        const std::string name = heroTypeName(c.type);
        SCOPED_TRACE(name);
        drawStage();
        Object& o = world.pool().spawn(*heroKit(c.type).main, {0, 0});
        auto* h = o.getComponent<PlayerControl>();
        h->LoadDataHero();
        h->StartAppear();
        for (int i = 0; i < 200 && !h->canChangeAni; ++i) frames(1);
        frames(1);
        h->typeItemDetail = TypeItemDetail::Legendary;
        Dummy& foe = spawnDummy({2.2f, 0}, 0);

        for (int i = 0; i < 3; ++i) {
            h->NormalAttack();
            frames(2);
        }
        for (int i = 0; i < 60 && h->CurrentAnimation() != h->atk[2]; ++i) frames(1);
        ASSERT_EQ(h->CurrentAnimation(), h->atk[2]);
        frames(7);
        EXPECT_GT(snapshot(name + "_combo.png"), 3000);
        for (int i = 0; i < 120 && h->isAttacking; ++i) frames(1);
        frames(10);

        int slot = -1;
        for (size_t i = 0; i < h->listSkillHero.size(); ++i)
            if (h->listSkillHero[i].typeName == c.skillType) slot = static_cast<int>(i);
        ASSERT_GE(slot, 0);
        h->UseSkill(slot);
        ASSERT_TRUE(h->isSkill);
        seconds(c.intoSkill);
        EXPECT_GT(snapshot(name + "_skill.png"), 3000);
        world.destroy(o);
        world.destroy(foe.object());
        seconds(3);  // the effects go back to the pool
    }
}

// The lancer's finisher calls an ally; the picture Player4_ally.png shows it fighting
// beside the hero, both striking at the foe.
TEST_F(KitPicturesTest, TheSummonedAllyFightsBesideTheHero) {
    drawStage();
    Object& o = world.pool().spawn(*heroKit(HeroType::Player4).main, {0, 0});
    Ref<PlayerControl> h(o.getComponent<PlayerControl>());
    h->LoadDataHero();
    h->StartAppear();
    for (int i = 0; i < 200 && !h->canChangeAni; ++i) frames(1);
    frames(1);
    int finisher = -1;
    for (size_t i = 0; i < h->listSkillHero.size(); ++i)
        if (h->listSkillHero[i].typeName == 4) finisher = static_cast<int>(i);
    ASSERT_GE(finisher, 0);
    h->listSkillHero[static_cast<size_t>(finisher)].usedTime = -100;
    h->UseSkill(finisher);
    ASSERT_TRUE(h->isSkill);
    for (int i = 0; i < 120 && h->isSkill; ++i) frames(1);
    Ref<PlayerControl> ally;
    for (Object* r : world.roots())
        if (r->activeSelf() && r->getComponent<PlayerAIAutoAtk>()) ally = Ref<PlayerControl>(r->getComponent<PlayerControl>());
    ASSERT_TRUE(ally);
    level->enemies = 1;
    Dummy& foe = spawnDummy({2.6f, 0}, 0);
    h->FlipCharacter(false);
    bool allyStruck = false;
    for (int i = 0; i < 240 && !allyStruck; ++i) {
        foe.isDead = false;
        foe.currentHP = foe.hp;
        if (!h->isAttacking) h->NormalAttack();
        frames(1);
        allyStruck = ally->isAttacking && !ally->isSkill && ally->CurrentAnimation() != ally->aniNormal;
    }
    ASSERT_TRUE(allyStruck);
    frames(6);
    EXPECT_GT(snapshot("Player4_ally.png"), 6000);
}

}  // namespace
}  // namespace fb::test
