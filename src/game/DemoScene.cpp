/*
 * Builds a showcase scene in code: a scrolling backdrop, two fighters that run through their
 * moves, and a panel with a moving health bar and two buttons. One function creates all the
 * objects, and after that the components keep the scene going through draw, update, animation and
 * timer callbacks. World time drives both the backdrop and the bar, so neither stores any
 * progress. The fighters' object names are shared between the code that creates them and the
 * button that changes their skins.
 */
#include "game/DemoScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/art/GameArt.h"
#include "core/art/ParticlePresets.h"
#include "core/flow/GameManager.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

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
        // Later layers are drawn over earlier ones, and are lower and faster. For a view 10 high
        // the heights are 5.5, 4.5 and 3.5, and the speeds are 0.3, 0.7 and 1.1 units a second,
        // which gives the impression of depth.
        for (int i = 0; i < 3; ++i) {
            p.setOrder(1 + i);
            float h = view.h * (0.55f - 0.1f * i);
            float w = h * 2.0f;
            float drift = static_cast<float>(world().time().time) * (0.3f + 0.4f * i);
            // fmod keeps the shift below one tile width, so the first tile begins at or just left
            // of the view and the loop fills the rest. With w = 9 and a drift of 14, the row
            // starts 5 units left of the edge.
            float x0 = view.x - std::fmod(drift, w);
            for (float x = x0; x < view.x + view.w; x += w) Sprites::draw(layers[i], p, {x, kGroundY - 0.3f, w, h});
        }
        p.setLayer("Land");
        // Rounding down starts the row at or before the left edge, so no gap shows there.
        for (float x = std::floor(view.x); x < view.x + view.w; x += 2.0f)
            Sprites::draw("ground_tile", p, {x, view.y, 2.0f, kGroundY - view.y});
    }
    // The ground line shared by the layers, the ground tiles and the fighters' positions.
    static constexpr float kGroundY = -3.5f;
};

// Walks a fighter through its moves, one after another, forever.
class MoveCycle : public Component {
public:
    // Played in this order. "jump_air" is not listed because it is started when "jump" ends.
    std::vector<std::string> moves = {"idle", "run", "attack1", "attack2", "attack3", "jump", "hit"};
    size_t next = 0;

    // Reads startAt here because addFighter sets it after the component has been added. Without a
    // loaded skeleton nothing is started and the object stays idle.
    void onStart() override {
        auto* fig = object().getComponent<SkeletonAnimation>();
        if (!fig || !fig->loaded()) return;
        fig->listen(*this, AnimationEventType::Complete, [this, fig](const AnimationNotification& n) {
            // A looping animation also reports Complete at the end of a lap; reacting to that
            // would move on before its timer does.
            if (!n.entry || n.entry->loop()) return;  // idle and run end by time instead
            // The jump has two parts. When "jump" completes, "jump_air" follows, and its own
            // completion then falls through to playNext.
            if (n.entry->animationName() == "jump") {
                fig->setAnimation(0, "jump_air", false, 0.1f);
                return;
            }
            playNext(*fig);
        });
        fig->listen(*this, AnimationEventType::Event, [this, fig](const AnimationNotification& n) {
            // This is an event inside an animation, not the move of the same name in the list. It
            // marks the moment for the flash and for a burst from the child particle system.
            if (n.event.name != "hit") return;
            fig->effects().flash({1, 1, 1, 1}, 0.08f);
            if (auto* sparks = object().getComponentInChildren<ParticleSystem>()) sparks->emit(24);
        });
        next = startAt;
        playNext(*fig);
    }
    size_t startAt = 0;

private:
    void playNext(SkeletonAnimation& fig) {
        // The index keeps growing and the modulo wraps it. Starting at 2 the order is attack1,
        // attack2, attack3, jump, hit, and then 7 % 7 = 0 brings back idle.
        const std::string& name = moves[next % moves.size()];
        ++next;
        bool loops = name == "idle" || name == "run";
        fig.setAnimation(0, name, loops, 0.12f);
        // Each move has one way to end: a timer of 1.6 s for the loops, Complete for the others.
        // Using both for one move would skip ahead in the list.
        if (loops) invoke(1.6f, [this, &fig] { playNext(fig); });
    }
};

void addFighter(World& w, Vec2 at, bool facingLeft, const char* skin, size_t firstMove) {
    // The Skins button finds fighters by this name. It keeps the skin given at creation, even
    // after the outfit has been swapped.
    Object& o = w.createObject(std::string("Fighter ") + skin);
    o.transform().setPosition(at);
    o.transform().setFlipped(facingLeft);
    o.transform().setLocalScale({1.6f, 1.6f});
    auto& fig = o.addComponent<SkeletonAnimation>();
    fig.load("skeletons/swordsman", skin);
    o.addComponent<MoveCycle>().startAt = firstMove;
    // Sparks where the blade lands, in front of the fighter.
    Object& hit = w.createObject("Sparks", &o);
    hit.transform().setLocalPosition({0.9f, 1.0f});
    hit.addComponent<ParticleSystem>(particles::sparks());
}

