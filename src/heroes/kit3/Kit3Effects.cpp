/*
 * Draws the light arrow and launches the two groups that fire several arrows at once. The fan
 * sends its own children off as projectiles, while the burst reads its children as launch points
 * and takes its arrows from the pool. Both copy what they need from the children first, hand each
 * arrow its owner before it moves, and destroy the group at the end, so a caller must not touch
 * the group afterwards.
 */
#include "heroes/kit3/Kit3Effects.h"

#include <cmath>
#include <vector>

#include "combat/damage/DamageController.h"
#include "combat/damage/BulletPlayer.h"
#include "heroes/player/PlayerControl.h"
#include "platform/scene/Object.h"

namespace fb {

// ---------------------------------------------------------------- arrow

void ArrowSprite::draw(Painter& painter) {
    painter.setSpace(Space::World);
    painter.setLayer("Effect");
    painter.setTransform(transform().worldMatrix());
    const float w = heavy ? 0.12f : 0.06f;
    painter.setBlend(BlendMode::Additive);
    painter.glow({0, 0}, length * 0.6f, {tint.r, tint.g, tint.b, 0.35f});
    painter.line({-length * 0.6f, 0}, {length * 0.4f, 0}, w, Paint::solid({1, 1, 1, 0.95f}));
    // All points scale with the length: at 0.9 the tip lies at 0.495, the shaft runs from -0.54 to
    // 0.36 and the trail ends at -1.17.
    const Vec2 head[] = {{length * 0.55f, 0}, {length * 0.35f, w * 2.2f}, {length * 0.35f, -w * 2.2f}};
    painter.fillPolygon(head, Paint::solid({1, 1, 1, 1}));
    painter.line({-length * 0.6f, 0}, {-length * 1.3f, 0}, w * 0.8f, Paint::solid({tint.r, tint.g, tint.b, 0.5f}));
    painter.setBlend(BlendMode::Alpha);
}

namespace {

// The children of a group, detached, in order.
std::vector<Object*> detachChildren(Object& group) {
    // Collects first and detaches second, because taking a child out while walking the group would
    // shift the indices and skip some.
    std::vector<Object*> out;
    for (size_t i = 0; i < group.childCount(); ++i) out.push_back(group.child(i));
    for (Object* c : out) c->setParent(nullptr, true);
    return out;
}

}  // namespace

// ---------------------------------------------------------------- fan

void Player3Skill1::Launch(PlayerControl& owner) {
    const bool turned = transform().flipped();
    const float sign = turned ? -1.0f : 1.0f;
    struct Shot { Object* arrow; float z; };
    std::vector<Shot> shots;
    for (size_t i = 0; i < object().childCount(); ++i) {
        Object* c = object().child(i);
        // The angle is read while the arrow is still a child, since detaching changes what a local
        // angle is measured from.
        shots.push_back({c, c->transform().localAngle()});
    }
    detachChildren(object());
    for (const Shot& s : shots) {
        s.arrow->transform().setFlipped(turned);
        owner.ChangeLayer(*s.arrow);
        if (auto* source = s.arrow->getComponent<DamageControllerBase>())
            source->characterController = Ref<BaseCharacterController>(&owner);
        // Its angle as authored, mirrored in x by the sign when the group is turned.
        if (auto* b = s.arrow->getComponent<BulletPlayer>()) {
            b->characterController = Ref<BaseCharacterController>(&owner);
            b->Move(sign, s.z, offsetMove, nullptr);
        }
    }
    world().destroy(object());
}

// ---------------------------------------------------------------- burst

void Player3Skill5::Move(PlayerControl& owner, bool turned) {
    const float sign = 1;
    std::vector<std::pair<Vec2, float>> points;
    for (size_t i = 0; i < object().childCount(); ++i) {
        Object* c = object().child(i);
        points.push_back({c->transform().position(), c->transform().localAngle()});
    }
    if (bullet)
        for (auto [at, z] : points) {
            Object& o = world().pool().spawn(*bullet, at, turned, z);
            owner.ChangeLayer(o);
            if (auto* source = o.getComponent<DamageControllerBase>())
                source->characterController = Ref<BaseCharacterController>(&owner);
            if (auto* b = o.getComponent<BulletPlayer>()) {
                b->characterController = Ref<BaseCharacterController>(&owner);
                // The direction lies wholly in the angle here, so the sign stays 1. A point at -15
                // degrees becomes 195 when turned: it flies left with the same slight drop. The
                // fan does it the other way, with a plain angle and a sign of -1.
                b->Move(sign, turned ? 180.0f - z : z, 8, nullptr);
            }
        }
    detachChildren(object());
    world().destroy(object());
}

}  // namespace fb
