/*
 * Turns what the hero faces into button presses, through a queue that models reaction time. Each
 * playing frame releases the last taps, decides from the current scene, queues that decision with
 * its time, and presses the newest one that has come due. Holds last until an applied decision no
 * longer asks for them. The held list mirrors what was sent to the input system, so presses and
 * releases must go through setHeld.
 */
#include "level/autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/flow/GameManager.h"
#include "core/layers/LayerNames.h"
#include "heroes/player/PlayerControl.h"
#include "level/arena/Checkpoint.h"
#include "level/spawner/SpawnManager.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace fb {

namespace {
constexpr Vec2 kSearchBox{80.0f, 30.0f};
}  // namespace

bool Autopilot::Intent::holds(std::string_view b) const { return std::find(held.begin(), held.end(), b) != held.end(); }

void Autopilot::setHeld(std::string_view button, bool held) {
    auto it = std::find(held_.begin(), held_.end(), button);
    // Input hears only about changes; asking for the state a button already has does nothing.
    if (held == (it != held_.end())) return;
    Input::global().setButtonHeld(button, ButtonSource::Script, kHolderIndex, held);
    if (held) held_.push_back(button);
    else held_.erase(it);
}

void Autopilot::releaseAll() {
    // Loops over a copy, because setHeld erases from held_ during the loop.
    for (std::string_view b : std::vector<std::string_view>(held_)) setHeld(b, false);
    tapped_.clear();
    seen_.clear();
    attackWanted_ = false;
}

void Autopilot::onDeactivated() { releaseAll(); }

// Nearest by horizontal distance alone; height counts only through the search box. Returns null
// when no living enemy is in the box.
BaseCharacterController* Autopilot::nearestEnemy(const PlayerControl& hero) {
    std::vector<Collider*> hits;
    const Vec2 at = hero.object().transform().position();
    Physics::of(world())
        .overlapBoxAll(at, kSearchBox, hits, QueryFilter(layerBit(kLayerEnemy) | layerBit(kLayerBoss), false));
    BaseCharacterController* best = nullptr;
    float bestDistance = 1e9f;
    for (Collider* c : hits) {
        Object* o = &c->object();
        while (o->parent()) o = o->parent();
        auto* e = o->getComponent<BaseCharacterController>();
        if (!e || e->isDead || e == &hero) continue;
        float d = std::fabs(o->transform().position().x - at.x);
        if (d < bestDistance) bestDistance = d, best = e;
    }
    return best;
}

// The 0.2 dead band on both sides keeps the hero from switching direction back and forth around
// the target.
void Autopilot::walkTo(Intent& want, float heroX, float x) {
    if (x > heroX + 0.2f) want.hold(buttons::MoveRight);
    if (x < heroX - 0.2f) want.hold(buttons::MoveLeft);
}

// Presses what a decision asks for: its holds (and nothing else), then its taps, each
// missed at the profile's rate.
void Autopilot::apply(const Intent& intent) {
    // Releases come before presses, so opposite directions do not overlap when the hero turns. The
    // copy is needed because setHeld changes held_.
    for (std::string_view b : std::vector<std::string_view>(held_))
        if (!intent.holds(b) && std::find(tapped_.begin(), tapped_.end(), b) == tapped_.end()) setHeld(b, false);
    for (std::string_view b : intent.held) setHeld(b, true);
    for (std::string_view b : intent.taps) {
        // A button already held gives no new press, and listing it as a tap would release the hold
        // on the next frame.
        if (std::find(held_.begin(), held_.end(), b) != held_.end()) continue;
        if (profile.missChance > 0 && Random::global().value01() < profile.missChance) continue;
        setHeld(b, true);
        tapped_.push_back(b);
    }
}

