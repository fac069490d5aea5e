/*
 * Draws a banner with the latest reason while the global SaveFailures reports a failure. The state
 * is read again at each draw and nothing is stored here, so the banner goes away once that report
 * clears.
 */
#include "game/SaveNotice.h"

#include "platform/scene/World.h"
#include "platform/store/SaveFailures.h"

namespace fb {

bool SaveNotice::shown() { return SaveFailures::global().failing(); }

void SaveNotice::draw(Painter& p) {
    if (!shown()) return;
    p.setSpace(Space::Screen);
    p.setLayer("UI");
    p.setOrder(1 << 20);  // above every screen and the loading overlay
    const Rect box{290, 108, 700, 70};  // below the top row of every screen
    p.fillRoundRect(box, 12, Paint::solid({0.42f, 0.05f, 0.06f, 0.92f}));
    p.strokeRoundRect(box, 12, 3, Paint::solid({1.0f, 0.78f, 0.3f, 1}));

    TextStyle title = TextStyle::label(26, {1, 0.92f, 0.7f, 1});
    title.align = Align::Center;
    // 640 is the middle of the box: 290 + 700 / 2.
    p.text(kTitle, {640, 114}, title);
    TextStyle why = TextStyle::label(15, {1, 1, 1, 1});
    why.align = Align::Center;
    why.rich = false;
    std::string reason = SaveFailures::global().lastReason();
    // Keeps the reason within 88 characters: one of 100 is cut to 85 plus three dots.
    if (reason.size() > 88) reason = reason.substr(0, 85) + "...";
    p.text(reason, {640, 150}, why);
}

void createSaveNotice(World& world) {
    Object& o = world.createObject("SaveNotice");
    o.addComponent<SaveNotice>();
    o.keepAcrossLoads();
}

}  // namespace fb
