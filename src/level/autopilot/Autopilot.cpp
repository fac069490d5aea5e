#include "level/autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>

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

void Autopilot::hold(std::string_view button, bool held) {
    auto it = std::find(held_.begin(), held_.end(), button);
    if (held == (it != held_.end())) return;
    Input::global().setButtonHeld(button, ButtonSource::Script, kHolderIndex, held);
    if (held) held_.push_back(button);
    else held_.erase(it);
}

void Autopilot::tap(std::string_view button) {
    if (std::find(tapped_.begin(), tapped_.end(), button) != tapped_.end()) return;
    hold(button, true);
    tapped_.push_back(button);
}

void Autopilot::releaseAll() {
    for (std::string_view b : std::vector<std::string_view>(held_)) hold(b, false);
    tapped_.clear();
}

void Autopilot::onDeactivated() { releaseAll(); }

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

void Autopilot::walkTo(float heroX, float x) {
    hold(buttons::MoveRight, x > heroX + 0.2f);
    hold(buttons::MoveLeft, x < heroX - 0.2f);
}

void Autopilot::onUpdate() {
    // Taps last one frame.
    for (std::string_view b : tapped_) hold(b, false);
    tapped_.clear();

    PlayerControl* hero = PlayerControl::Main();
    GameManager* gm = GameManager::Ins();
    if (!hero || hero->isDead || !gm || gm->gameState != GameState::playing) {
        releaseAll();
        return;
    }
    const float now = static_cast<float>(world().time().time);
    const float heroX = hero->object().transform().position().x;
    BaseCharacterController* enemy = nearestEnemy(*hero);
    SpawnManager* spawner = SpawnManager::Ins();

    if (!enemy) {
        hold(buttons::Attack, false);
        // Into the arena: walk to the middle zone of the first open arena.
        if (spawner && !spawner->currentCheckpoint)
            for (Ref<Checkpoint>& cp : spawner->checkpoints)
                if (cp && cp->checkMid && cp->checkMid->activeInHierarchy()) {
                    walkTo(heroX, cp->checkMid->transform().position().x + 0.5f);
                    return;
                }
        walkTo(heroX, heroX);
        return;
    }

    const float enemyX = enemy->object().transform().position().x;
    const float dx = enemyX - heroX;
    const bool facingRight = !hero->object().transform().flipped();
    const bool facing = (dx >= 0) == facingRight;

    // Dodge a strike that is coming: a dash through, or a jump.
    if (enemy->isAttacking && std::fabs(dx) < dodgeRange && dodged_.get() != enemy) {
        dodged_ = Ref<BaseCharacterController>(enemy);
        if (Random::global().value01() < dodgeChance) {
            if (now - lastDash_ > dashCooldown && hero->grounded()) {
                lastDash_ = now;
                tap(buttons::Dash);
            } else {
                tap(buttons::Jump);
            }
        }
    }
    if (!enemy->isAttacking && dodged_.get() == enemy) dodged_ = {};

    if (std::fabs(dx) > reach || !facing) {
        hold(buttons::Attack, false);
        // Turn even to an enemy closer than walkTo's dead zone (one standing on the hero).
        if (!facing && std::fabs(dx) <= 0.2f) walkTo(heroX, heroX + (dx >= 0 ? 1.0f : -1.0f));
        else walkTo(heroX, enemyX);
        return;
    }
    walkTo(heroX, heroX);

    // Skills off cooldown first, then the combo.
    if (std::fabs(dx) < skillRange && !hero->isAttacking && hero->grounded() && now >= nextSkillTry_) {
        nextSkillTry_ = now + kSkillRetry;
        static constexpr std::string_view skills[4] = {buttons::Skill1, buttons::Skill2, buttons::Skill3, buttons::Skill4};
        const int n = std::min<int>(4, static_cast<int>(hero->listSkillHero.size()));
        for (int i = 0; i < n; ++i) {
            const Skill& s = hero->listSkillHero[static_cast<size_t>(i)];
            if (hero->level < s.levelUnlock || now <= s.usedTime + s.timeCoolDown) continue;
            tap(skills[i]);
            return;
        }
    }
    hold(buttons::Attack, true);
}

}  // namespace fb
