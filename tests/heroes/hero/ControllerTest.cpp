// The hero controller: set-up from the hero file, the bag and the boosters; appearance;
// running, turning, jumping, the air attack, dashing, stuns and grabs.
#include "heroes/HeroFixture.h"

#include "core/events/EventDispatcher.h"
#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "data/item/Bag.h"

namespace fb::test {
namespace {

class ControllerTest : public HeroWorld {
protected:
    // Equips bag item 5 (family id2, rarity, kind) in the hero's weapon slot, with the
    // hero at `heroLevel`.
    void equipSword(int id2, TypeItemDetail rarity, int level, bool inBag = true,
                    TypeItem kind = TypeItem::WeaponSwood, int heroLevel = 12) {
        DataItem2 bag;
        if (inBag) bag.listData.push_back(DataItemInfo2(5, id2, kind, rarity, level));
        ASSERT_TRUE(MyUtils::SaveData("DataItem.json", bag, false, kSentinelPassword));
        HeroInfo2 rec;
        rec.isUnlock = true;
        rec.currentLevel = heroLevel;
        rec.exp = 40;
        rec.slotItems[0].isSet = true;
        rec.slotItems[0].id = 5;
        ASSERT_TRUE(MyUtils::SaveData("DataPlayer1.json", rec, false, kSentinelPassword));
    }
    // Holds a move button for `n` frames.
    void run(std::string_view button, int n) {
        hold(button, true);
        frames(n);
        hold(button, false);
        frames(1);
    }
};

TEST_F(ControllerTest, StatsComeFromTheSavedLevelAndTheEquipment) {
    equipSword(1, TypeItemDetail::Legendary, 3);
    TestKit& h = spawnHero();
    const HeroInfo& info = *data->FindHero(HeroType::Player1);
    const ItemInfo& sword = *data->dataItem.FindItem(1, TypeItem::WeaponSwood, TypeItemDetail::Legendary);
    EXPECT_EQ(h.level, 12);
    EXPECT_FLOAT_EQ(h.hp, data->GetHpUpgrade(TypeItem::WeaponSwood, sword, 3) + GameManager::GetHp(12, info.hpStart));
    EXPECT_EQ(h.currentHP, h.hp);
    EXPECT_FLOAT_EQ(h.attackStartValue(), data->GetDamageUpgrade(TypeItem::WeaponSwood, sword, 3) +
                                              GameManager::GetDamage(12, info.attackStart));
    EXPECT_FLOAT_EQ(h.nextExp, data->GetNextExp(12));
    EXPECT_EQ(h.exp, 40);
    EXPECT_EQ(h.typeItemDetail, TypeItemDetail::Legendary);
    EXPECT_EQ(h.skillIndex, static_cast<int>(SkinPlayer::Heroic));
    EXPECT_EQ(h.ani()->skeleton()->skin().name, "Heroic");
    EXPECT_TRUE(h.usingEffect[0]);  // the Heroic Sword's effect 1
    EXPECT_EQ(std::count(h.usingEffect.begin(), h.usingEffect.end(), true), 1);
    EXPECT_EQ(h.maxComboAttack, 5);
    EXPECT_EQ(h.maxSkill, 4);  // level 12 unlocks the skill at index 3 (level 10)
    for (const Skill& s : h.listSkillHero) EXPECT_EQ(s.usedTime, -s.timeCoolDown);
}

TEST_F(ControllerTest, OnlyALegendaryWeaponGrantsItsEffect) {
    equipSword(1, TypeItemDetail::Rare, 1);
    TestKit& h = spawnHero();
    EXPECT_EQ(h.typeItemDetail, TypeItemDetail::Rare);
    EXPECT_EQ(std::count(h.usingEffect.begin(), h.usingEffect.end(), true), 0);
}

TEST_F(ControllerTest, ASlotWhoseItemLeftTheBagIsEmptied) {
    equipSword(1, TypeItemDetail::Legendary, 1, /*inBag=*/false);
    TestKit& h = spawnHero();
    EXPECT_FALSE(h.dataHero.heroInfo2.slotItems[0].isSet);
    EXPECT_EQ(h.typeItemDetail, TypeItemDetail::Normal);  // the template's
    EXPECT_EQ(h.hp, GameManager::GetHp(12, h.dataHero.hpStart));
    h.SaveData();  // the hero record keeps the change at its next save
    HeroInfo2 saved;
    ASSERT_TRUE(MyUtils::LoadGameData("DataPlayer1.json", saved, kSentinelPassword));
    EXPECT_FALSE(saved.slotItems[0].isSet);
}

// A bag id that came back for another hero's weapon gives this hero nothing, and a saved
// level outside 1..maxLevel fights at the nearest one; both are mended in the hero file.
TEST_F(ControllerTest, AnotherHerosWeaponOrALevelOutOfRangeNeverReachesTheFight) {
    equipSword(101, TypeItemDetail::Legendary, 3, true, TypeItem::WeaponHammer);  // the hammer family's
    {
        TestKit& h = spawnHero();
        EXPECT_FALSE(h.dataHero.heroInfo2.slotItems[0].isSet);
        EXPECT_EQ(h.typeItemDetail, TypeItemDetail::Normal);  // the template's
        EXPECT_EQ(h.hp, GameManager::GetHp(12, h.dataHero.hpStart));
        EXPECT_EQ(std::count(h.usingEffect.begin(), h.usingEffect.end(), true), 0);
        HeroInfo2 saved;
        ASSERT_TRUE(MyUtils::LoadGameData("DataPlayer1.json", saved, kSentinelPassword));
        EXPECT_FALSE(saved.slotItems[0].isSet);
    }
    struct Case {
        int saved, fights;
    };
    for (Case c : {Case{-1, 1}, Case{0, 1}, Case{1000000000, 100}}) {
        equipSword(1, TypeItemDetail::Normal, 1, true, TypeItem::WeaponSwood, c.saved);
        TestKit& h = spawnHero();
        EXPECT_EQ(h.level, c.fights) << c.saved;
        EXPECT_EQ(h.hp, data->GetHpUpgrade(TypeItem::WeaponSwood, *data->dataItem.FindItem(1, TypeItem::WeaponSwood,
                                                                                            TypeItemDetail::Normal), 1) +
                            GameManager::GetHp(c.fights, h.dataHero.hpStart))
            << c.saved;
        EXPECT_GT(h.currentHP, 0);
        HeroInfo2 saved;
        ASSERT_TRUE(MyUtils::LoadGameData("DataPlayer1.json", saved, kSentinelPassword));
        EXPECT_EQ(saved.currentLevel, c.fights);
    }
}

TEST_F(ControllerTest, BoostersAreConsumedByLoadingEvenIfTheLevelIsLeft) {
    Preferences& p = Preferences::global();
    for (int j : {0, 2, 3, 5}) p.setInt(PrefsKeys::SkillUse(j), 2);
    p.setInt(PrefsKeys::SkillUse(1), 1);  // unticked
    p.setInt(PrefsKeys::CountBuyBosster(0), 3);
    int daily = 0;
    EventDispatcher::Instance().RegisterListener(EventID::DailyQuest, [&](const std::any&) { ++daily; });
    TestKit& h = spawnHero();
    for (int j = 0; j < 6; ++j) EXPECT_EQ(h.usingBooster(j), j == 0 || j == 2 || j == 3 || j == 5) << j;
    EXPECT_EQ(h.hp, GameManager::GetHp(1, h.dataHero.hpStart) + 500);  // defence booster
    for (int j = 0; j < 6; ++j) EXPECT_EQ(p.getInt(PrefsKeys::SkillUse(j)), 0) << j;
    EXPECT_EQ(p.getInt(PrefsKeys::CountBuyBosster(0)), 2);
    EXPECT_EQ(p.getInt(PrefsKeys::CountBuyBosster(2)), 0);  // never below 0
    // Three pictures for four boosters: the fourth gets neither a picture nor the posts.
    EXPECT_EQ(daily, 3);
    EXPECT_EQ(panel->imgSkill[0]->sprite, data->dataItem.listSkillItem[0].icon);
    EXPECT_EQ(panel->imgSkill[2]->sprite, data->dataItem.listSkillItem[3].icon);
}

TEST_F(ControllerTest, TheTutorialFightsAtLevel39WithAFullCombo) {
    Preferences::global().setInt("IntroStart", 0);
    TestKit& h = spawnHero();
    const HeroInfo& info = h.dataHero;
    EXPECT_EQ(h.level, 39);
    EXPECT_FLOAT_EQ(h.critRate, std::clamp(GameManager::GetCritRate(39, info.critRateStart), 0.0f, 100.0f));
    EXPECT_FLOAT_EQ(h.critHit, std::clamp(GameManager::GetCritHit(39, info.critHitStart), 0.0f, 100.0f));
    EXPECT_FLOAT_EQ(h.hp, GameManager::GetHp(1, info.hpStart));  // hit points use the saved level
    EXPECT_EQ(h.maxComboAttack, 5);
    EXPECT_EQ(h.typeItemDetail, TypeItemDetail::Legendary);
}

TEST_F(ControllerTest, AppearanceHandsOverToThePlayer) {
    heroTemplate = Template{"Player1", [](Object& o) {
                                auto& kit = o.addComponent<TestKit>();
                                buildHero(o, kit, HeroRig{"skeletons/player1"});
                            }};
    TestKit& h = *world.pool().spawn(heroTemplate, {0, 0}).getComponent<TestKit>();
    h.LoadDataHero();
    h.StartAppear();
    frames(2);
    EXPECT_EQ(h.CurrentAnimation(), "appear");
    EXPECT_EQ(state(), GameState::menu);
    hold("MoveRight", true);
    seconds(0.5f);
    EXPECT_FALSE(h.canChangeAni);
    EXPECT_NEAR(h.transform().position().x, 0, 1e-3f);  // no control while appearing
    seconds(0.5f);
    EXPECT_TRUE(h.canChangeAni);
    EXPECT_EQ(state(), GameState::playing);
}

TEST_F(ControllerTest, TheFirstFrameOfAReversalStepsTheOldWay) {
    TestKit& h = spawnHero();
    const float x0 = h.transform().position().x;
    hold("MoveLeft", true);
    frames(3);  // input is read, one step is taken facing right, the body carries it
    const float x1 = h.transform().position().x;
    EXPECT_GT(x1, x0);
    EXPECT_TRUE(h.isFlipChar);
    frames(10);
    EXPECT_LT(h.transform().position().x, x1 - 0.5f);
    EXPECT_EQ(h.CurrentAnimation(), "run");
    hold("MoveLeft", false);
    frames(2);
    EXPECT_EQ(h.CurrentAnimation(), "idle");
}

TEST_F(ControllerTest, BothMoveButtonsMoveRight) {
    TestKit& h = spawnHero();
    const float x0 = h.transform().position().x;
    hold("MoveLeft", true);
    hold("MoveRight", true);
    frames(20);
    EXPECT_GT(h.transform().position().x, x0 + 1.0f);
    EXPECT_FALSE(h.isFlipChar);
}

TEST_F(ControllerTest, JumpIsRefusedInTheAir) {
    TestKit& h = spawnHero();
    tap("Jump");
    frames(5);
    EXPECT_TRUE(h.isJumping());
    EXPECT_EQ(h.CurrentAnimation(), "jump");
    const float vy = h.rib()->velocity().y;
    EXPECT_GT(vy, 5);
    tap("Jump");  // refused: not grounded
    EXPECT_LT(h.rib()->velocity().y, vy);
    seconds(1.2f);
    EXPECT_FALSE(h.isJumping());
    EXPECT_TRUE(h.grounded());
    EXPECT_EQ(h.CurrentAnimation(), "idle");
}

// The jump reaches its named height whatever the physics step: the win and boss-death
// slow motion (time scale 0.2, a step of 0.004 s) jumps as high as normal play, only slower.
TEST_F(ControllerTest, AJumpReachesItsHeightAtEveryTimeScale) {
    TestKit& h = spawnHero();
    ASSERT_FLOAT_EQ(h.jumpHeight, 2.02f);
    for (float scale : {1.0f, 0.2f}) {
        SCOPED_TRACE(scale);
        world.time().setTimeScale(scale);
        world.time().setFixedDeltaTime(Time::kDefaultFixedStep * scale);
        frames(3);
        ASSERT_TRUE(h.grounded());
        const float ground = h.transform().position().y;
        h.Jump();
        float apex = ground;
        for (int i = 0; i < 600; ++i) {
            frames(1);
            apex = std::max(apex, h.transform().position().y);
            if (i > 10 && h.grounded() && !h.isJumping()) break;
        }
        EXPECT_NEAR(apex - ground, h.jumpHeight, 0.08f);
        EXPECT_TRUE(h.grounded());
    }
    world.time().setTimeScale(1);
    world.time().setFixedDeltaTime(Time::kDefaultFixedStep);
}

TEST_F(ControllerTest, RunningOffALedgeTakesOffWithTheRunningPush) {
    TestKit& h = spawnHero(true, {19.0f, 0});
    hold("MoveRight", true);
    for (int i = 0; i < 60 && !h.isJumping(); ++i) frames(1);
    ASSERT_TRUE(h.isJumping());
    EXPECT_EQ(h.CurrentAnimation(), "jump");
    frames(2);
    EXPECT_GT(h.rib()->velocity().x, 3.0f);  // the push, not air control
}

TEST_F(ControllerTest, AirAttackForceDependsOnRisingOrFalling) {
    TestKit& h = spawnHero();
    h.forceJumpAtk = {300, 0};    // tell the two forces apart by their direction
    h.forceJumpAtk2 = {-300, 0};
    for (bool rising : {true, false}) {
        h.transform().setPosition({0, 0});
        frames(2);
        tap("Jump");
        frames(rising ? 3 : 30);
        ASSERT_EQ(h.rib()->velocity().y > 0, rising);
        h.NormalAttack();
        frames(2);
        EXPECT_EQ(h.rib()->velocity().x > 0, rising);
        EXPECT_EQ(h.CurrentAnimation(), "jump_attack");
        seconds(1.5f);  // land, landing strike, idle
        EXPECT_FALSE(h.isJumping());
    }
}

TEST_F(ControllerTest, LandingDuringAnAirAttackStrikesOnce) {
    TestKit& h = spawnHero();
    tap("Jump");
    frames(5);
    h.NormalAttack();
    h.NormalAttack();  // a second press in the air does nothing more
    for (int i = 0; i < 120 && !h.isJumpDownAtk(); ++i) frames(1);
    ASSERT_TRUE(h.isJumpDownAtk());
    EXPECT_EQ(h.ani()->sortingLayer, "Land");
    frames(12);
    EXPECT_EQ(std::count(h.started.begin(), h.started.end(), "jump_attack_land"), 1);
    seconds(0.5f);
    EXPECT_FALSE(h.isJumpDownAtk());
    EXPECT_FALSE(h.isAttacking);
    EXPECT_EQ(h.ani()->sortingLayer, "Player");
    EXPECT_EQ(h.CurrentAnimation(), "idle");
}

TEST_F(ControllerTest, DashCooldownCountsFromTheStartOfADash) {
    TestKit& h = spawnHero();
    const float x0 = h.transform().position().x;
    tap("Dash");
    EXPECT_TRUE(h.isDashing());
    EXPECT_TRUE(h.isProtect);
    EXPECT_TRUE(panel->btnDash->isCoolDown);
    seconds(0.4f);
    EXPECT_FALSE(h.isDashing());
    EXPECT_FALSE(h.isProtect);
    EXPECT_NEAR(h.transform().position().x - x0, 6.0f, 0.2f);
    tap("Dash");  // the first dash has ended, but 2.5 s have not gone by
    EXPECT_FALSE(h.isDashing());
    seconds(2.2f);
    tap("Dash");
    EXPECT_TRUE(h.isDashing());
}

TEST_F(ControllerTest, AShockingHitStunsForItsTime) {
    TestKit& h = spawnHero();
    Dummy& d = spawnDummy({1, 0}, 10);
    d.isShock = true;
    d.timeShock = 1.0f;
    strike(d);
    EXPECT_TRUE(h.isShocked);
    EXPECT_TRUE(h.stock->activeSelf());
    EXPECT_FALSE(h.triggerAtt[0]->activeSelf());
    EXPECT_EQ(h.ani()->state()->timeScale, 0);
    EXPECT_EQ(level->stunTexts, 1);
    hold("MoveRight", true);
    const float x = h.transform().position().x;
    seconds(0.5f);
    EXPECT_EQ(h.transform().position().x, x);  // no input while stunned
    seconds(0.6f);
    EXPECT_FALSE(h.isShocked);
    EXPECT_FALSE(h.stock->activeSelf());
    EXPECT_TRUE(h.triggerAtt[0]->activeSelf());
    EXPECT_EQ(h.ani()->state()->timeScale, 1);
    frames(5);
    EXPECT_GT(h.transform().position().x, x);
}

TEST_F(ControllerTest, AGrabOrAStunEndsTheRunningSkillCleanly) {
    TestKit& h = spawnHero();
    h.listSkillHero[1].isLoop = true;  // a looping skill, the hardest to end
    h.listSkillHero[1].time = 2;
    h.UseSkill(1);
    ASSERT_TRUE(h.isSkill);
    ASSERT_TRUE(h.isSkillLoop());
    h.Catch(1.5f);
    EXPECT_FALSE(h.isSkill);
    EXPECT_FALSE(h.isSkillLoop());
    h.Catch(1.5f);  // refused while grabbed
    seconds(1.6f);
    EXPECT_FALSE(h.isCatching);
    EXPECT_FALSE(h.isAttacking);
    // Nothing stays refused: a combo and a jump work again.
    h.NormalAttack();
    EXPECT_TRUE(h.isAttacking);
    EXPECT_EQ(h.CurrentAnimation(), "attack1");

    // A stun during the landing strike does not leave the strike's flags behind.
    seconds(1.0f);
    tap("Jump");
    frames(5);
    h.NormalAttack();
    for (int i = 0; i < 120 && !h.isJumpDownAtk(); ++i) frames(1);
    ASSERT_TRUE(h.isJumpDownAtk());
    DamageAttack shock;
    shock.canHurt = shock.isShock = true;
    shock.timeShock = 0.5f;
    h.TakeDamage(shock);
    seconds(0.7f);
    EXPECT_FALSE(h.isJumpDownAtk());
    EXPECT_EQ(h.ani()->sortingLayer, "Player");
    tap("Jump");
    frames(3);
    EXPECT_TRUE(h.isJumping());
}

// A shove from below during a skill (an enemy body rising under the hero) takes him off
// the ground: the skill's animation gives way to the jump's, so the skill must end there
// or it would refuse every later attack and skill.
TEST_F(ControllerTest, ASkillLiftedOffTheGroundEndsAndTheHeroFightsOn) {
    TestKit& h = spawnHero();
    h.UseSkill(0);
    ASSERT_TRUE(h.isSkill);
    h.rib()->setVelocity({0, 8});
    frames(3);
    ASSERT_TRUE(h.isJumping());
    EXPECT_FALSE(h.isSkill);
    EXPECT_FALSE(h.isAttacking);
    seconds(1.5f);
    ASSERT_TRUE(h.grounded());
    h.NormalAttack();
    EXPECT_EQ(h.CurrentAnimation(), "attack1");
}

// Enemy bodies are solid to the hero, but an enemy's head is no floor: a hero landing on
// one slides off to the open side (away from a wall) and lands on the ground.
TEST_F(ControllerTest, AHeroLandingOnAnEnemysHeadSlidesOff) {
    struct Case {
        const char* name;
        float heroX;       // where the hero drops, the enemy standing at 0
        float wallX;       // a wall close by (0: none)
        float expectSide;  // where he lands: -1 left of the enemy, +1 right
    } cases[] = {{"right of the centre", 0.1f, 0, +1}, {"left of the centre", -0.1f, 0, -1},
                 {"a wall on the right", 0.1f, 1.0f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& enemy = world.createObject("Enemy");
        enemy.setLayer(Layers::nameToLayer("Enemy"));
        enemy.addComponent<Rigidbody2D>(BodyType::Kinematic);
        enemy.addComponent<BoxCollider2D>(Vec2{0.9f, 1.8f}, Vec2{0, 0.9f});
        Object* wall = nullptr;
        if (c.wallX != 0) {
            wall = &world.createObject("Wall");
            wall->transform().setPosition({c.wallX, 3});
            wall->addComponent<BoxCollider2D>(Vec2{0.6f, 8});
        }
        TestKit& h = spawnHero(true, {c.heroX, 3.5f});
        seconds(2.5f);
        EXPECT_TRUE(h.grounded());
        EXPECT_FALSE(h.isJumping());
        const float x = h.object().transform().position().x;
        EXPECT_GT(x * c.expectSide, 0.5f) << "x " << x;
        EXPECT_LT(h.object().transform().position().y, 0.1f);
        world.destroy(h.object());
        world.destroy(enemy);
        if (wall) world.destroy(*wall);
        frames(1);
    }
}

// A low body (a hatchling spider) against a wall with a tall one (a boss) on its other
// side: there is no side to slide off to, so the hero stands on it and fights on.
TEST_F(ControllerTest, AHeroBoxedInOnAnEnemysHeadStandsOnIt) {
    auto body = [&](float x, Vec2 size) {
        Object& enemy = world.createObject("Enemy");
        enemy.setLayer(Layers::nameToLayer("Enemy"));
        enemy.transform().setPosition({x, 0});
        enemy.addComponent<Rigidbody2D>(BodyType::Kinematic);
        enemy.addComponent<BoxCollider2D>(size, Vec2{0, size.y * 0.5f});
    };
    body(0, {1.0f, 0.7f});
    body(-2.0f, {2.6f, 2.0f});
    Object& wall = world.createObject("Wall");
    wall.transform().setPosition({0.8f, 3});
    wall.addComponent<BoxCollider2D>(Vec2{0.6f, 8});
    TestKit& h = spawnHero(true, {0.1f, 3.5f});
    seconds(2.5f);
    EXPECT_TRUE(h.grounded());
    EXPECT_FALSE(h.isJumping());
    EXPECT_NEAR(h.object().transform().position().y, 0.7f, 0.1f);
    h.NormalAttack();
    EXPECT_EQ(h.CurrentAnimation(), "attack1");
}

// Two enemies standing shoulder to shoulder: a hero landing on them keeps sliding the
// way it started and gets off beyond the second, instead of rocking between the two.
TEST_F(ControllerTest, AHeroLandingOnTwoEnemiesSideBySideSlidesOffBoth) {
    for (float x : {-0.45f, 0.45f}) {
        Object& enemy = world.createObject("Enemy");
        enemy.setLayer(Layers::nameToLayer("Enemy"));
        enemy.transform().setPosition({x, 0});
        enemy.addComponent<Rigidbody2D>(BodyType::Kinematic);
        enemy.addComponent<BoxCollider2D>(Vec2{0.9f, 1.8f}, Vec2{0, 0.9f});
    }
    TestKit& h = spawnHero(true, {-0.3f, 3.5f});  // right of the first one's middle
    seconds(3.0f);
    EXPECT_TRUE(h.grounded());
    EXPECT_FALSE(h.isJumping());
    EXPECT_GT(h.object().transform().position().x, 0.9f);
    EXPECT_LT(h.object().transform().position().y, 0.1f);
}

}  // namespace
}  // namespace fb::test
