/*
 * Walks a new player through the menu, one caption panel at a time, each accepted click showing
 * the next. Clicking through to the end hides the tour and sends the player on to the map's
 * upgrade pointer, with the tutorial still unfinished. Skipping instead marks the tutorial as
 * finished at once and leaves the map's buttons as they are.
 */
#include "menu/intro/IntroUI.h"

#include <string>

#include "core/save/PrefsKeys.h"
#include "core/util/MenuWidgets.h"
#include "menu/map/SelectLevel.h"
#include "platform/scene/Object.h"
#include "platform/store/Preferences.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

namespace {
// Accepts an empty reference, so a tour lacking some panel still runs.
void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void IntroUI::onStart() {
    if (btnClick) btnClick->onClick.add([this] { OnClick(); });
    indexClick = 0;
    show(fill, false);
    show(fill, true);
    canClick = true;
    showOnly(introHome);
    if (btnClose) btnClose->onClick.add([this] { OnClose(); });
}

void IntroUI::showOnly(const Ref<Object>& panel) {
    // One pass shows the given panel and hides the other four, so two captions are never up
    // together.
    for (const Ref<Object>* p : {&introHome, &introEquip, &introShop, &introGift, &introAchie}) show(*p, *p == panel);
}

void IntroUI::OnClick() {
    if (!canClick) return;
    // Ignores further clicks for 0.5 s, so a double tap moves on by one panel only.
    canClick = false;
    invoke(0.5f, [this] { canClick = true; });
    // onStart already shows the home panel, so the first click, index 0, brings up the equipment
    // one. The fifth click, index 4, ends the tour; later values do nothing.
    switch (indexClick++) {
        case 0: showOnly(introEquip); break;
        case 1: showOnly(introShop); break;
        case 2: showOnly(introGift); break;
        case 3: showOnly(introAchie); break;
        case 4:
            // IntroStart is not written on this path: the shop tour finishes the tutorial, and it
            // also brings back the shop button hidden here.
            object().setActive(false);
            if (SelectLevel* map = SelectLevel::Ins()) {
                show(map->introUpgradeShop, true);
                if (map->btnShop) map->btnShop->object().setActive(false);
                if (map->btnEquipment) map->btnEquipment->object().setActive(true);
            }
            break;
        default: break;
    }
}

void IntroUI::OnClose() {
    // The value 3 stands for a finished tutorial, the same one the shop tour writes at its end.
    Preferences::global().setInt(PrefsKeys::IntroStart, 3);
    object().setActive(false);
}

namespace {

// One panel of the tour: a caption bubble near what it talks about.
Object& tourPanel(Object& parent, const char* name, const char* key, Vec2 at) {
    UiImage& bubble = uiImage(parent, name, at, {640, 180}, "panel_parchment");
    // Lets presses on the bubble reach the catcher beneath it.
    bubble.raycastTarget = false;
    Text& t = uiText(bubble.object(), "Text", {320, 74}, {580, 112}, std::string("@") + key, 30, MenuColors::ink);
    t.outline = 0;
    t.shadowOffset = {};
    t.wrap = true;
    uiText(bubble.object(), "Next", {320, 152}, {320, 26}, "@tour.tapToContinue", 20, MenuColors::gold);
    return bubble.object();
}

}  // namespace

IntroUI& buildIntroUI(Object& parent) {
    Object& root = uiFill(parent, "IntroUI");
    IntroUI& tour = root.addComponent<IntroUI>();
    Object& fill = uiFill(root, "Fill");
    fill.addComponent<UiImage>().color = {0, 0, 0, 0.55f};
    tour.fill = &fill;
    // A clear catcher over the dimming: the whole screen steps the tour.
    Object& catcher = uiFill(root, "Click");
    catcher.addComponent<UiImage>().color = {0, 0, 0, 0};
    tour.btnClick = &catcher.addComponent<Button>();
    // The panels can share one position because only one shows at a time.
    tour.introHome = &tourPanel(root, "IntroHome", "tour.home", {640, 250});
    tour.introEquip = &tourPanel(root, "IntroEquip", "tour.equip", {640, 250});
    tour.introShop = &tourPanel(root, "IntroShop", "tour.shop", {640, 250});
    tour.introGift = &tourPanel(root, "IntroGift", "tour.gift", {640, 250});
    tour.introAchie = &tourPanel(root, "IntroAchie", "tour.achievements", {640, 250});
    // Bottom centre: clear of the map's buttons, which the dimming covers.
    tour.btnClose = &uiButton(root, "BtnCloseTour", {640, 615}, {170, 64}, "button_red", "@story.skip", 30);
    root.setActive(false);
    return tour;
}

}  // namespace fb
