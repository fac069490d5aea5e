/*
 * Ties an object's physics settings to a Box2D body. Activation registers with the world's
 * Physics; deactivation, destruction and the destructor unregister if still registered. Setters
 * store their value before asking Physics to refresh, so settings made while unregistered are
 * kept. Velocity is held by the Box2D body while there is one, and by `velocity_` otherwise.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/physics/Box2dUtil.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"

namespace fb {

Rigidbody2D::~Rigidbody2D() {
    if (physics_) physics_->removeBody(*this);
}

void Rigidbody2D::setBodyType(BodyType t) {
    type_ = t;
    if (physics_) physics_->refreshBody(*this);
}

Vec2 Rigidbody2D::velocity() const { return body_ ? fromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::setVelocity(Vec2 v) {
    if (body_) {
        body_->SetLinearVelocity(toB2(v));
        if (type_ != BodyType::Dynamic) physics_->settle(*body_);  // a trigger body that starts or stops moving
    } else {
        velocity_ = v;
    }
}

void Rigidbody2D::addForce(Vec2 force) {
    // Without a dynamic body the force is dropped, not saved for later. The `true` wakes a
    // sleeping body, which would otherwise ignore it.
    if (body_ && type_ == BodyType::Dynamic) body_->ApplyForceToCenter(toB2(force), true);
}

void Rigidbody2D::addImpulse(Vec2 impulse) {
    if (body_ && type_ == BodyType::Dynamic) body_->ApplyLinearImpulseToCenter(toB2(impulse), true);
}

float Rigidbody2D::mass() const { return body_ ? body_->GetMass() : 0.0f; }

void Rigidbody2D::setGravityScale(float s) {
    gravityScale_ = s;
    if (physics_) physics_->refreshBody(*this);
}
void Rigidbody2D::setLinearDamping(float d) {
    linearDamping_ = d;
    if (physics_) physics_->refreshBody(*this);
}
void Rigidbody2D::setFixedRotation(bool f) {
    fixedRotation_ = f;
    if (physics_) physics_->refreshBody(*this);
}
void Rigidbody2D::setBullet(bool b) {
    bullet_ = b;
    if (physics_) physics_->refreshBody(*this);
}

Vec2 Rigidbody2D::position() const { return body_ ? fromB2(body_->GetPosition()) : transform().position(); }

Vec2 Rigidbody2D::movePosition(Vec2 target) {
    // The sweep may stop short at an obstacle, so callers should use the returned position.
    if (physics_) return physics_->sweepBody(*this, target);
    transform().setPosition(target);
    return target;
}

void Rigidbody2D::onActivated() { Physics::of(world()).addBody(*this); }

void Rigidbody2D::onDeactivated() {
    if (physics_) physics_->removeBody(*this);
}

void Rigidbody2D::onDestroyed() {
    if (physics_) physics_->removeBody(*this);
}

}  // namespace fb
