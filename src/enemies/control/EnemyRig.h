// Builds an enemy's scene object around its skeleton: the figure (turned so that the
// art faces left while the enemy is not flipped), a dynamic body with a solid box, the
// named points from the skeleton's bones, the health bar, and one hitbox object per
// attack box. The controller is added first by the caller:
//
//   Template t{"enemy1", [](Object& o) {
//       auto& e = o.addComponent<EnemyCloseFight>();
//       buildEnemy(o, e, EnemyRig{"skeletons/enemy1"});
//   }};
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "data/enemy/EnemyStats.h"
#include "enemies/control/EnemyControl.h"

namespace fb {

struct EnemyRig {
    std::string skeleton = "skeletons/enemy1";  // resource of the figure
    std::string skin;                           // empty: the default skin
    std::vector<std::string> attackBoxes;       // bounding boxes that become triggerAtt, in order
    Vec2 bodySize{0.9f, 1.8f};                  // solid box, feet at the object's origin
    float mass = 3.0f;
    float gravityScale = 3.0f;
    Vec2 barOffset{0, 2.3f};                    // health bar when the skeleton has no parentHeal bone
    float barWidth = 1.0f;
};

// Looks up the setup-pose point of bone `name` in the enemy's own frame (art mirrored).
Vec2 enemyPoint(const SkeletonAnimation& figure, const std::string& name, Vec2 fallback);
// A child object at a bone point (see above).
Ref<Object> enemyPointObject(Object& root, const SkeletonAnimation& figure, const std::string& name, Vec2 fallback);

void buildEnemy(Object& root, EnemyControl& control, const EnemyRig& rig);

// The rig of a tunables row (skeleton "skeletons/<skeleton>", skin, boxes, body, bar).
EnemyRig enemyRigOf(const EnemyStats& stats);
// Sets the controller's tunables from the row (name, base stats, speed, reach, cooldown,
// falls, retreats), then builds the enemy around its rig.
void buildEnemy(Object& root, EnemyControl& control, const EnemyStats& stats);
// The row's own value `name`, or `fallback` when the row has none.
float enemyValue(const EnemyStats& stats, const std::string& name, float fallback);

// One of a kind's own values and the field it sets.
struct EnemyValue {
    const char* name;  // in the row's `values`
    float* field;      // keeps what it holds when the row has no such value
};
// Sets each field from the row's value of its name.
void readEnemyValues(const EnemyStats& stats, std::initializer_list<EnemyValue> values);

}  // namespace fb
