// An animated skill effect with a collider, spawned from the object pool: an optional
// intro, the main animation, hits opened by an event, an optional explosion, and its
// own return to the pool.
#pragma once
#include <string>

#include "platform/physics/Collider.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/World.h"

namespace fb {

class EffectSkill : public Component {
public:
    bool autoPlay = false;       // carried for the content; nothing starts it by itself
    bool canMove = false;        // carried for the content
    bool autoKill = false;       // back to the pool when the main animation completes
    bool isLoop = false;         // the main animation loops; the effect goes after timeLoop
    float timeLoop = 2.0f;       // seconds a looping effect lives
    float timeMove = 0.5f;       // carried for the content
    bool canMoveBack = false;    // carried for the content
    float distanceX = 5.0f;      // carried for the content
    float timeMoveBack = 0.4f;   // carried for the content
    std::string nameAni;         // main animation
    std::string aniStart;        // intro animation (then the main one)
    std::string eventEnd;        // closes `box`
    bool disableBoxInStart = false;  // every use starts without a hit until eventCall
    std::string eventCall;       // enables the own collider: the hit starts
    std::string eventBoomb;      // starts the explosion
    bool isUsingEffectBoomb = false;  // carried for the content
    float timeDelayCallback = 0;     // seconds from eventBoomb to the explosion
    const Template* effectBoomb = nullptr;  // spawned by the explosion
    Ref<Collider> box;           // a collider the template names (closed by eventEnd)

    void Play();
    // Turns to face like `like`, then plays.
    virtual void Play(const Transform& like);
    void Recycle();

    void onStart() override;
    void onActivated() override;
    void onDeactivated() override;

protected:
    virtual void OnEffectEvent(const AnimationEvent& e);
    SkeletonAnimation* figure();

private:
    void OnComplete(const TrackEntry& entry);
    Routine Boomb();
    Collider* ownCollider() const { return ownCollider_.get(); }

    Ref<Collider> ownCollider_;
    Ref<SkeletonAnimation> figure_;
};

// An effect whose hits are three hitbox objects opened one by one by events.
class EffectSkillTrigger : public EffectSkill {
public:
    Ref<Object> atkTrigger[3];   // hitbox objects
    std::string eventStart[3];   // the event that opens each

protected:
    void OnEffectEvent(const AnimationEvent& e) override;
};

// The fourth skill effect of hero 2: one particle object per facing.
class EffectSkill4Player2 : public EffectSkill {
public:
    Ref<Object> par[2];  // shown facing right, facing left

    void Play(const Transform& like) override;
};

// Impact spark: a small effect that grows where a skill effect touches an enemy.
class CollisionSkill : public Component {
public:
    const Template* effect = nullptr;
    float duration = 0.3f;

    void onTriggerBegin(Collider& other) override;
};

}  // namespace fb
