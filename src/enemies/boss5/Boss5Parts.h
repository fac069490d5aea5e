// The small components of boss 5's attacks: the skill object that carries the silk, the
// poison and the web (one figure, three sequences), and the contact on the silk that
// makes the web catch the hero.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "combat/base/BaseCharacterController.h"
#include "combat/damage/DamageController.h"
#include "platform/physics/Collider.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/World.h"

namespace fb {

// A sequence is three animations played one after the other (each completion starts the
// next after a 0.1 s mix); the object goes back to the pool when the last one ends.
class Boss5Skill : public Component {
public:
    std::string aniSpawnStart = "silk_start", aniSpawnMidle = "silk_midle", aniSpawnEnd = "silk_end";
    std::string aniSpawnPoisonStart = "poison_start", aniSpawnPoisonMidle = "poison_midle",
                aniSpawnPoisonEnd = "poison_end";
    std::string aniCatchStart = "web_start", aniCatchMidle = "web_midle", aniCatchEnd = "web_end";
    std::vector<Ref<DamageControllerBase>> damagePos;  // the damage points, dealt on the owner's behalf

    // The silk shot, or the poison, dealing damage for `owner`.
    void SpawnSilkSpider(BaseCharacterController& owner);
    void SpawnPoison(BaseCharacterController& owner);
    // The web that holds a caught hero; `callback` (may be empty) runs when it goes away.
    void CatchPlayer(std::function<void()> callback);

    // The sequence running now ("" between lives).
    const std::string& playing() const { return playing_; }

    void onDeactivated() override;

private:
    SkeletonAnimation* figure();
    void Begin(const std::string& first);
    void Own(BaseCharacterController& owner);
    // The animation after `name` in its sequence; "" after the last one.
    const std::string& Next(const std::string& name) const;

    std::function<void()> callback_;
    Ref<SkeletonAnimation> figure_;
    std::string playing_;
    bool listening_ = false;  // subscribed to the figure's completions (on the first start)
};

// Sits on the silk's hitbox. The first touch of a hero in each life of the silk spends
// it: a hero not already held is caught for timeCatch seconds and a web (catchPlayer)
// is started at its feet. Touches of anything else leave it armed.
class Boss5Trigger : public Component {
public:
    const Template* catchPlayer = nullptr;  // the web (a Boss5Skill started with CatchPlayer)
    float timeCatch = 1.5f;                 // seconds the hero is held

    bool spent() const { return isOnce_; }

    void onActivated() override { isOnce_ = false; }
    void onTriggerBegin(Collider& other) override;

private:
    bool isOnce_ = false;  // this life's catch is spent
};

}  // namespace fb