// The widget panel: a title, a health bar that drains and refills, and two buttons.
class PanelBar : public Component {
public:
    Ref<UiImage> bar;
    Ref<Text> value;
    void onUpdate() override {
        float t = static_cast<float>(world().time().time);
        // Swings between 1.0 and 0.1, with a full cycle in about 7.9 s (2 pi / 0.8). At t = 0 the
        // bar is full and the text reads 1000.
        float hp = 0.55f + 0.45f * std::cos(t * 0.8f);
        if (UiImage* b = bar.get()) b->fillAmount = hp;
        if (Text* v = value.get()) v->text = "HP <color=#ffe680ff>" + std::to_string(int(hp * 1000)) + "</color> / 1000";
    }
};

// Anchor and pivot both sit at the {0, 0} corner, so `pos` is the distance from the parent's
// corner to the same corner of the box. Positions in addPanel are therefore relative to each box's
// parent.
Object& uiBox(World& w, const char* name, Object& parent, Vec2 pos, Vec2 size) {
    Object& o = createUiObject(w, name, &parent);
    auto* rt = o.getComponent<RectTransform>();
    rt->setAnchor({0, 0});
    rt->pivot = {0, 0};
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return o;
}

Text& uiText(World& w, Object& parent, const char* text, float size, Vec2 pos, Vec2 box) {
    Object& o = uiBox(w, "Text", parent, pos, box);
    auto& t = o.addComponent<Text>();
    t.text = text;
    t.fontSize = size;
    return t;
}

void addPanel(World& w) {
    Object& canvasObject = w.createObject("Canvas");
    canvasObject.addComponent<Canvas>();
    canvasObject.addComponent<RectTransform>();
    Object& panel = uiBox(w, "Panel", canvasObject, {800, 70}, {440, 420});
    panel.addComponent<UiImage>().sprite = "panel_steel";
    Object& ribbon = uiBox(w, "Ribbon", panel, {40, -26}, {360, 70});
    ribbon.addComponent<UiImage>().sprite = "ribbon_title";
    uiText(w, ribbon, "SWORDSMAN", 34, {0, 8}, {360, 50}).bold = true;

    uiText(w, panel, "Two skins, one skeleton:\nidle, run, a three-step combo,\njump and hit.", 22, {36, 70}, {380, 90});
    Object& barBack = uiBox(w, "BarBack", panel, {36, 180}, {368, 34});
    barBack.addComponent<UiImage>().color = {0.08f, 0.06f, 0.1f, 0.9f};
    // Leaves a 3-unit border inside the back: 368 - 6 = 362 wide and 34 - 6 = 28 high.
    Object& barFill = uiBox(w, "BarFill", barBack, {3, 3}, {362, 28});
    auto& fill = barFill.addComponent<UiImage>();
    fill.color = {0.85f, 0.15f, 0.2f, 1};
    fill.fill = FillMethod::Horizontal;
    Text& hpText = uiText(w, panel, "", 22, {36, 220}, {368, 34});
    // The bar and the text have to exist before this point, as the driver is given references to
    // them. The text starts empty and is filled by the driver's update.
    auto& driver = panel.addComponent<PanelBar>();
    driver.bar = Ref<UiImage>(&fill);
    driver.value = Ref<Text>(&hpText);

    const char* labels[] = {"PLAY", "SKINS"};
    const char* skins[] = {"button_green", "button_blue"};
    Button* buttons[2] = {};
    for (int i = 0; i < 2; ++i) {
        // The step of 196 is the button width of 176 plus a gap of 20, which puts the buttons at x
        // = 36 and 232.
        Object& b = uiBox(w, labels[i], panel, {36.0f + i * 196.0f, 290}, {176, 84});
        b.addComponent<UiImage>().sprite = skins[i];
        buttons[i] = &b.addComponent<Button>();
        uiText(w, b, labels[i], 30, {0, 18}, {176, 44}).bold = true;
    }
    // Play leaves the showcase for the game itself; Skins swaps the fighters' outfits.
    buttons[0]->onClick.add([&w] { w.loadSceneAsync(kSceneSplash); });
    buttons[1]->onClick.add([&w] {
        for (const char* name : {"Fighter default", "Fighter crimson"}) {
            Object* o = w.find(name);
            auto* fig = o ? o->getComponent<SkeletonAnimation>() : nullptr;
            if (!fig || !fig->skeleton()) continue;
            // Each fighter switches according to the skin it wears now, so the pair, which starts
            // out different, trades outfits on every click.
            bool crimson = fig->skeleton()->skin().name == "crimson";
            fig->skeleton()->setSkin(crimson ? "default" : "crimson");
        }
    });
}

}  // namespace

// The second fighter is flipped to face the first, 4 units away. They start at moves 0 and 2, so
// they don't act in unison.
void buildDemoScene(World& w) {
    w.createObject("Stage").addComponent<DemoStage>();
    addFighter(w, {-5.5f, DemoStage::kGroundY}, false, "default", 0);
    addFighter(w, {-1.5f, DemoStage::kGroundY}, true, "crimson", 2);
    addPanel(w);
}

}  // namespace fb
