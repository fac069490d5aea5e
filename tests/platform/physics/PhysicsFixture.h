// A world with physics and helpers to build bodies, colliders and trigger probes.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/layers/GameLayers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace fb::test {

// Records every trigger contact its object hears, as "<own name>><other name>".
struct TriggerLog : Component {
    explicit TriggerLog(std::vector<std::string>* log) : log(log) {}
    void onTriggerBegin(Collider& other) override { log->push_back(object().name() + ">" + other.object().name()); }
    std::vector<std::string>* log;
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        Layers::reset();
        nameGameLayers();  // the engine names no layer: the tests use the game's names
    }
    ~PhysicsTest() override { Layers::reset(); }

    // Runs fixed steps by stepping frames of exactly one fixed step.
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step(world.time().fixedDeltaTime());
    }
    Object& box(std::string name, Vec2 at, Vec2 size, int layer = 0, Object* parent = nullptr) {
        Object& o = world.createObject(std::move(name), parent);
        o.transform().setLocalPosition(at);
        o.setLayer(layer);
        o.addComponent<BoxCollider2D>(size);
        return o;
    }
    Object& trigger(std::string name, Vec2 at, Vec2 size, int layer = 0, Object* parent = nullptr) {
        Object& o = box(std::move(name), at, size, layer, parent);
        o.getComponent<Collider>()->setTrigger(true);
        o.addComponent<TriggerLog>(&log);
        return o;
    }
    Rigidbody2D& body(Object& o, BodyType type = BodyType::Dynamic) { return o.addComponent<Rigidbody2D>(type); }
    int count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }

    World world;
    Physics& physics = Physics::of(world);
    std::vector<std::string> log;
};

}  // namespace fb::test
