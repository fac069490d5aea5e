// The third hero's skeletons: every name the kit reads is there (docs/player3.md), the
// events sit where the kit needs them, and the gun flash has the animation "1".
#include <gtest/gtest.h>

#include "content/HeroSkeleton.h"

namespace fb {
namespace {

using namespace hero_skeleton;

TEST(Player3Skeleton, HasEveryAnimationEventPointAndSkinTheKitUses) {
    expectKitNames({
        .skeleton = "player3",
        .animations = {
            {"idle", {}}, {"run", {}}, {"jump", {}}, {"jump_air", {}}, {"jump_attack", {}}, {"appear", {}}, {"die", {}},
            {"attack1", kStep}, {"attack2", kStep}, {"attack3", kStep}, {"attack4", kStep},
            {"attack5", {"move", "start", "move_end", "call", "end"}},
            {"jump_attack_land", {"start"}}, {"dash", {"move_end"}},
            {"skill1", {"move", "start", "move_end"}}, {"skill2", {"start"}}, {"skill3", {}},
            {"skill4", {}}, {"skill4_end", {}}, {"skill5", {"move", "move_end", "start"}},
        },
        .bones = {"posFollow", "posHeal", "posCheckGround", "posCallEffectSkill0", "posAtk0", "posAtk1",
                  "posAtk2", "posGunJump0", "posGunJump1", "posGunJump2", "bow"},
        .slots = {},
    });
    auto gun = load("player3_gun");
    ASSERT_TRUE(gun);
    EXPECT_NE(gun->findAnimation("1"), nullptr);
}

}  // namespace
}  // namespace fb
