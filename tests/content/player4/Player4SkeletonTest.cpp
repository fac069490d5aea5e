// The fourth hero's skeleton: every name the kit reads is there (docs/player4.md), the
// events sit where the kit needs them, the loops loop, and the kit's hitboxes open in the
// animations that strike with them.
#include <gtest/gtest.h>

#include "content/HeroSkeleton.h"

namespace fb {
namespace {

using namespace hero_skeleton;

TEST(Player4Skeleton, HasEveryAnimationEventPointAndSkinTheKitUses) {
    expectKitNames({
        .skeleton = "player4",
        .animations = {
            {"idle", {}}, {"run", {}}, {"jump", {}}, {"jump_air", {}}, {"jump_attack", {}}, {"appear", {}}, {"die", {}},
            {"attack1", kStep}, {"attack2", kStep}, {"attack3", kStep}, {"attack4", kStep},
            {"attack5", {"move", "move_end", "start", "call", "end"}},
            {"jump_attack_land", {"start"}}, {"dash", {"move_end"}},
            {"skill1", {"move", "start", "move_end", "end"}}, {"skill1_hold", {}}, {"skill1_end", {}},
            {"skill2", {"start"}}, {"skill2_loop", {}}, {"skill2_end", {}},
            {"skill3", {}}, {"skill4", {"start"}}, {"skill5", {"move", "start", "move_end", "end"}},
            {"phantom", {"start", "start"}},
        },
        .bones = {"posFollow", "posHeal", "posCheckGround", "posAtk5", "posSkill2", "posCallEffectSkill0",
                  "posCallEffectSkill1", "posCallEffectSkill5", "posCallEffectSkill9", "spear"},
        .slots = {"hitbox_blade", "hitbox_sweep", "hitbox_thrust", "hitbox_spikes", "hitbox_phantom"},
    });
}

}  // namespace
}  // namespace fb
