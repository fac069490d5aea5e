// The ranged enemy: walks into reach and shoots; a lobbed shot at a far hero, a
// straight diagonal one at a near hero.
#pragma once
#include "enemies/control/EnemyControl.h"
#include "enemies/projectiles/TypeMoveBullet.h"
#include "platform/scene/World.h"

namespace fb {

class EnemyShoot : public EnemyControl {
public:
    std::string eventAtt1 = "atk";         // fires (unless eventAtt2 is set)
    std::string eventAtt2;                 // fires instead, when set
    std::string eventMoveEnd = "move_end"; // stops the body
    const Template* bullet = nullptr;      // a BulletEnemy
    Ref<Object> posGun;                    // where shots start
    float distanceTarget = 2;              // lobbed shots land this far beyond the hero
    TypeMoveBullet moveBullet = TypeMoveBullet::Ballistic;  // how the last shot flew

    static constexpr float kLobAngle = 30;     // elevation of a lobbed shot, degrees
    static constexpr float kNearDistance = 2;  // at or under it the shot is diagonal

    void Fire();

    void onStart() override;
    void onUpdate() override { MovementAndAttack(); }

protected:
    void State_Event(const TrackEntry& entry, const AnimationEvent& e) override;
};

}  // namespace fb
