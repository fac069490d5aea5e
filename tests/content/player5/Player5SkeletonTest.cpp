// The fifth hero's skeleton: every name the kit reads is there (docs/player5.md), the
// events sit where the kit needs them, and the hitbox windows of the skills that strike
// with the figure are open.
#include <string>

#include <gtest/gtest.h>

#include "content/HeroSkeleton.h"

namespace fb {
namespace {

using namespace hero_skeleton;

TEST(Player5Skeleton, HasEveryAnimationEventPointAndSkinTheKitUses) {
    Names bones = {"posFollow", "posHeal", "posCheckGround", "dagger", "dagger_b"};
    for (int i = 0; i < 6; ++i) bones.push_back("posCallEffectSkill" + std::to_string(i));
    for (int k = 0; k < 8; ++k) bones.push_back("posSkill3_" + std::to_string(k));
    expectKitNames({
        .skeleton = "player5",
        .animations = {
            {"idle", {}}, {"run", {}}, {"jump", {}}, {"jump_air", {}}, {"jump_attack", {}}, {"appear", {}}, {"die", {}},
            {"attack1", kStep}, {"attack2", kStep}, {"attack3", kStep}, {"attack4", kStep},
            {"attack5", {"move", "move_end", "start", "call", "end"}},
            {"jump_attack_land", {"start"}}, {"dash", {"move_end"}},
            {"skill1", {"move", "start", "move_end", "skill"}},  // the boomerang, then the straight throw
            {"skill2", {"start"}},                               // the burst
            {"skill3", {"start"}},                               // the blade ring
            {"skill4", {}},                                      // the buff
            {"skill5", {"move", "start", "move_end", "shake"}},  // the finisher
        },
        .bones = bones,
        .slots = {"hitbox_blade", "hitbox_burst", "hitbox_finisher"},
    });
}

}  // namespace
}  // namespace fb
