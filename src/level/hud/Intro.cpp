/*
 * Steps the player through the control hints and then counts down to the fight. A start routine
 * waits, then opens the tour; from there each accepted tap raises indexClick, which picks the next
 * panel. canClick gates the taps, both during the opening wait and between steps. The builder
 * creates the overlay with its panels and hands their references to the component.
 */
#include "level/hud/Intro.h"

#include <string>

#include "core/flow/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/MenuWidgets.h"
#include "platform/scene/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

namespace {

void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}

// The countdown lives on the GameManager, so it goes on whatever happens to the overlay.
Routine Countdown(Ref<Object> overlay, Ref<Text> count) {
    if (count) count->object().setActive(true);
    for (const char* n : {"3", "2", "1"}) {
        // The references are tested again after each wait, since the overlay can be destroyed
        // while the countdown runs.
        if (count) count->text = n;
        co_await WaitSeconds{1.0f};
    }
    if (overlay) overlay->setActive(false);
}

}  // namespace

void Intro::onStart() {
    if (btnClick) btnClick->onClick.add([this] { OnClick(); });
    startRoutine("begin", Begin());
}

Routine Intro::Begin() {
    // Resets the tour and hides every piece first. canClick is still false during the wait, so
    // early taps on the catcher do nothing.
    indexClick = 0;
    show(fill, false);
    if (txtCount) txtCount->object().setActive(false);
    showOnly({});
    co_await WaitSeconds{5.0f};
    show(fill, true);
    canClick = true;
    showOnly(introMove1);
}

void Intro::showOnly(const Ref<Object>& panel) {
    // An empty reference matches no panel, so showOnly({}) hides all five.
    for (const Ref<Object>* p : {&introMove1, &introMove2, &introAtk, &introDash, &introSkill})
        show(*p, panel && *p == panel);
}

void Intro::OnClick() {
    if (!canClick) return;
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
    canClick = false;
    // Reopens the gate after a second, even once the tour is over.
    invoke(1.0f, [this] { canClick = true; });
    // Counts up on every accepted tap. The first hint is already showing, so tap 0 brings the
    // second; taps during the countdown reach the default case and only play the click.
    switch (indexClick++) {
        case 0: showOnly(introMove2); break;
        case 1: showOnly(introAtk); break;
        case 2: showOnly(introDash); break;
        case 3: showOnly(introSkill); break;
        case 4:
            showOnly({});
            show(fill, false);
            // The overlay stays active through the countdown because the count text is its child.
            // With no GameManager to run the routine, it is hidden at once.
            if (GameManager* gm = GameManager::Ins())
                gm->startRoutine("introCountdown", Countdown(Ref<Object>(&object()), txtCount));
            else
                object().setActive(false);
            break;
        default: break;
    }
}

namespace {

// One hint: a bubble with its text, pointing (an arrow) at the control it is about.
Object& hint(Object& parent, const char* name, const char* key, Vec2 at, Vec2 arrow) {
    // The node covers the whole 1280×720 canvas, so the bubble and arrow positions can be given as
    // canvas coordinates. The text is placed inside the bubble instead: (260, 60) is the middle of
    // its 520×120 box.
    Object& o = uiNode(parent, name, {640, 360}, {1280, 720});
    UiImage& bubble = uiImage(o, "Bubble", at, {520, 120}, "panel_parchment");
    // Lets a tap on the bubble reach the catcher behind it.
    bubble.raycastTarget = false;
    Text& t = uiText(bubble.object(), "Text", {260, 60}, {470, 92}, std::string("@") + key, 30, MenuColors::ink);
    t.outline = 0;
    t.shadowOffset = {};
    t.wrap = true;
    uiText(o, "Arrow", arrow, {80, 80}, "\u25BC", 64, MenuColors::gold);
    return o;
}

}  // namespace

Intro& buildIntro(Object& canvas) {
    Object& root = uiFill(canvas, "Intro");
    Intro& intro = root.addComponent<Intro>();
    Object& fill = uiFill(root, "Fill");
    fill.addComponent<UiImage>().color = {0, 0, 0, 0.45f};
    intro.fill = &fill;
    // A clear catcher over the dimming: the whole screen steps the tour.
    Object& catcher = uiFill(root, "Click");
    catcher.addComponent<UiImage>().color = {0, 0, 0, 0};
    intro.btnClick = &catcher.addComponent<Button>();
    // The arrows point at the on-screen controls (level/scene/ControlPanel.cpp).
    intro.introMove1 = &hint(root, "IntroMove1", "tutorial.move1", {380, 400}, {110, 520});
    intro.introMove2 = &hint(root, "IntroMove2", "tutorial.move2", {380, 400}, {265, 520});
    intro.introAtk = &hint(root, "IntroAtk", "tutorial.attack", {880, 330}, {1155, 505});
    intro.introDash = &hint(root, "IntroDash", "tutorial.dash", {880, 330}, {1205, 375});
    intro.introSkill = &hint(root, "IntroSkill", "tutorial.skill", {700, 260}, {995, 365});
    // Below the level's "GO >>" notice, which shows at the same time.
    Text& count = uiText(root, "TxtCount", {640, 375}, {300, 170}, "3", 140, MenuColors::gold);
    intro.txtCount = &count;
    root.setActive(false);
    return intro;
}

}  // namespace fb
