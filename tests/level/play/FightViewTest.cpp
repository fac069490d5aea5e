// The fight as the player sees it at 1280×720 in the whole gameplay scene: at either wall of
// the arena the hero and the enemy beside it stand in the clear part of the screen, never
// under an on-screen control, big enough to read, with the wall drawn as a boundary.
// Pictures land next to the build (fight_left_wall.png, fight_right_wall.png).
#include <algorithm>
#include <cstdio>

#include "enemies/control/EnemyControl.h"
#include "heroes/controls/InputControl.h"
#include "level/hud/PopupControl.h"
#include "level/hud/UIGamePlay.h"
#include "LevelFixture.h"
#include "platform/render/MainCamera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TouchButton.h"
#include "support/SceneShot.h"

namespace fb::test {

class FightView : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        world.registerScene(kSceneMenu, [](World&) {});
        map = &world.createObject("MapControl").addComponent<MapControl>();
        world.createObject("DataControl").addComponent<DataControl>();
        buildGamePlayScene(world);
        for (int i = 0; i < 600 && !(hero() && hero()->canChangeAni); ++i) frames(1);
        ASSERT_NE(hero(), nullptr);
        hero()->hp = hero()->currentHP = 1e9f;
        // Into the arena, and wait for the first wave's melee enemies.
        hero()->object().transform().setPosition({ArenaLayout::kMiddleZone, -1.7f});
        for (int i = 0; i < 600 && enemies().empty(); ++i) frames(1);
        ASSERT_FALSE(enemies().empty());
    }
    PlayerControl* hero() const { return PlayerControl::Main(); }
    std::vector<EnemyControl*> enemies() {
        std::vector<EnemyControl*> out;
        for (Object* o : world.roots())
            if (auto* e = o->getComponent<EnemyControl>(); e && o->activeInHierarchy() && !e->isDead) out.push_back(e);
        return out;
    }
    // A character's drawn extent in screen pixels: its body, widened by what it holds.
    Rect screenRect(const SceneShot& shot, const BaseCharacterController& c) {
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        std::vector<const Object*> stack{&c.object()};
        while (!stack.empty()) {
            const Object* o = stack.back();
            stack.pop_back();
            if (const Collider* col = o->getComponent<Collider>(); col && !col->isTrigger()) {
                Vec2 a, b;
                col->bounds(a, b);
                lo = {std::min(lo.x, a.x), std::min(lo.y, a.y)};
                hi = {std::max(hi.x, b.x), std::max(hi.y, b.y)};
            }
            for (size_t i = 0; i < o->childCount(); ++i) stack.push_back(o->child(i));
        }
        lo.x -= 0.5f, hi.x += 0.5f, hi.y += 0.2f;
        const Vec2 p = shot.pixelOf({lo.x, hi.y}), q = shot.pixelOf({hi.x, lo.y});
        return {p.x, p.y, q.x - p.x, q.y - p.y};
    }
    static bool overlaps(const Rect& a, const Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }

    // Puts the hero one step from a wall facing into the arena and the nearest enemy
    // between them and the middle, lets the camera follow, and checks the picture.
    void checkAtWall(float wallX, float inward, const char* file) {
        PlayerControl& h = *hero();
        // Both walls stand once the hero is in the arena.
        Checkpoint* cp = SpawnManager::Ins()->checkpoints[0].get();
        ASSERT_TRUE(cp->checkLeft->activeInHierarchy() && cp->checkRight->activeInHierarchy());
        EnemyControl* e = enemies().front();
        const Vec2 heroAt{wallX + inward * 0.8f, -1.7f};
        h.object().transform().setPosition(heroAt);
        h.object().transform().setFlipped(inward < 0);
        e->hp = e->currentHP = 1e9f;
        e->object().transform().setPosition(heroAt + Vec2{inward * 1.6f, 0});
        frames(2);

        SceneShot shot(1280, 720);
        Object* controls = InputControl::Ins()->object().parent();
        controls->setActive(false);
        shot.render(world, mainCameraView(world), {0, 0, 0, 1});
        std::vector<SceneShot::Rgb> bare;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) bare.push_back(shot.at(x, y));
        controls->setActive(true);
        shot.render(world, mainCameraView(world), {0, 0, 0, 1});
        shot.save(file);

        const Rect heroRect = screenRect(shot, h), enemyRect = screenRect(shot, *e);
        // Readable: a character is at least a fifth of the screen's height.
        EXPECT_GT(heroRect.h, 720 / 5.0f) << file;
        for (const auto& [who, r] : {std::pair{"hero", heroRect}, std::pair{"enemy", enemyRect}}) {
            SCOPED_TRACE(who);
            EXPECT_GE(r.x, 0) << file;
            EXPECT_LE(r.x + r.w, 1280) << file;
            // Rect check: clear of every control's rect.
            std::vector<TouchButton*> buttons;
            controls->getComponentsInChildren(buttons);
            ASSERT_FALSE(buttons.empty());
            for (TouchButton* b : buttons) {
                const Rect c = b->object().getComponent<RectTransform>()->screenBounds();
                EXPECT_FALSE(overlaps(r, c)) << file << ": under " << b->object().name();
            }
            // Pixel check: the controls draw nothing over the character.
            int covered = 0;
            for (int y = std::max(0, int(r.y)); y < std::min(720, int(r.y + r.h)); ++y)
                for (int x = std::max(0, int(r.x)); x < std::min(1280, int(r.x + r.w)); ++x) {
                    const SceneShot::Rgb a = shot.at(x, y), b = bare[size_t(y) * 1280 + size_t(x)];
                    covered += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
                }
            EXPECT_EQ(covered, 0) << file;
        }
        // The wall is drawn as a boundary: a tall band of its own colour where it stands.
        const Vec2 wallPx = shot.pixelOf({wallX, ArenaLayout::kGroundTop + 1.5f});
        const int wallInk = shot.count(int(wallPx.x) - 12, int(wallPx.x) + 12, int(wallPx.y) - 60, int(wallPx.y) + 60, 1,
                                       [](SceneShot::Rgb c) { return c.b > 220 && c.g > 200 && c.r < 170; });
        EXPECT_GT(wallInk, 400) << file;
        std::printf("%s: hero %.0f,%.0f %.0fx%.0f  enemy %.0f,%.0f %.0fx%.0f  wall at %.0f\n", file, heroRect.x, heroRect.y,
                    heroRect.w, heroRect.h, enemyRect.x, enemyRect.y, enemyRect.w, enemyRect.h, wallPx.x);
    }
};

