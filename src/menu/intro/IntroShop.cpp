/*
 * Steps through the shop tour's panels, one per accepted click, and tells the shop through onShow
 * which panel is up. The click after the last panel hides the tour, records the tutorial as
 * finished and puts the map's shop button and upgrade pointer in their normal state. The builder
 * creates the panels over a full-screen catcher that receives the clicks.
 */
#include "menu/intro/IntroShop.h"

#include <algorithm>
#include <string>

#include "core/save/PrefsKeys.h"
#include "core/sound/SoundManager.h"
#include "core/util/MenuWidgets.h"
#include "menu/hub/CanvasMenu.h"
#include "menu/map/SelectLevel.h"
#include "platform/base/Assert.h"
#include "platform/scene/Object.h"
#include "platform/store/Preferences.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

void IntroShop::onStart() {
    if (btnClick) btnClick->onClick.add([this] { OnClick(); });
    indexClick = 0;
    canClick = true;
    started_ = true;
    showPanel(0);
}

// Keeps indexClick, so a tour interrupted at its third panel resumes there.
void IntroShop::ShowCurrent() {
    if (started_) showPanel(indexClick);  // before its start, onStart shows the first
}

void IntroShop::showPanel(int shown) {
    for (size_t i = 0; i < introTab.size(); ++i)
        if (introTab[i]) introTab[i]->setActive(static_cast<int>(i) == shown);
    // The range check keeps the callback from receiving an index with no panel, as in a tour
    // without any.
    if (onShow && shown < static_cast<int>(introTab.size())) onShow(shown);
}

void IntroShop::OnClick() {
    if (!canClick) return;
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
    // Locks out further clicks for 1 s, so a quick double tap cannot skip a panel unread.
    canClick = false;
    invoke(1.0f, [this] { canClick = true; });
    ++indexClick;
    // With three panels, the third accepted click brings the index to 3 and ends the tour.
    if (indexClick >= static_cast<int>(introTab.size())) {
        object().setActive(false);
        Preferences::global().setInt(PrefsKeys::IntroStart, 3);
        // The tutorial is over: the map gets its shop button back (the menu tour hid it)
        // and drops the upgrade pointer.
        if (SelectLevel* map = SelectLevel::Ins()) {
            if (CanvasMenu* hub = CanvasMenu::Ins(); hub && map->btnShop) showIfSet(map->btnShop->object(), hub->shopUI);
            if (map->introUpgradeShop) map->introUpgradeShop->setActive(false);
        }
        return;
    }
    showPanel(indexClick);
}

IntroShop& buildIntroShop(Object& parent, const std::vector<const char*>& tabTextKeys, const std::vector<float>& pointAtX) {
    FB_ASSERT(pointAtX.empty() || pointAtX.size() == tabTextKeys.size(), "one x per panel");
    Object& root = uiFill(parent, "IntroShopTour");
    IntroShop& tour = root.addComponent<IntroShop>();
    Object& fill = uiFill(root, "Fill");
    fill.addComponent<UiImage>().color = {0, 0, 0, 0.45f};
    // A clear catcher over the dimming: the whole screen steps the tour.
    Object& catcher = uiFill(root, "Click");
    catcher.addComponent<UiImage>().color = {0, 0, 0, 0};
    tour.btnClick = &catcher.addComponent<Button>();
    for (size_t i = 0; i < tabTextKeys.size(); ++i) {
        // A panel: the bubble, and above it (when it points) a pointer up at its tab.
        const bool pointing = !pointAtX.empty();
        // Keeps the 620-wide panel on screen: its edges stay between 20 and 1260.
        const float x = pointing ? std::clamp(pointAtX[i], 330.0f, 950.0f) : 640.0f;
        const float pointerHeight = pointing ? 44.0f : 0.0f;
        Object& panel = uiNode(root, "TourTab" + std::to_string(i + 1), {x, pointing ? 272.0f : 590.0f},
                               {620, 160 + pointerHeight});
        // Undoes the clamp for the pointer: a tab at 200 puts the panel at 330 and the pointer at
        // 200 - 330 + 310 = 180 inside it, which is screen x 200 again.
        if (pointing) uiText(panel, "Pointer", {pointAtX[i] - x + 310, 22}, {60, 44}, "\u25B2", 40, MenuColors::gold);
        UiImage& bubble = uiImage(panel, "Bubble", {310, pointerHeight + 80}, {620, 160}, "panel_parchment");
        // The bubble lies over the catcher and must let presses through to it.
        bubble.raycastTarget = false;
        Text& t = uiText(bubble.object(), "Text", {310, 62}, {560, 104}, std::string("@") + tabTextKeys[i], 28, MenuColors::ink);
        t.outline = 0;
        t.shadowOffset = {};
        t.wrap = true;
        uiText(bubble.object(), "Next", {310, 138}, {320, 24}, "@tour.tapToContinue", 20, MenuColors::gold);
        tour.introTab.emplace_back(&panel);
    }
    root.setActive(false);
    return tour;
}

}  // namespace fb
