// The input reader, the control panel and its cooldown overlays, and the swipe rule.
#include "heroes/HeroFixture.h"

#include "heroes/input/SwipeManager.h"

namespace fb::test {
namespace {

class InputTest : public HeroWorld {};

TEST_F(InputTest, AQuickTapAttacksAtOnceAFirstPressOnTheNextFrame) {
    TestKit& h = spawnHero();
    hold("Attack", true);
    frames(1);
    EXPECT_EQ(h.countAttack, 0);  // first press after a pause: nothing on its own frame
    frames(1);
    EXPECT_EQ(h.countAttack, 1);  // the hold rule fires
    hold("Attack", false);
    frames(1);
    seconds(0.6f);  // the combo ends
    ASSERT_EQ(h.countAttack, 0);
    // A press within 0.5 s of the last release attacks on the frame it goes down.
    hold("Attack", true);
    frames(1);
    EXPECT_EQ(h.countAttack, 0) << "0.6 s after the release: too late for the tap rule";
    hold("Attack", false);
    frames(3);
    hold("Attack", true);
    frames(1);
    EXPECT_GE(h.countAttack, 1);
}

// A first press let go before the hold rule saw it still attacks, once: let go inside its
// own frame (a script tap) or on the next frame (a 30 ms press).
TEST_F(InputTest, AFirstPressLetGoBeforeTheHoldRuleAttacksOnce) {
    struct Case {
        const char* script;
        int attackFrame;  // the frame the attack starts on
    } cases[] = {{"5 button tap Attack\n", 5}, {"5 button down Attack\n+1 button up Attack\n", 6}};
    TestKit& h = spawnHero();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        seconds(1.0f);  // long after any release: no quick-tap rule
        play(c.script);
        int attacks = 0, firstFrame = -1;
        for (int i = 0; i < 40; ++i) {
            bool before = h.isAttacking;
            frames(1);
            if (h.isAttacking && !before) {
                if (firstFrame < 0) firstFrame = static_cast<int>(frameNo - 1);
                ++attacks;
            }
        }
        EXPECT_EQ(firstFrame, c.attackFrame);
        EXPECT_EQ(attacks, 1);
    }
}

// An attack pressed on the frame a direction goes down swings that way: a zero-length tap
// (the hero's movement has not turned it yet on that frame) and a held first press.
TEST_F(InputTest, AnAttackWithADirectionHeldTurnsFirst) {
    struct Case {
        const char* script;
        const char* direction;
    } cases[] = {{"30 button down MoveLeft\n+0 button tap Attack\n", "left"},
                 {"30 button down MoveRight\n+0 button down Attack\n+5 button up Attack\n", "right"}};
    TestKit& h = spawnHero();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        seconds(1.0f);
        h.FlipCharacter(std::string(c.direction) == "right");  // facing away
        play(c.script);
        bool wrongWay = false, attacked = false;
        for (int i = 0; i < 120 && !attacked; ++i) {
            bool before = h.isAttacking;
            frames(1);
            if (h.isAttacking && !before) {
                attacked = true;
                wrongWay = h.object().transform().flipped() != (std::string(c.direction) == "left");
            }
        }
        EXPECT_TRUE(attacked);
        EXPECT_FALSE(wrongWay);
        hold("MoveLeft", false);
        hold("MoveRight", false);
        frames(1);
    }
}

TEST_F(InputTest, HoldingAttackAddsComboStepsEveryTenthOfASecond) {
    Preferences::global().setInt("IntroStart", 0);  // tutorial: a legendary combo
    TestKit& h = spawnHero();
    hold("Attack", true);
    frames(2);
    EXPECT_EQ(h.countAttack, 1);
    seconds(0.1f);
    EXPECT_EQ(h.countAttack, 2);
    seconds(0.2f);
    EXPECT_EQ(h.countAttack, 4);
}

TEST_F(InputTest, AReleaseLongAfterThePreviousOneClearsTheCombo) {
    TestKit& h = spawnHero();
    h.countAttack = 2;  // a combo that never finished
    seconds(0.8f);
    tap("Attack");
    EXPECT_EQ(h.countAttack, 0);
    EXPECT_FALSE(h.canResetCombo);
}

