// The small components of boss 2's attacks: one eruption of its thorns and the thrown
// blast that clings to the hero as a mark.
#pragma once
#include <string>

#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/Component.h"

namespace fb {

// One eruption: plays ani1 once from the start and goes back to the pool when it ends.
class Boss2Skill2 : public Component {
public:
    std::string ani1 = "erupt";

    void Show();
    void onCreated() override;

private:
    SkeletonAnimation* figure();
    Ref<SkeletonAnimation> figure_;
};

// The thrown blast. On its first contact with the hero it stops flying, moves to the
// hero's follow point, rides along as a mark and goes back to the pool timeDestroy s later.
class Boss2EffectAtk1 : public Component {
public:
    float timeDestroy = 5;
    std::string aniFly = "fly", aniCling = "cling";

    bool clung() const { return isOnce_; }

    void onActivated() override;
    void onDeactivated() override;
    void onTriggerBegin(Collider& other) override;

private:
    Routine Cling();
    bool isOnce_ = false;  // clung already this life
};

}  // namespace fb
