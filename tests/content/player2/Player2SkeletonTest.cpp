// The second hero's skeletons: every name the kit reads is there (docs/player2.md), its
// events sit where the kit needs them, strikes hit inside their windows, the whirl's box is
// open through its turn, and the effect skeletons have the animations and events their
// components play.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/HeroSkeleton.h"

namespace fb {
namespace {

using namespace hero_skeleton;

// Each animation is paired with the events expected of it, in order, or with {} where none is
// listed. A name the kit starts to use must be added here to be covered.
TEST(Player2Skeleton, HasEveryAnimationAndEventTheKitPlays) {
    expectKitNames({
        .skeleton = "player2",
        .animations = {
            {"idle", {}}, {"run", {}}, {"jump", {}}, {"jump_air", {}}, {"jump_attack", {}},
            {"appear", {}}, {"die", {}},
            {"attack1", kStep}, {"attack2", kStep}, {"attack3", kStep}, {"attack4", kStep},
            {"attack5", {"move", "move_end", "start", "call", "end"}},
            {"jump_attack_land", {"start"}},
            {"dash", {"move_end"}},
            {"skill1", {}},
            {"skill2", {"start"}},
            {"skill3", {"start"}},
            {"skill4", {"start"}},
            {"skill5", {"move", "move_end", "start"}},
        },
        .bones = {"posFollow", "posHeal", "posCheckGround", "posCallEffectSkill0", "posCallEffectSkill1",
                  "posCallEffectSkill2", "hammer"},
        .slots = {},
    });
    auto d = load("player2");
    ASSERT_TRUE(d);
    // The comparison is strict, so a dash of exactly 0.28 s fails.
    EXPECT_GT(d->animationDuration("dash"), 0.28f);  // never shorter than the dash's glide
}

TEST(Player2Skeleton, StrikesHitInsideTheirWindowsAndTheWhirlStrikesEveryTurn) {
    auto d = load("player2");
    const struct { const char* animation; const char* box; } strikes[] = {
        {"attack1", "hammer"}, {"attack2", "hammer"}, {"attack3", "hammer"}, {"attack4", "hammer"},
        {"attack5", "sweep"},  {"jump_attack_land", "sweep"}, {"skill4", "sweep"}, {"skill5", "sweep"},
    };
    for (const auto& s : strikes) {
        const Animation* a = d->findAnimation(s.animation);
        ASSERT_NE(a, nullptr);
        // -1 stands for "no start event found" and is turned into a failure by the assertion
        // below, while a start at time 0 still counts. The loop does not break, so with several
        // starts the last one is sampled.
        float hit = -1;
        for (const EventKey& e : a->events)
            if (d->events[size_t(e.event)].name == "start") hit = e.time;
        ASSERT_GE(hit, 0) << s.animation;
        EXPECT_TRUE(openBoxes(d, s.animation, hit).count(s.box)) << s.animation;
    }
    const Animation* whirl = d->findAnimation("skill1");
    ASSERT_NE(whirl, nullptr);
    // Fixed times pin the window: open by 0.05 s, still open at 0.3 s, shut by 0.39 s. If skill1
    // is retimed, these numbers have to move with it.
    EXPECT_TRUE(openBoxes(d, "skill1", 0.05f).count("whirl"));
    EXPECT_TRUE(openBoxes(d, "skill1", 0.3f).count("whirl"));
    EXPECT_FALSE(openBoxes(d, "skill1", 0.39f).count("whirl"));  // shut before the next turn opens it again
    // Shows that the box belongs to the skill and is not simply left open whatever plays.
    EXPECT_FALSE(openBoxes(d, "idle", 0.5f).count("whirl"));
}

TEST(Player2Skeleton, TheEffectSkeletonsHaveWhatTheirComponentsPlay) {
    const struct { const char* skeleton; std::vector<std::string> animations; std::vector<std::string> events; } table[] = {
        {"player2_wave", {"wave"}, {"call", "end", "boomb"}},
        {"player2_quake", {"rise", "roll", "crumble"}, {}},
        {"player2_impact", {"burst", "smoke", "fade"}, {}},
        {"player2_guard", {"guard"}, {}},
    };
    for (const auto& row : table) {
        auto d = load(row.skeleton);
        ASSERT_TRUE(d) << row.skeleton;
        for (const std::string& a : row.animations) EXPECT_NE(d->findAnimation(a), nullptr) << row.skeleton << " " << a;
        // Finding an event only proves that the skeleton declares it. An empty list leaves nothing
        // to check, as for the quake, impact and guard effects.
        for (const std::string& e : row.events) EXPECT_NE(d->findEvent(e), nullptr) << row.skeleton << " " << e;
    }
    auto wave = load("player2_wave");
    // For the wave the order counts as well: the full list is compared, so a swapped, repeated or
    // extra event fails.
    EXPECT_EQ(eventNames(*wave, *wave->findAnimation("wave")), (std::vector<std::string>{"call", "end", "boomb"}));
}

}  // namespace
}  // namespace fb
