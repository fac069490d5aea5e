// The fifth hero's skeleton: every name the kit reads is there (docs/player5.md), the
// events sit where the kit needs them, and the hitbox windows of the skills that strike
// with the figure are open.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/skeleton/SkeletonLoader.h"

namespace fb {
namespace {

const std::string kSkeletons = std::string(FB_SOURCE_DIR) + "/content/skeletons";

std::vector<std::string> eventNames(const SkeletonData& d, const Animation& a) {
    std::vector<std::string> out;
    for (const EventKey& e : a.events) out.push_back(d.events[size_t(e.event)].name);
    return out;
}

TEST(Player5Skeleton, HasEveryAnimationEventPointAndSkinTheKitUses) {
    SkeletonLoadResult r = loadSkeletonFile(kSkeletons + "/player5.json");
    ASSERT_TRUE(r) << r.error;
    const SkeletonData& d = *r.data;
    using Names = std::vector<std::string>;
    const Names step = {"move", "start", "move_end", "end", "call"};
    const struct { const char* name; Names events; } table[] = {
        {"idle", {}}, {"run", {}}, {"jump", {}}, {"jump_air", {}}, {"jump_attack", {}}, {"appear", {}}, {"die", {}},
        {"attack1", step}, {"attack2", step}, {"attack3", step}, {"attack4", step},
        {"attack5", {"move", "move_end", "start", "call", "end"}},
        {"jump_attack_land", {"start"}}, {"dash", {"move_end"}},
        {"skill1", {"move", "start", "move_end", "skill"}},  // the boomerang, then the straight throw
        {"skill2", {"start"}},                               // the burst
        {"skill3", {"start"}},                               // the blade ring
        {"skill4", {}},                                      // the buff
        {"skill5", {"move", "start", "move_end", "shake"}},  // the finisher
    };
    for (const auto& row : table) {
        const Animation* a = d.findAnimation(row.name);
        ASSERT_NE(a, nullptr) << row.name;
        EXPECT_GT(a->duration, 0.2f) << row.name;
        EXPECT_EQ(eventNames(d, *a), row.events) << row.name;
    }
    std::vector<std::string> bones = {"posFollow", "posHeal", "posCheckGround", "dagger", "dagger_b"};
    for (int i = 0; i < 6; ++i) bones.push_back("posCallEffectSkill" + std::to_string(i));
    for (int k = 0; k < 8; ++k) bones.push_back("posSkill3_" + std::to_string(k));
    for (const std::string& bone : bones) EXPECT_NE(d.findBone(bone), nullptr) << bone;
    for (const char* skin : {"skin1", "Blaze", "ChaosEarth", "Emperor", "Heroic", "InternalFlame", "King", "Ragnarok", "Undea"})
        EXPECT_NE(d.findSkin(skin), nullptr) << skin;
    for (const char* slot : {"hitbox_blade", "hitbox_burst", "hitbox_finisher"}) EXPECT_NE(d.findSlot(slot), nullptr) << slot;
}

}  // namespace
}  // namespace fb