// The picture as two renders in a row show it: with the notice under test off, then on.
struct Pair {
    std::vector<SceneShot::Rgb> off, on;
    // How many pixels of `r` the notice changed.
    int changed(const Rect& r) const {
        int n = 0;
        for (int y = std::max(0, int(r.y)); y < std::min(720, int(r.y + r.h)); ++y)
            for (int x = std::max(0, int(r.x)); x < std::min(1280, int(r.x + r.w)); ++x) {
                const SceneShot::Rgb a = off[size_t(y) * 1280 + size_t(x)], b = on[size_t(y) * 1280 + size_t(x)];
                n += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
            }
        return n;
    }
};

class FightNotices : public FightView {
protected:
    CanvasGamePlay& canvas() {
        for (Object* o : world.roots())
            if (auto* c = o->getComponent<CanvasGamePlay>()) return *c;
        ADD_FAILURE() << "no CanvasGamePlay";
        return *static_cast<CanvasGamePlay*>(nullptr);
    }
    std::vector<SceneShot::Rgb> pixels(SceneShot& shot) {
        shot.render(world, mainCameraView(world), {0, 0, 0, 1});
        std::vector<SceneShot::Rgb> out;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) out.push_back(shot.at(x, y));
        return out;
    }
    Rect bounds(const Object& o) { return o.getComponent<RectTransform>()->screenBounds(); }
};

// The red hurt tint lies over the fight, never over the HUD or the controls.
TEST_F(FightNotices, TheHurtTintColoursTheWorldOnly) {
    SceneShot shot(1280, 720);
    Pair p;
    p.off = pixels(shot);
    canvas().ShowBlood(true);
    p.on = pixels(shot);
    shot.save("hurt_tint.png");
    EXPECT_GT(p.changed({400, 200, 400, 200}), 70000) << "the world is tinted";
    // The middles of opaque HUD pieces and controls (translucent ones let the tinted
    // world show through, as they should).
    Object& hud = *UIGamePlay::Ins()->object().parent();
    std::vector<Object*> opaque{hud.findDescendant("imgHp"), hud.findDescendant("imgHero"), hud.findDescendant("btnPause")};
    for (const char* name : {"Attack", "Dash", "Jump"}) opaque.push_back(InputControl::Ins()->object().findChild(name));
    for (Object* o : opaque) {
        ASSERT_NE(o, nullptr);
        const Rect r = bounds(*o);
        EXPECT_EQ(p.changed({r.x + r.w * 0.3f, r.y + r.h * 0.3f, r.w * 0.4f, r.h * 0.4f}), 0) << o->name();
    }
}

// "GO >>" and the wave banners draw over the fight and the controls, but a popup (the
// pause panel) covers them.
TEST_F(FightNotices, TheBannersAndTheArrowNeverDrawOverThePausePanel) {
    auto showNotices = [&](bool on) {
        CanvasGamePlay& c = canvas();
        c.ShowDirection(on);
        c.banner = on ? "WAVE 2" : "";
        c.bannerAlpha = on ? 1.0f : 0.0f;
    };
    SceneShot shot(1280, 720);
    Pair playing;
    showNotices(false);
    playing.off = pixels(shot);
    showNotices(true);
    playing.on = pixels(shot);
    const Rect band{0, 100, 1280, 200};  // where the banner and the arrow stand
    EXPECT_GT(playing.changed(band), 2000) << "shown while playing";

    PopupControl::Ins()->pause->setActive(true);
    frames(40);  // the panel slides in in real time
    Object& panel = *PopupControl::Ins()->pause->findChild("goLeft");
    Pair paused;
    showNotices(false);
    paused.off = pixels(shot);
    showNotices(true);
    paused.on = pixels(shot);
    shot.save("pause_over_notices.png");
    EXPECT_EQ(paused.changed(bounds(panel)), 0);
}

TEST_F(FightView, AtTheLeftWallTheHeroAndTheEnemyAreClearOfTheControls) {
    checkAtWall(ArenaLayout::kLeftWall, 1, "fight_left_wall.png");
}

TEST_F(FightView, AtTheRightWallTheHeroAndTheEnemyAreClearOfTheControls) {
    checkAtWall(ArenaLayout::kRightWall, -1, "fight_right_wall.png");
}

}  // namespace fb::test