TEST_F(InputTest, NoInputWhileStunnedDashingOrOutOfPlay) {
    TestKit& h = spawnHero();
    h.isShocked = true;
    hold("MoveRight", true);
    frames(10);
    EXPECT_EQ(h.MoveDir.x, 0);
    h.isShocked = false;
    hold("MoveRight", false);
    frames(1);
    GameManager::Ins()->gameState = GameState::menu;
    tap("Skill1");
    frames(3);
    EXPECT_FALSE(h.isSkill);  // skills and attacks only while playing
    tap("Jump");
    frames(3);
    EXPECT_TRUE(h.isJumping());  // jumping works in any state
}

TEST_F(InputTest, PanelLocksSlotsBeyondTheListOrTheLevel) {
    std::vector<Skill> skills(3);
    for (int i = 0; i < 3; ++i) {
        skills[i].icon = "icon" + std::to_string(i);
        skills[i].levelUnlock = i * 10;
    }
    Input& in = Input::global();
    panel->LoadSkill(10, skills, "atk", "dash", "jump");
    EXPECT_TRUE(in.buttonEnabled("Skill1"));
    EXPECT_TRUE(in.buttonEnabled("Skill2"));
    EXPECT_FALSE(in.buttonEnabled("Skill3"));  // needs level 20
    EXPECT_EQ(in.buttonPictures("Skill3").normal, panel->iconLockSkill);
    EXPECT_FALSE(in.buttonEnabled("Skill4"));  // no such skill
    EXPECT_EQ(in.buttonPictures("Skill4").normal, panel->iconLockSkill);
    EXPECT_EQ(in.buttonPictures("Skill1").normal, "icon0");
    EXPECT_EQ(in.buttonPictures("Attack").pressed, "atk");
    EXPECT_EQ(in.buttonPictures("Dash").normal, "dash");
    Preferences::global().setInt("IntroStart", 0);  // the tutorial unlocks every existing skill
    panel->LoadSkill(1, skills, "atk", "dash", "jump");
    EXPECT_TRUE(in.buttonEnabled("Skill3"));
    EXPECT_FALSE(in.buttonEnabled("Skill4"));
}

TEST_F(InputTest, CooldownOverlayEmptiesInItsTimeAtAnyFrameRate) {
    for (float dt : {1.0f / 30.0f, 1.0f / 144.0f}) {
        ButtonCooldown& b = *panel->btnSkills[0];
        auto& img = world.createObject("overlay").addComponent<UiImage>();
        b.imgCoolDown = Ref<UiImage>(&img);
        world.createObject("updates").addComponent<ManagerUpdate>();
        b.onDeactivated();
        b.onActivated();  // registers with the new manager
        b.StartCoolDown(2.5f);
        float t = 0;
        while (b.isCoolDown && t < 5) {
            world.step(dt);
            t += dt;
        }
        EXPECT_NEAR(t, 2.5f, 2 * dt) << dt;
        EXPECT_FALSE(img.object().activeSelf());
    }
}

TEST_F(InputTest, SwipesNeedLengthAndAClearAxis) {
    auto& swipe = world.createObject("swipe").addComponent<SwipeManager>();
    Input& in = Input::global();
    struct Case { Vec2 to; SwipeState expected; };
    for (Case c : {Case{{40, 0}, SwipeState::None}, Case{{80, 0}, SwipeState::Right}, Case{{-80, 0}, SwipeState::Left},
                   Case{{0, -80}, SwipeState::Up}, Case{{0, 80}, SwipeState::Down}, Case{{60, 60}, SwipeState::None}}) {
        in.beginFrame();
        in.pointerPress({500, 300});
        swipe.DetectSwipe();
        in.beginFrame();
        in.pointerMove(Vec2{500, 300} + c.to);
        swipe.DetectSwipe();
        EXPECT_EQ(SwipeManager::swipeDirection, c.expected) << c.to.x << "," << c.to.y;
        in.beginFrame();
        swipe.DetectSwipe();  // reported for one frame only
        EXPECT_EQ(SwipeManager::swipeDirection, SwipeState::None);
        in.beginFrame();
        in.pointerRelease();
        swipe.DetectSwipe();
    }
}

}  // namespace
}  // namespace fb::test
