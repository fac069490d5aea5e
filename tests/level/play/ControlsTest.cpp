// The level's on-screen controls in the whole gameplay scene: dressed for the hero, pressed
// by a pointer like a finger, with the cooldown overlays and seconds following the hero's
// skills.
#include <cmath>

#include "core/art/GameArt.h"
#include "heroes/controls/InputControl.h"
#include "heroes/kit/SkillHud.h"
#include "LevelFixture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiImage.h"

namespace fb::test {

class Controls : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        world.registerScene(kSceneMenu, [](World&) {});
        map = &world.createObject("MapControl").addComponent<MapControl>();
        world.createObject("DataControl").addComponent<DataControl>();
        buildGamePlayScene(world);
        for (int i = 0; i < 600 && !(hero() && hero()->canChangeAni); ++i) frame();
        ASSERT_NE(hero(), nullptr);
        ASSERT_TRUE(hero()->canChangeAni);
    }
    void TearDown() override {
        UiEvents::global().reset();
        LevelWorld::TearDown();
    }
    PlayerControl* hero() const { return PlayerControl::Main(); }
    // One frame as the app runs it: input, then the UI's pointer routing, then the world.
    void frame(std::optional<Vec2> finger = {}) {
        Input& in = Input::global();
        in.beginFrame();
        if (finger) in.pointerPress(*finger);
        else if (in.pointerHeld()) in.pointerRelease();
        UiEvents::global().process(world, in);
        world.step(kFrame);
    }
    Object& control(const char* name) {
        Object* o = InputControl::Ins()->object().findChild(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
};

TEST_F(Controls, EveryControlIsOnScreenAndDressedForTheHero) {
    Input& in = Input::global();
    struct Case {
        const char* name;
        const char* picture;
        bool enabled;
    } cases[] = {{"MoveLeft", "ctrl_left", true},     {"MoveRight", "ctrl_right", true}, {"Attack", "ctrl_attack", true},
                 {"Jump", "ctrl_jump", true},         {"Dash", "ctrl_dash", true},       {"Skill1", "skill_Player1_0", true},
                 {"Skill2", "skill_Player1_1", true}, {"Skill3", "icon_lock", false},   {"Skill4", "icon_lock", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& o = control(c.name);
        EXPECT_TRUE(o.activeInHierarchy());
        EXPECT_EQ(o.getComponent<UiImage>()->sprite, c.picture);
        EXPECT_TRUE(Sprites::has(c.picture));
        EXPECT_EQ(in.buttonEnabled(c.name), c.enabled);
    }
}

TEST_F(Controls, AFingerOnTheMovePadWalksTheHeroAndOnAttackStrikes) {
    const float x0 = hero()->object().transform().position().x;
    const Vec2 right = control("MoveRight").getComponent<RectTransform>()->screenBounds().centre();
    for (int i = 0; i < 30; ++i) frame(right);
    frame();
    EXPECT_GT(hero()->object().transform().position().x, x0 + 1.0f);

    const Vec2 attack = control("Attack").getComponent<RectTransform>()->screenBounds().centre();
    frame(attack);
    frame(attack);
    EXPECT_TRUE(hero()->isAttacking);
}

TEST_F(Controls, ASkillsCooldownShowsOnItsButtonAndEmpties) {
    const Vec2 skill = control("Skill1").getComponent<RectTransform>()->screenBounds().centre();
    frame(skill);
    frame();
    auto* cd = control("Skill1").getComponent<ButtonCooldown>();
    ASSERT_NE(cd, nullptr);
    ASSERT_TRUE(cd->isCoolDown);
    UiImage* overlay = cd->imgCoolDown.get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->object().activeInHierarchy());
    Text* left = cd->txtCoolDown.get();
    ASSERT_NE(left, nullptr);
    const float cooldown = hero()->listSkillHero[0].timeCoolDown;
    EXPECT_EQ(left->text, std::to_string(static_cast<int>(std::ceil(cooldown - kFrame))));
    const float full = overlay->fillAmount;
    seconds(2.0f);
    EXPECT_LT(overlay->fillAmount, full);
    EXPECT_EQ(left->text, std::to_string(static_cast<int>(std::ceil(cooldown - 2.0f - kFrame))));
    seconds(cooldown);
    EXPECT_FALSE(cd->isCoolDown);
    EXPECT_FALSE(overlay->object().activeInHierarchy());
    EXPECT_FALSE(left->object().activeInHierarchy());
}

}  // namespace fb::test

namespace fb::test {

// The gameplay scene installs the skill HUD: the kit's dark overlay and buff show on it
// while the skill runs and go when it ends.
TEST_F(Controls, TheSceneShowsTheKitsOverlayAndBuff) {
    SkillHud* hud = SkillHud::Ins();
    ASSERT_NE(hud, nullptr);
    for (Skill& s : hero()->listSkillHero) s.usedTime = -100;
    for (int i = 0; i < 120 && !hero()->grounded(); ++i) frame();
    hero()->UseSkill(1);  // Vanishing Step: the dark overlay
    ASSERT_TRUE(hero()->isSkill);
    bool dark = false;
    for (int i = 0; i < 5 * 60 && hero()->isSkill; ++i) {
        frame();
        dark |= hud->shown(SkillHud::Piece::dark);
    }
    EXPECT_TRUE(dark);
    EXPECT_FALSE(hud->shown(SkillHud::Piece::dark));
    hero()->UseSkill(2);  // Battle Fury: the buff
    frame();
    EXPECT_TRUE(hud->shown(SkillHud::Piece::buff));
}

}  // namespace fb::test
