// Kit 2's combo with the real Player2 template: five heavy steps whose second and fourth
// burst the dark blast (the fourth with a big shake), the sorting layers, and the
// template's own names.
#include "Kit2Fixture.h"

namespace fb::test {
namespace {

class Kit2ComboTest : public Kit2World {
protected:
    // Holds Attack for `held` seconds, then waits for the hero to stand idle, counting
    // the dark blasts and watching the camera.
    void comboAndWatch(float held) {
        hold("Attack", true);
        for (int i = 0; i < 5 * 60; ++i) {
            if (i == static_cast<int>(held * 60)) hold("Attack", false);
            frames(1);
            for (Object* r : world.roots())
                if (r->poolTemplate() == &player2ImpactTemplate() && r->activeSelf() &&
                    std::find(blasts.begin(), blasts.end(), Ref<Object>(r)) == blasts.end())
                    blasts.emplace_back(r);
            shook = shook || camera->isShaking();
            if (i > held * 60 && !kit->isAttacking && kit->CurrentAnimation() == "idle") break;
        }
    }
    std::vector<Ref<Object>> blasts;  // every blast seen
    bool shook = false;
};

TEST_F(Kit2ComboTest, ALegendaryHammerChainsFiveStepsAndTheSecondAndFourthBurstTheBlast) {
    for (bool flipped : {false, true}) {
        SCOPED_TRACE(flipped);
        auto h = spawnPlayer2();
        h->typeItemDetail = TypeItemDetail::Legendary;
        h->FlipCharacter(flipped);
        const float sign = flipped ? -1.0f : 1.0f;
        Ref<Dummy> foe(&spawnDummy(h->transform().position() + Vec2{1.4f * sign, 0}, 0));
        blasts.clear();
        shook = false;
        const float x0 = h->transform().position().x;
        comboAndWatch(1.4f);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(h->count("attack" + std::to_string(i)), 1) << i;
        EXPECT_EQ(blasts.size(), 2u);
        for (const Ref<Object>& b : blasts) {
            ASSERT_TRUE(b);
            EXPECT_EQ(b->transform().flipped(), flipped);
            EXPECT_GT((b->transform().position().x - x0) * sign, 0.5f);  // ahead of the hero
        }
        EXPECT_TRUE(shook);
        EXPECT_GE(foe->taken.size(), 5u);
        EXPECT_GT((h->transform().position().x - x0) * sign, 1.0f);  // the lunges
        EXPECT_EQ(h->sortingLayer(), "Player");
        EXPECT_EQ(h->countAttack, 0);
        world.destroy(h->object());
        world.destroy(foe->object());
        frames(1);
    }
}

// The second step draws on "Land"; a combo that stops there goes back to "Player".
TEST_F(Kit2ComboTest, AComboThatEndsAtStepTwoGoesBackToThePlayerSortingLayer) {
    auto h = spawnPlayer2();
    h->NormalAttack();
    frames(3);
    h->NormalAttack();  // asks for step 2 before step 1's call
    ASSERT_TRUE(waitFor([&] { return h->CurrentAnimation() == "attack2"; }, 1));
    bool land = false;
    for (int i = 0; i < 120 && h->isAttacking; ++i) {
        frames(1);
        land |= h->sortingLayer() == "Land";
    }
    EXPECT_TRUE(land);
    EXPECT_EQ(h->count("attack3"), 0);
    EXPECT_FALSE(h->isAttacking);
    EXPECT_EQ(h->sortingLayer(), "Player");
}

TEST_F(Kit2ComboTest, TheTemplateNamesMatchTheSkeletonAndItsPoints) {
    Object& o = world.pool().spawn(player2Template(), {0, 0});
    auto* control = o.getComponent<Player2Control>();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->heroType, HeroType::Player2);
    ASSERT_EQ(control->aniSkill.size(), 5u);
    for (const SkillTypeToString& s : control->aniSkill)
        for (const std::string& n : s.nameSkill) EXPECT_GT(control->ani()->animationDuration(n), 0) << n;
    for (const std::string& n : control->atk) EXPECT_GT(control->ani()->animationDuration(n), 0) << n;
    ASSERT_EQ(control->posCallEffectSkill.size(), 3u);
    // The points sit at their bones (docs/player2.md): the blast's x and the wave ahead.
    EXPECT_NEAR(control->posCallEffectSkill[1]->transform().localPosition().x, 1.5f, 0.01f);
    EXPECT_NEAR(control->posCallEffectSkill[2]->transform().localPosition().x, 1.1f, 0.01f);
    EXPECT_NEAR(control->posFollow->transform().localPosition().y, 4.4f, 0.01f);
    ASSERT_FALSE(control->triggerAtt.empty());
    EXPECT_EQ(control->triggerAtt[0]->name(), "hitbox_whirl");
    for (const char* skin : {"skin1", "Blaze", "ChaosEarth", "Emperor", "Heroic", "InternalFlame", "King", "Ragnarok", "Undea"})
        EXPECT_NE(std::find(control->skinPlayer.begin(), control->skinPlayer.end(), skin), control->skinPlayer.end()) << skin;
    // Every listed skill of the hero's table has an animation.
    control->LoadDataHero();
    ASSERT_EQ(control->listSkillHero.size(), 5u);
    for (const Skill& s : control->listSkillHero) EXPECT_FALSE(control->GetNameSkill(s.typeName).empty()) << s.mName;
    EXPECT_TRUE(control->listSkillHero[0].isLoop);  // the whirl, on the first button
    EXPECT_EQ(control->listSkillHero[0].typeName, 0);
}

}  // namespace
}  // namespace fb::test
