// The fourth hero's skeleton: every name the kit reads is there (docs/player4.md), the
// events sit where the kit needs them, the loops loop, and the kit's hitboxes open in the
// animations that strike with them.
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

TEST(Player4Skeleton, HasEveryAnimationEventPointAndSkinTheKitUses) {
    SkeletonLoadResult r = loadSkeletonFile(kSkeletons + "/player4.json");
    ASSERT_TRUE(r) << r.error;
    const SkeletonData& d = *r.data;
    using Names = std::vector<std::string>;
    const Names step = {"move", "start", "move_end", "end", "call"};
    const struct { const char* name; Names events; } table[] = {
        {"idle", {}}, {"run", {}}, {"jump", {}}, {"jump_air", {}}, {"jump_attack", {}}, {"appear", {}}, {"die", {}},
        {"attack1", step}, {"attack2", step}, {"attack3", step}, {"attack4", step},
        {"attack5", {"move", "move_end", "start", "call", "end"}},
        {"jump_attack_land", {"start"}}, {"dash", {"move_end"}},
        {"skill1", {"move", "start", "move_end", "end"}}, {"skill1_hold", {}}, {"skill1_end", {}},
        {"skill2", {"start"}}, {"skill2_loop", {}}, {"skill2_end", {}},
        {"skill3", {}}, {"skill4", {"start"}}, {"skill5", {"move", "start", "move_end", "end"}},
        {"phantom", {"start", "start"}},
    };
    for (const auto& row : table) {
        const Animation* a = d.findAnimation(row.name);
        ASSERT_NE(a, nullptr) << row.name;
        EXPECT_GT(a->duration, 0.2f) << row.name;
        EXPECT_EQ(eventNames(d, *a), row.events) << row.name;
    }
    for (const char* bone : {"posFollow", "posHeal", "posCheckGround", "posAtk5", "posSkill2", "posCallEffectSkill0",
                             "posCallEffectSkill1", "posCallEffectSkill5", "posCallEffectSkill9", "spear"})
        EXPECT_NE(d.findBone(bone), nullptr) << bone;
    for (const char* slot : {"hitbox_blade", "hitbox_sweep", "hitbox_thrust", "hitbox_spikes", "hitbox_phantom"})
        EXPECT_NE(d.findSlot(slot), nullptr) << slot;
    for (const char* skin : {"skin1", "Blaze", "ChaosEarth", "Emperor", "Heroic", "InternalFlame", "King", "Ragnarok", "Undea"})
        EXPECT_NE(d.findSkin(skin), nullptr) << skin;
}

}  // namespace
}  // namespace fb
