// Kit 4's own pieces: the looks of its lances, spikes, dark blast and rain curtain, and
// the components that play its skills' parts (the phantom, the spike rows, the curtain's
// scrolling streaks).
#pragma once
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Drawable.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/World.h"

namespace fb {

// A lance of teal light pointing along +x (the rain).
class LanceSprite : public Drawable {
public:
    Color tint{0.3f, 1.0f, 0.9f, 1.0f};  // the glow's hue
    float length = 1.4f;                 // units

    void draw(Painter& painter) override;
};

// A stone spike with a teal crystal edge, base at the origin, pointing up.
class SpikeSprite : public Drawable {
public:
    float height = 1.6f;  // units
    float width = 0.5f;   // at the base

    void draw(Painter& painter) override;
};

// The dark blast: a ring of teal-black shadow bursting out of the ground.
class SpearBlast : public Drawable {
public:
    float duration = 0.5f;  // seconds from burst to gone
    float radius = 1.5f;    // final ring radius

    void onActivated() override { age_ = 0; }
    void onUpdate() override;
    void draw(Painter& painter) override;

private:
    float age_ = 0;
};

// The phantom: a ghost of the lancer that plays one strike (`nameAni`) and goes back to
// the pool when it completes; each of its animation events sounds the strike.
class Player4Skill1 : public Component {
public:
    std::string nameAni = "phantom";  // the strike
    std::string eventAni = "start";   // the event that sounds it (every event does)
    Color tint{0.55f, 1.0f, 0.95f, 0.7f};  // the ghost's colour

    // Wears `skin` (the hero's weapon skin; none: as set up), back at the setup pose, and
    // plays the strike once.
    void Show(const std::string& skin);
    int eventsHeard() const { return events_; }

    void onStart() override;
    void onDeactivated() override;

private:
    SkeletonAnimation* figure();
    Ref<SkeletonAnimation> figure_;
    bool listening_ = false;
    int events_ = 0;
};

// The spike rows: each time the row is spawned, the spikes of both lists rise one after
// another out of the ground, stand a second, crumble one after another, and the row goes
// back to the pool (the first list to finish ends both).
class Player4Skill2 : public Component {
public:
    float timePadding = 0.2f;   // seconds between two spikes rising
    float posYStart = -1.7f;    // a spike's local y under the ground
    float posYTarget = 0.04f;   // and standing
    float groundUpRaise = 3.73f;  // the rising dust bursts this far above the spike
    std::vector<Ref<Object>> listObj, listObj2;  // the two rows of spikes
    const Template* effectDestroy = nullptr;  // where a spike crumbles
    const Template* groundUp = nullptr;       // dust where a spike breaks out

    bool finished() const { return finished_; }

    void onActivated() override;
    void onDeactivated() override;

private:
    Routine Row(std::vector<Ref<Object>>* list);
    bool finished_ = false;
};

// The rain's curtain: bands of red streaks, each scrolling down (or up, for a negative
// speed) by 5 of its lengths over |speed[i]| seconds, over and over while shown.
class Player4Skill4Scroll : public Drawable {
public:
    std::vector<float> speed{0.6f, -0.9f, 0.45f};  // seconds per scroll, one per band
    Vec2 size{9.0f, 7.0f};                          // the curtain, centred above the origin
    Color color{1.0f, 0.25f, 0.2f, 0.5f};

    float offset(size_t i) const { return i < offsets_.size() ? offsets_[i] : 0; }

    void onActivated() override;
    void onDeactivated() override;
    void draw(Painter& painter) override;

private:
    void Scroll(size_t i);
    std::vector<float> offsets_;
    std::vector<TweenHandle> tweens_;
};

}  // namespace fb
