// The second hero's skeletons: every name the kit reads is there (docs/player2.md), its
// events sit where the kit needs them, strikes hit inside their windows, the whirl's box is
// open through its turn, and the effect skeletons have the animations and events their
// components play.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonLoader.h"

namespace fb {
namespace {

const std::string kSkeletons = std::string(FB_SOURCE_DIR) + "/content/skeletons";

std::shared_ptr<const SkeletonData> load(const std::string& name) {
    SkeletonLoadResult r = loadSkeletonFile(kSkeletons + "/" + name + ".json");
    EXPECT_TRUE(r) << name << ": " << r.error;
    return r.data;
}

std::vector<std::string> eventNames(const SkeletonData& d, const Animation& a) {
    std::vector<std::string> out;
    for (const EventKey& e : a.events) out.push_back(d.events[size_t(e.event)].name);
    return out;
}

std::set<std::string> openBoxes(const std::shared_ptr<const SkeletonData>& d, const std::string& animation, float t) {
    Skeleton s(d);
    if (const Animation* a = d->findAnimation(animation)) a->apply(s, t, 1.0f, true);
    s.updateWorldTransform();
    std::set<std::string> out;
    for (const ActiveBoundingBox& b : s.activeBoundingBoxes()) out.insert(std::string(b.name));
    return out;
}

TEST(Player2Skeleton, HasEveryAnimationAndEventTheKitPlays) {
    auto d = load("player2");
    ASSERT_TRUE(d);
    using Names = std::vector<std::string>;
    const struct { const char* name; Names events; } table[] = {
        {"idle", {}}, {"run", {}}, {"jump", {}}, {"jump_air", {}}, {"jump_attack", {}},
        {"appear", {}}, {"die", {}},
        {"attack1", {"move", "start", "move_end", "end", "call"}},
        {"attack2", {"move", "start", "move_end", "end", "call"}},
        {"attack3", {"move", "start", "move_end", "end", "call"}},
        {"attack4", {"move", "start", "move_end", "end", "call"}},
        {"attack5", {"move", "move_end", "start", "call", "end"}},
        {"jump_attack_land", {"start"}},
        {"dash", {"move_end"}},
        {"skill1", {}},
        {"skill2", {"start"}},
        {"skill3", {"start"}},
        {"skill4", {"start"}},
        {"skill5", {"move", "move_end", "start"}},
    };
    for (const auto& row : table) {
        const Animation* a = d->findAnimation(row.name);
        ASSERT_NE(a, nullptr) << row.name;
        EXPECT_GT(a->duration, 0.2f) << row.name;
        EXPECT_EQ(eventNames(*d, *a), row.events) << row.name;
    }
    EXPECT_GT(d->animationDuration("dash"), 0.28f);  // never shorter than the dash's glide
    for (const char* skin : {"skin1", "Blaze", "ChaosEarth", "Emperor", "Heroic", "InternalFlame", "King", "Ragnarok", "Undea"})
        EXPECT_NE(d->findSkin(skin), nullptr) << skin;
    for (const char* bone : {"posFollow", "posHeal", "posCheckGround", "posCallEffectSkill0", "posCallEffectSkill1",
                             "posCallEffectSkill2", "hammer"})
        EXPECT_NE(d->findBone(bone), nullptr) << bone;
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
        float hit = -1;
        for (const EventKey& e : a->events)
            if (d->events[size_t(e.event)].name == "start") hit = e.time;
        ASSERT_GE(hit, 0) << s.animation;
        EXPECT_TRUE(openBoxes(d, s.animation, hit).count(s.box)) << s.animation;
    }
    const Animation* whirl = d->findAnimation("skill1");
    ASSERT_NE(whirl, nullptr);
    EXPECT_TRUE(openBoxes(d, "skill1", 0.05f).count("whirl"));
    EXPECT_TRUE(openBoxes(d, "skill1", 0.3f).count("whirl"));
    EXPECT_FALSE(openBoxes(d, "skill1", 0.39f).count("whirl"));  // shut before the next turn opens it again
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
        for (const std::string& e : row.events) EXPECT_NE(d->findEvent(e), nullptr) << row.skeleton << " " << e;
    }
    auto wave = load("player2_wave");
    EXPECT_EQ(eventNames(*wave, *wave->findAnimation("wave")), (std::vector<std::string>{"call", "end", "boomb"}));
}

}  // namespace
}  // namespace fb
