// Sparkles for the menu's widgets: a small emitter drawn in the UI layer. Particles are
// born at the centre of the widget's rect, in screen units, so a moving emitter leaves a
// trail. It runs in real time (menus animate during pauses) and draws its own random
// numbers from a seed.
#pragma once
#include <vector>

#include "platform/base/Random.h"
#include "platform/ui/Graphic.h"

namespace fb {

class UiParticles : public Graphic {
public:
    bool emission = true;
    float rate = 30.0f;                  // particles per second while emitting
    float lifeMin = 0.4f, lifeMax = 1.0f;
    float speedMin = 15.0f, speedMax = 60.0f;  // screen units per second, any direction
    float sizeMin = 6.0f, sizeMax = 14.0f;
    float radius = 0.0f;                 // born within this distance of the centre
    Vec2 gravity = {0, -20};             // screen units per second² (negative rises)
    Color startColor = {1.0f, 0.9f, 0.5f, 1};
    Color endColor = {1.0f, 0.5f, 0.1f, 0};
    bool sparkle = true;                 // four-pointed stars (false: soft glows)

    UiParticles() { raycastTarget = false; }
    void seed(uint64_t s) { random_ = Random(s); }
    void clear() { particles_.clear(); }
    size_t count() const { return particles_.size(); }
    // Emits `n` particles at once.
    void burst(int n);

    void onUpdate() override;
    void draw(Painter& painter) override;

private:
    struct Spark {
        Vec2 pos, vel;
        float age = 0, life = 1, size = 8;
    };
    Vec2 origin() const;
    void spawn();

    Random random_{7};
    std::vector<Spark> particles_;
    float carry_ = 0.0f;  // fraction of a particle owed by the rate
};

}  // namespace fb
