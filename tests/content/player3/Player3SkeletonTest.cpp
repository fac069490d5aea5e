// The third hero's skeletons: every name the kit reads is there (docs/player3.md), the
// events sit where the kit needs them, and the gun flash has the animation "1".
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

TEST(Player3Skeleton, HasEveryAnimationEventPointAndSkinTheKitUses) {
    auto d = load("player3");
    ASSERT_TRUE(d);
    using Names = std::vector<std::string>;
    const Names step = {"move", "start", "move_end", "end", "call"};
    const struct { const char* name; Names events; } table[] = {
        {"idle", {}}, {"run", {}}, {"jump", {}}, {"jump_air", {}}, {"jump_attack", {}}, {"appear", {}}, {"die", {}},
        {"attack1", step}, {"attack2", step}, {"attack3", step}, {"attack4", step},
        {"attack5", {"move", "start", "move_end", "call", "end"}},
        {"jump_attack_land", {"start"}}, {"dash", {"move_end"}},
        {"skill1", {"move", "start", "move_end"}}, {"skill2", {"start"}}, {"skill3", {}},
        {"skill4", {}}, {"skill4_end", {}}, {"skill5", {"move", "move_end", "start"}},
    };
    for (const auto& row : table) {
        const Animation* a = d->findAnimation(row.name);
        ASSERT_NE(a, nullptr) << row.name;
        EXPECT_GT(a->duration, 0.2f) << row.name;
        EXPECT_EQ(eventNames(*d, *a), row.events) << row.name;
    }
    for (const char* bone : {"posFollow", "posHeal", "posCheckGround", "posCallEffectSkill0", "posAtk0", "posAtk1",
                             "posAtk2", "posGunJump0", "posGunJump1", "posGunJump2", "bow"})
        EXPECT_NE(d->findBone(bone), nullptr) << bone;
    for (const char* skin : {"skin1", "Blaze", "ChaosEarth", "Emperor", "Heroic", "InternalFlame", "King", "Ragnarok", "Undea"})
        EXPECT_NE(d->findSkin(skin), nullptr) << skin;
    auto gun = load("player3_gun");
    ASSERT_TRUE(gun);
    EXPECT_NE(gun->findAnimation("1"), nullptr);
}

}  // namespace
}  // namespace fb
