/*
 * Plays the opening story as a timed routine that fades the pictures in, then hands over to the
 * tutorial level. The routine's end and the skip button both lead to StartFirstLevel(), which lets
 * only the first call through. The builder lays the six pictures out in two rows of three, in the
 * order the routine shows them.
 */
#include "menu/intro/IntroStory.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "core/util/MenuWidgets.h"
#include "data/hero/HeroType.h"
#include "data/map/MapControl.h"
#include "menu/hub/CanvasMenu.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"

namespace fb {

void IntroStory::onStart() {
    for (const Ref<Object>& picture : listStory) {
        if (!picture) continue;
        // The routine fades towards 1, so the pictures have to start out transparent.
        if (auto* group = picture->getComponent<CanvasGroup>()) group->alpha = 0.0f;
    }
    if (btnClose) {
        btnClose->onClick.add([this] {
            if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
            // Stops the routine first, so no more pictures fade in while the level starts.
            stopRoutine("story");
            StartFirstLevel();
        });
        btnClose->object().setActive(false);
    }
    startRoutine("story", Story());
}

Routine IntroStory::Story() {
    for (size_t i = 0; i < listStory.size(); ++i) {
        co_await WaitSeconds{0.1f};
        if (Object* picture = listStory[i].get()) {
            if (auto* group = picture->getComponent<CanvasGroup>()) fadeTo(*group, 1.0f, time);
        }
        co_await WaitSeconds{1.0f};
        // Index 5 is the sixth picture; a shorter list would never reveal the skip button.
        if (i == 5 && btnClose) btnClose->object().setActive(true);
    }
    co_await WaitSeconds{2.0f};
    StartFirstLevel();
}

void IntroStory::StartFirstLevel() {
    // The counter rises on each call, and only the call that finds it at 0 goes on, so a skip and
    // the routine's end cannot both start the level.
    if (starts_++ > 0) return;
    if (btnClose) btnClose->interactable = false;
    // The tutorial level is played with the first hero.
    if (MapControl* map = MapControl::Ins()) map->heroType = HeroType::Player1;
    if (CanvasMenu* hub = CanvasMenu::Ins()) hub->StartGamePlay();
}

namespace {

// One picture of the story: a framed scene of game art with its caption, faded as a group.
Object& picture(Object& parent, int index, Vec2 centre, const char* background,
                std::initializer_list<std::pair<const char*, Vec2>> figures) {
    // Names and caption keys count from 1: index 0 becomes "Story1" with the text "@story.1".
    const Vec2 size{380, 290};
    UiImage& frame = uiImage(parent, "Story" + std::to_string(index + 1), centre, size, "panel_steel");
    Object& o = frame.object();
    o.addComponent<CanvasGroup>();
    uiImage(o, "Scene", {190, 120}, {350, 200}, background);
    // The figures stand in a row inside the scene (the widest, 90 units, stays inside its frame).
    float step = figures.size() > 1 ? 240.0f / static_cast<float>(figures.size() - 1) : 0.0f;
    float x = figures.size() > 1 ? 70.0f : 190.0f;
    for (const auto& [sprite, figureSize] : figures) {
        uiImage(o, sprite, {x, 150}, figureSize, sprite).raycastTarget = false;
        x += step;
    }
    Text& caption = uiText(o, "Caption", {190, 254}, {350, 72}, "@story." + std::to_string(index + 1), 24);
    caption.wrap = true;
    return o;
}

}  // namespace

IntroStory& buildIntroStory(Object& parent) {
    Object& root = uiFill(parent, "IntroStory");
    root.addComponent<UiImage>().color = {0.03f, 0.02f, 0.05f, 1};  // catches every press behind it
    IntroStory& story = root.addComponent<IntroStory>();
    const float xs[3] = {230, 640, 1050};
    const float ys[2] = {175, 490};
    // List order is playing order: the top row from left to right, then the bottom row.
    story.listStory = {
        &picture(root, 0, {xs[0], ys[0]}, "bg_ruins", {}),
        &picture(root, 1, {xs[1], ys[0]}, "bg_sky", {{"icon_boss1", {150, 150}}}),
        &picture(root, 2, {xs[2], ys[0]}, "bg_trees", {{"icon_enemy1", {90, 90}}, {"icon_enemy2", {90, 90}}, {"icon_enemy3", {90, 90}}}),
        &picture(root, 3, {xs[0], ys[1]}, "bg_mountains", {{"portrait_Player1", {150, 150}}}),
        &picture(root, 4, {xs[1], ys[1]}, "bg_sky",
                 {{"portrait_Player2", {70, 70}}, {"portrait_Player3", {70, 70}}, {"portrait_Player4", {70, 70}},
                  {"portrait_Player5", {70, 70}}}),
        &picture(root, 5, {xs[2], ys[1]}, "bg_mountains", {{"skill_Player1_0", {110, 110}}}),
    };
    story.btnClose = &uiButton(root, "BtnSkip", {1180, 682}, {170, 60}, "button_orange", "@story.skip", 30);
    root.setActive(false);
    return story;
}

}  // namespace fb
