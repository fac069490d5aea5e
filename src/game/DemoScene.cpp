#include "game/DemoScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/draw/sprites/Sprites.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/World.h"

namespace fb {

namespace {

// The stage: sky, three parallax layers and the ground, in world space.
class DemoStage : public Drawable {
public:
    void draw(Painter& p) override {
        const Camera2D& cam = p.camera();
        Rect view = cam.visibleWorld();
        p.setSpace(Space::World);
        p.setLayer("Background");
        p.setOrder(0);
        Sprites::draw("bg_sky", p, view);
        const char* layers[] = {"bg_mountains", "bg_trees", "bg_ruins"};
        for (int i = 0; i < 3; ++i) {
            p.setOrder(1 + i);
            float h = view.h * (0.55f - 0.1f * i);
            float w = h * 2.0f;
            float drift = static_cast<float>(world().time().time) * (0.3f + 0.4f * i);
            float x0 = view.x - std::fmod(drift, w);
            for (float x = x0; x < view.x + view.w; x += w) Sprites::draw(layers[i], p, {x, kGroundY - 0.3f, w, h});
        }
        p.setLayer("Land");
        for (float x = std::floor(view.x); x < view.x + view.w; x += 2.0f)
            Sprites::draw("ground_tile", p, {x, view.y, 2.0f, kGroundY - view.y});
    }
    static constexpr float kGroundY = -3.5f;
};

// Walks a fighter through its moves, one after another, forever.
class MoveCycle : public Component {
public:
    std::vector<std::string> moves = {"idle", "run", "attack1", "attack2", "attack3", "jump", "hit"};
    size_t next = 0;

    void onStart() override {
        auto* fig = object().getComponent<SkeletonAnimation>();
        if (!fig || !fig->loaded()) return;
        fig->listen(*this, AnimationEventType::Complete, [this, fig](const AnimationNotification& n) {
            if (!n.entry || n.entry->loop()) return;  // idle and run end by time instead
            if (n.entry->animationName() == "jump") {
                fig->setAnimation(0, "jump_air", false, 0.1f);
                return;
            }
            playNext(*fig);
        });
        fig->listen(*this, AnimationEventType::Event, [this, fig](const AnimationNotification& n) {
            if (n.event.name == "hit") fig->effects().flash({1, 1, 1, 1}, 0.08f);
        });
        next = startAt;
        playNext(*fig);
    }
    size_t startAt = 0;

private:
    void playNext(SkeletonAnimation& fig) {
        const std::string& name = moves[next % moves.size()];
        ++next;
        bool loops = name == "idle" || name == "run";
        fig.setAnimation(0, name, loops, 0.12f);
        if (loops) invoke(1.6f, [this, &fig] { playNext(fig); });
    }
};

void addFighter(World& w, Vec2 at, bool facingLeft, const char* skin, size_t firstMove) {
    Object& o = w.createObject(std::string("Fighter ") + skin);
    o.transform().setPosition(at);
    o.transform().setFlipped(facingLeft);
    o.transform().setLocalScale({1.6f, 1.6f});
    auto& fig = o.addComponent<SkeletonAnimation>();
    fig.load("skeletons/swordsman", skin);
    o.addComponent<MoveCycle>().startAt = firstMove;
}

}  // namespace

void buildDemoScene(World& w) {
    w.createObject("Stage").addComponent<DemoStage>();
    addFighter(w, {-5.5f, DemoStage::kGroundY}, false, "default", 0);
    addFighter(w, {-1.5f, DemoStage::kGroundY}, true, "crimson", 2);
}

}  // namespace fb