void Autopilot::onUpdate() {
    // Taps last one frame.
    for (std::string_view b : tapped_) setHeld(b, false);
    tapped_.clear();

    PlayerControl* hero = PlayerControl::Main();
    GameManager* gm = GameManager::Ins();
    if (!hero || hero->isDead || !gm || gm->gameState != GameState::playing) {
        // Also empties the queue, so nothing decided before the hero died or play stopped is
        // pressed later.
        releaseAll();
        return;
    }
    if (world().time().deltaTime <= 0) return;  // paused: nothing to see
    const float now = static_cast<float>(world().time().time);
    Intent want;
    want.at = now;
    decide(want, *hero, now);
    // Set after decide, which still reads the previous decision's value.
    attackWanted_ = want.holds(buttons::Attack);
    seen_.push_back(std::move(want));
    // The newest decision at least the reaction time old is what the hands do now; the
    // taps of every decision that came due are pressed.
    std::optional<Intent> due;
    std::vector<std::string_view> taps;
    // With a reaction of 0.25, a decision made at 10.0 comes due at about 10.25; with 0 it is due
    // in the same frame. The small slack absorbs rounding in the subtraction.
    const float cutoff = now - profile.reaction + 1e-4f;
    while (!seen_.empty() && seen_.front().at <= cutoff) {
        // Several decisions can come due in one long frame. Older holds are replaced by the
        // newest, but taps are gathered, each button once, or a dodge in a skipped decision would
        // be lost.
        for (std::string_view t : seen_.front().taps)
            if (std::find(taps.begin(), taps.end(), t) == taps.end()) taps.push_back(t);
        due = std::move(seen_.front());
        seen_.pop_front();
    }
    // Nothing due yet: the current holds stay down.
    if (!due) return;
    due->taps = std::move(taps);
    apply(*due);
}

// Takes the first case that applies: walk to an arena, approach or turn, fire a skill, attack. A
// dodge tap is added on the way and does not end the decision, so it can go along with a move or
// an attack.
void Autopilot::decide(Intent& want, const PlayerControl& hero, float now) {
    const float heroX = hero.object().transform().position().x;
    BaseCharacterController* enemy = nearestEnemy(hero);
    SpawnManager* spawner = SpawnManager::Ins();

    if (!enemy) {
        // Into the arena: walk to the middle zone of the first open arena.
        if (spawner && !spawner->currentCheckpoint)
            for (Ref<Checkpoint>& cp : spawner->checkpoints)
                if (cp && cp->checkMid && cp->checkMid->activeInHierarchy()) {
                    walkTo(want, heroX, cp->checkMid->transform().position().x + 0.5f);
                    return;
                }
        return;
    }

    const float enemyX = enemy->object().transform().position().x;
    const float dx = enemyX - heroX;
    const bool facingRight = !hero.object().transform().flipped();
    const bool facing = (dx >= 0) == facingRight;

    // Dodge a strike that is coming: a dash through, or a jump.
    if (enemy->isAttacking && std::fabs(dx) < dodgeRange && dodged_.get() != enemy) {
        // Recorded before the roll, so a strike gets one chance to be dodged rather than a new one
        // every frame.
        dodged_ = Ref<BaseCharacterController>(enemy);
        if (Random::global().value01() < profile.dodgeChance) {
            if (now - lastDash_ > dashCooldown && hero.grounded()) {
                // Counted from the decision, so a dash tap that is later missed still starts the
                // wait.
                lastDash_ = now;
                want.taps.push_back(buttons::Dash);
            } else {
                want.taps.push_back(buttons::Jump);
            }
        }
    }
    // The strike is over, so this enemy's next one can be answered.
    if (!enemy->isAttacking && dodged_.get() == enemy) dodged_ = {};

    if (std::fabs(dx) > reach || !facing) {
        // Too close to walk towards (an enemy on the hero's own spot): turn on the spot.
        if (!facing && std::fabs(dx) <= 0.2f) want.hold(dx >= 0 ? buttons::MoveRight : buttons::MoveLeft);
        else walkTo(want, heroX, enemyX);
        return;
    }

    // Skills off cooldown first, then the combo.
    if (std::fabs(dx) < skillRange && !hero.isAttacking && hero.grounded() && now >= nextSkillTry_) {
        // Set before the search, so a look that finds no ready skill, or forgets to fire one, also
        // waits a full second.
        nextSkillTry_ = now + kSkillRetry;
        static constexpr std::string_view skills[4] = {buttons::Skill1, buttons::Skill2, buttons::Skill3, buttons::Skill4};
        const int n = std::min<int>(4, static_cast<int>(hero.listSkillHero.size()));
        const bool remembers = profile.skillChance >= 1 || Random::global().value01() < profile.skillChance;
        for (int i = 0; i < n && remembers; ++i) {
            const Skill& s = hero.listSkillHero[static_cast<size_t>(i)];
            // Skips locked and cooling skills, so the first ready one in list order wins. A skill
            // used at 20 with a cooldown of 5 is ready only after 25.
            if (hero.level < s.levelUnlock || now <= s.usedTime + s.timeCoolDown) continue;
            want.taps.push_back(skills[i]);
            // Without this, applying the decision would release the attack button and break the
            // hold.
            if (attackWanted_) want.hold(buttons::Attack);  // the combo button stays as it was
            return;
        }
    }
    want.hold(buttons::Attack);
}

}  // namespace fb
