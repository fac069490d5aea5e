// Coins and pickups: the flight, collection, expiry, and the buffs they grant.
#include "LevelFixture.h"
#include "level/pickups/CoinInGame.h"
#include "level/pickups/UIItemBuff.h"

namespace fb::test {

// Throws pickups into a running one-enemy level and checks when they can be taken, when they
// vanish and what they give the hero. drop() takes an object from the pool and throws it at once,
// so the flight and the lifetime both count from that call. A test then lets time run and either
// calls GetCoin() itself or leaves the coin to the hero's collector. Results are read from the
// hero's counters and bonus shares and from the flags of the UIItemBuff, which SetUp() adds before
// the level starts.
class Pickups : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        buildSpawnerLevel();
        buffs = &world.createObject("Buffs").addComponent<UIItemBuff>();
        LevelInfo level;
        level.listTurn = {waveOf({group(EnemyType::enemy1, 1)})};
        startWith(level);
        hero = spawner->playerControl();
    }
    CoinInGame& drop(TypeItemDrop kind, Vec2 at = {6, 0}) {
        Object& o = world.pool().spawn(pickupTemplate(kind), at);
        auto* c = o.getComponent<CoinInGame>();
        c->ThrowCoin();
        return *c;
    }
    UIItemBuff* buffs = nullptr;
    PlayerControl* hero = nullptr;
};

TEST_F(Pickups, CoinIsCollectableOnlyAfterItsFlight) {
    CoinInGame& coin = drop(TypeItemDrop::coin);
    const int before = hero->coinCollect;
    // The flight must end between 0.4 s and 0.6 s: the first GetCoin() comes too early and has to
    // leave both the hero's count and the coin unchanged.
    seconds(0.4f);
    coin.GetCoin();
    EXPECT_EQ(hero->coinCollect, before);
    EXPECT_TRUE(coin.object().activeInHierarchy());
    seconds(0.2f);
    coin.GetCoin();
    EXPECT_EQ(hero->coinCollect, before + 3);
    EXPECT_FALSE(coin.object().activeInHierarchy());
    coin.GetCoin();  // once only
    EXPECT_EQ(hero->coinCollect, before + 3);
}

TEST_F(Pickups, HerosCollectorPicksUpAWaitingCoin) {
    CoinInGame& coin = drop(TypeItemDrop::coin);
    seconds(0.6f);
    const int before = hero->coinCollect;
    Object& o = coin.object();
    // Kinematic, so that gravity cannot pull the coin away from the spot where it is placed.
    // GetCoin() is not called here, so the count can rise only through contact with the hero.
    o.getComponent<Rigidbody2D>()->setKinematic(true);
    o.transform().setPosition(hero->object().transform().position() + Vec2{0, 0.8f});
    frames(4);
    EXPECT_EQ(hero->coinCollect, before + 3);
    EXPECT_FALSE(o.activeInHierarchy());
}

TEST_F(Pickups, UntouchedCoinGoesSixSecondsAfterTheThrow) {
    CoinInGame& coin = drop(TypeItemDrop::coin, {-8, 0});
    seconds(5.9f);
    EXPECT_TRUE(coin.object().activeInHierarchy());
    seconds(0.2f);
    EXPECT_FALSE(coin.object().activeInHierarchy());
}

TEST_F(Pickups, SecondDamagePickupRestartsTheBuff) {
    seconds(0.6f);
    CoinInGame& a = drop(TypeItemDrop::damage);
    seconds(0.6f);
    a.GetCoin();
    EXPECT_TRUE(buffs->showDamage);
    seconds(5);
    CoinInGame& b = drop(TypeItemDrop::damage);
    seconds(0.6f);
    b.GetCoin();
    seconds(7.5f);  // 12.5 s after the first, 7.5 s after the second
    EXPECT_TRUE(buffs->showDamage);
    // A restarted buff keeps a single share of 1.5 times the attack; two stacked pickups would
    // give 3 times.
    EXPECT_FLOAT_EQ(hero->bonusAttack, hero->attack * 1.5f);
    seconds(0.7f);
    EXPECT_FALSE(buffs->showDamage);
    EXPECT_EQ(hero->bonusAttack, 0.0f);
}

// The kit's attack buff (8 s) and the damage pickup (8 s) each hold their own share of
// the bonus: together they add up, and whichever ends first leaves the other in force.
TEST_F(Pickups, ADamagePickupAndTheKitsBuffKeepTheirOwnShares) {
    for (bool buffFirst : {true, false}) {
        SCOPED_TRACE(buffFirst ? "buff first" : "pickup first");
        seconds(1);
        ASSERT_TRUE(hero->grounded());
        ASSERT_EQ(hero->bonusAttack, 0.0f);
        // Puts the last use far in the past, so the second round is not held up by the skill used
        // in the first.
        for (Skill& sk : hero->listSkillHero) sk.usedTime = -100;
        auto buff = [&] {
            hero->UseSkill(2);  // Battle Fury: half the attack for 8 s
            ASSERT_TRUE(hero->isSkill);
        };
        auto pickup = [&] {
            CoinInGame& c = drop(TypeItemDrop::damage, hero->object().transform().position() + Vec2{1, 0});
            seconds(0.6f);
            c.GetCoin();
            frames(1);
        };
        if (buffFirst) buff();
        else pickup();
        seconds(2);
        if (buffFirst) pickup();
        else buff();
        frames(1);
        const float fury = hero->bonusShare(HeroShare::skill), item = hero->bonusShare(HeroShare::pickup);
        EXPECT_FLOAT_EQ(fury, 0.5f * hero->attackStartValue());
        EXPECT_GT(item, 0);
        EXPECT_FLOAT_EQ(hero->bonusAttack, fury + item);
        // With the buff first, it is about 8.8 s old here and the pickup about 6.2 s. With the
        // pickup first, the ages are about 8.2 s and 6.2 s. Only the earlier one has passed its 8
        // s.
        seconds(6.2f);  // the first one is over, the second one runs
        if (buffFirst) {
            EXPECT_EQ(hero->bonusShare(HeroShare::skill), 0.0f);
            EXPECT_FLOAT_EQ(hero->bonusAttack, hero->bonusShare(HeroShare::pickup));
            EXPECT_GT(hero->bonusAttack, 0);
        } else {
            EXPECT_FLOAT_EQ(hero->bonusAttack, fury);
        }
        seconds(3);
        EXPECT_EQ(hero->bonusAttack, 0.0f);
    }
}

TEST_F(Pickups, ShieldProtectsForEightSeconds) {
    CoinInGame& s = drop(TypeItemDrop::shield);
    seconds(0.6f);
    s.GetCoin();
    frames(2);
    EXPECT_TRUE(hero->isProtectByItem);
    // Brackets the end: still protected 7 s after collection, no longer at 8.2 s.
    seconds(7.0f);
    EXPECT_TRUE(hero->isProtectByItem);
    seconds(1.2f);
    EXPECT_FALSE(hero->isProtectByItem);
    EXPECT_FALSE(buffs->showShield);
}

TEST_F(Pickups, HealingStopsAtTheMaximum) {
    // Only a tenth of the hit points is missing, so the result must land exactly on the maximum.
    hero->currentHP = hero->hp * 0.9f;
    CoinInGame& h = drop(TypeItemDrop::hp);
    seconds(0.6f);
    h.GetCoin();
    EXPECT_FLOAT_EQ(hero->currentHP, hero->hp);
}

}  // namespace fb::test
