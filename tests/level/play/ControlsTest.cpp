// The level's on-screen controls in the whole gameplay scene: dressed for the hero, pressed
// by a pointer like a finger, with the cooldown overlays and seconds following the hero's
// skills.
#include <cmath>

#include "core/art/GameArt.h"
#include "heroes/controls/InputControl.h"
#include "heroes/kit/SkillHud.h"
#include "core/save/PrefsKeys.h"
#include "level/hud/ControlsFade.h"
#include "platform/ui/CanvasGroup.h"
#include "LevelFixture.h"
#include "platform/input/InputScript.h"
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
        if (script) script->feed(in, scriptFrame++, 0.0);
        else if (finger) in.pointerPress(*finger);
        else if (in.pointerHeld()) in.pointerRelease();
        UiEvents::global().process(world, in);
        world.step(kFrame);
    }
    // Plays an input script from the next frame on.
    void play(const std::string& text) {
        std::vector<ScriptError> errors;
        script.emplace(InputScript::parse(text, errors));
        scriptFrame = 0;
        ASSERT_TRUE(errors.empty()) << errors.front().format();
    }
    std::optional<ScriptPlayer> script;
    long scriptFrame = 0;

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

// Every control, tapped by every source for zero frames (down and up between two frames),
// acts: keys, the gamepad, a finger on the on-screen button, a script's named button.
TEST_F(Controls, AZeroLengthTapOfEveryControlActs) {
    PlayerControl& h = *hero();
    h.hp = h.currentHP = 1e9f;  // the waves may come while the test taps
    auto centre = [&](const char* name) {
        Vec2 c = control(name).getComponent<RectTransform>()->screenBounds().centre();
        return "pointer tap " + std::to_string(c.x) + " " + std::to_string(c.y);
    };
    auto facingLeft = [&] { return h.object().transform().flipped(); };
    auto facingRight = [&] { return !h.object().transform().flipped(); };
    const float y0 = h.object().transform().position().y;
    auto jumped = [&] { return h.object().transform().position().y > y0 + 0.2f; };
    auto attacked = [&] { return h.isAttacking; };
    auto dashed = [&] { return h.isDash; };
    auto skilled = [&] { return h.isSkill; };
    struct Case {
        std::string tap;
        std::function<bool()> acted;
    };
    const Case cases[] = {
        {"key tap J", attacked},         {"pad tap X", attacked},         {centre("Attack"), attacked},
        {"button tap Attack", attacked}, {"key tap A", facingLeft},       {"key tap D", facingRight},
        {"key tap Left", facingLeft},    {"key tap Right", facingRight},  {"pad tap DpadLeft", facingLeft},
        {"pad tap DpadRight", facingRight}, {centre("MoveLeft"), facingLeft}, {centre("MoveRight"), facingRight},
        {"key tap K", jumped},           {"key tap Space", jumped},       {"pad tap A", jumped},
        {centre("Jump"), jumped},        {"key tap L", dashed},           {"pad tap B", dashed},
        {centre("Dash"), dashed},        {"key tap U", skilled},          {"key tap I", skilled},
        {"pad tap LB", skilled},         {"pad tap RB", skilled},         {centre("Skill1"), skilled},
        {centre("Skill2"), skilled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap);
        // Back to rest: on the ground, doing nothing, every cooldown over.
        script.reset();
        for (int i = 0; i < 600 && (h.isAttacking || h.isSkill || h.isDash || !h.canChangeAni || jumped()); ++i) frame();
        seconds(PlayerControl::timeDash);
        for (Skill& s : h.listSkillHero) s.usedTime = -1e9f;
        ASSERT_FALSE(c.acted()) << "already so before the tap";
        play("0 " + c.tap + "\n");
        bool acted = false;
        for (int i = 0; i < 20 && !acted; ++i) {
            frame();
            acted = c.acted();
        }
        EXPECT_TRUE(acted);
    }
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

namespace fb::test {

// On a desktop the controls step aside: a key or the pad fades them out (still pressable),
// a click or a touch brings them back; the saved setting keeps them on.
TEST_F(Controls, TheControlsFadeForTheKeyboardAndPadAndComeBackOnAClick) {
    Object& canvas = *InputControl::Ins()->object().parent();
    auto* fade = canvas.getComponent<ControlsFade>();
    ASSERT_NE(fade, nullptr);
    auto drawnAlpha = [&] { return groupAlpha(control("Attack")); };
    EXPECT_FLOAT_EQ(drawnAlpha(), 1);
    struct Case {
        const char* press;
    } devices[] = {{"key tap D"}, {"pad tap X"}};
    for (const Case& c : devices) {
        SCOPED_TRACE(c.press);
        play(std::string("0 ") + c.press + "\n");
        for (int i = 0; i < 40; ++i) frame();
        EXPECT_FALSE(fade->shown());
        EXPECT_FLOAT_EQ(drawnAlpha(), 0);
        // A click in the play area brings them back.
        script.reset();
        frame(Vec2{640, 300});
        for (int i = 0; i < 12; ++i) frame();
        EXPECT_TRUE(fade->shown());
        EXPECT_FLOAT_EQ(drawnAlpha(), 1);
    }
    // Faded, a control still takes a finger (and the finger brings them back).
    play("0 key tap D\n");
    for (int i = 0; i < 40; ++i) frame();
    script.reset();
    const Vec2 attack = control("Attack").getComponent<RectTransform>()->screenBounds().centre();
    for (int i = 0; i < 600 && hero()->isAttacking; ++i) frame();
    frame(attack);
    frame(attack);
    EXPECT_TRUE(hero()->isAttacking);
    EXPECT_TRUE(fade->shown());
    // The autopilot's and the scripts' named buttons are not a keyboard.
    play("0 button tap Jump\n");
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_TRUE(fade->shown());

    // Always on: saved, and keys leave them shown.
    ControlsFade::setAlwaysOn(true);
    EXPECT_EQ(Preferences::global().getInt(PrefsKeys::ControlsAlwaysOn), 1);
    play("0 key tap D\n");
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_TRUE(fade->shown());
    EXPECT_FLOAT_EQ(drawnAlpha(), 1);
}

}  // namespace fb::test
