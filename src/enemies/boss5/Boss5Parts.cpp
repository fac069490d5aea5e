/*
 * Plays a figure through a three-step animation sequence and hands the pooled object back at the
 * end, and turns the silk's touch into a catch. Each start sets playing_, and one completion
 * listener moves it on through Next until that returns an empty name. Recycling then leads to
 * onDeactivated, which runs the web's callback. Damage from silk and poison is credited to the
 * character passed in.
 */
#include "enemies/boss5/Boss5Parts.h"

#include "combat/base/Catchable.h"
#include "core/flow/Config.h"

namespace fb {

namespace {

constexpr float kMix = 0.1f;  // between the animations of a sequence

// The grab interface of the touched object or of the character it belongs to.
Catchable* catchableOf(Object& touched) {
    // Climbs from the touched object to the root, so a hitbox on a child finds the interface on
    // its character; the nearest one wins.
    for (Object* o = &touched; o; o = o->parent())
        if (auto* c = o->getComponent<Catchable>()) return c;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- skill object

SkeletonAnimation* Boss5Skill::figure() {
    if (!figure_) figure_ = Ref<SkeletonAnimation>(object().getComponentInChildren<SkeletonAnimation>(true));
    return figure_.get();
}

const std::string& Boss5Skill::Next(const std::string& name) const {
    static const std::string none;
    const std::string* sequences[3][3] = {{&aniSpawnStart, &aniSpawnMidle, &aniSpawnEnd},
                                          {&aniSpawnPoisonStart, &aniSpawnPoisonMidle, &aniSpawnPoisonEnd},
                                          {&aniCatchStart, &aniCatchMidle, &aniCatchEnd}};
    // The inner loop stops at the middle entry, so the last name of a row matches nothing and
    // yields the empty string: silk_start, silk_midle, silk_end, then "".
    for (auto& seq : sequences)
        for (int i = 0; i < 2; ++i)
            if (*seq[i] == name) return *seq[i + 1];
    return none;
}

void Boss5Skill::Begin(const std::string& first) {
    SkeletonAnimation* f = figure();
    if (!f) return;
    if (!listening_) {
        listening_ = true;
        f->listen(*this, AnimationEventType::Complete, [this](const AnimationNotification& n) {
            // Completions of an animation that is no longer the current step must not advance the
            // sequence.
            if (!object().activeInHierarchy() || n.entry->animationName() != playing_) return;
            const std::string& next = Next(playing_);
            if (next.empty()) {
                world().pool().recycle(object());
                return;
            }
            playing_ = next;
            if (SkeletonAnimation* g = figure()) g->setAnimation(0, next, false, kMix);
        });
    }
    playing_ = first;
    // Drops what the track still holds from the last life, so nothing of it shows through the
    // first animation.
    if (AnimationState* st = f->state()) st->setEmptyAnimation(0, 0);
    f->setAnimation(0, first, false, 0);
}

void Boss5Skill::Own(BaseCharacterController& owner) {
    for (Ref<DamageControllerBase>& d : damagePos)
        if (d) d->characterController = Ref<BaseCharacterController>(&owner);
}

void Boss5Skill::SpawnSilkSpider(BaseCharacterController& owner) {
    Own(owner);
    Begin(aniSpawnStart);
}

void Boss5Skill::SpawnPoison(BaseCharacterController& owner) {
    Own(owner);
    Begin(aniSpawnPoisonStart);
}

void Boss5Skill::CatchPlayer(std::function<void()> callback) {
    callback_ = std::move(callback);
    Begin(aniCatchStart);
}

void Boss5Skill::onDeactivated() {
    playing_.clear();
    // Moved out and cleared before the call, so a callback that leads back here cannot run twice,
    // and one it stores meanwhile is kept.
    std::function<void()> done = std::move(callback_);
    callback_ = {};
    if (done) done();
}

// ---------------------------------------------------------------- the catch

void Boss5Trigger::onTriggerBegin(Collider& other) {
    if (isOnce_ || !other.object().compareTag(Config::TAG_PLAYER)) return;
    isOnce_ = true;
    Catchable* hero = catchableOf(other.object());
    if (!hero || hero->IsCaught()) return;
    hero->Catch(timeCatch);
    if (!catchPlayer) return;
    Object& web = world().pool().spawn(*catchPlayer, other.object().transform().position());
    if (auto* s = web.getComponent<Boss5Skill>()) s->CatchPlayer({});
}

}  // namespace fb
