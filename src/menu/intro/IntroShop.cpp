#include "menu/intro/IntroShop.h"

#include <string>

#include "core/save/PrefsKeys.h"
#include "core/sound/SoundManager.h"
#include "core/util/MenuWidgets.h"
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
    for (size_t i = 0; i < introTab.size(); ++i)
        if (introTab[i]) introTab[i]->setActive(i == 0);
}

void IntroShop::OnClick() {
    if (!canClick) return;
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
    canClick = false;
    invoke(1.0f, [this] { canClick = true; });
    ++indexClick;
    if (indexClick >= static_cast<int>(introTab.size())) {
        object().setActive(false);
        Preferences::global().setInt(PrefsKeys::IntroStart, 3);
        return;
    }
    for (size_t i = 0; i < introTab.size(); ++i)
        if (introTab[i]) introTab[i]->setActive(static_cast<int>(i) == indexClick);
}

IntroShop& buildIntroShop(Object& parent, const std::vector<const char*>& tabTextKeys) {
    Object& root = uiFill(parent, "IntroShopTour");
    IntroShop& tour = root.addComponent<IntroShop>();
    Object& fill = uiFill(root, "Fill");
    fill.addComponent<UiImage>().color = {0, 0, 0, 0.45f};
    // A clear catcher over the dimming: the whole screen steps the tour.
    Object& catcher = uiFill(root, "Click");
    catcher.addComponent<UiImage>().color = {0, 0, 0, 0};
    tour.btnClick = &catcher.addComponent<Button>();
    for (size_t i = 0; i < tabTextKeys.size(); ++i) {
        UiImage& bubble = uiImage(root, "Tab" + std::to_string(i + 1), {640, 600}, {620, 140}, "panel_parchment");
        bubble.raycastTarget = false;
        Text& t = uiText(bubble.object(), "Text", {310, 70}, {560, 110}, std::string("@") + tabTextKeys[i], 28, MenuColors::ink);
        t.outline = 0;
        t.shadowOffset = {};
        t.wrap = true;
        tour.introTab.emplace_back(&bubble.object());
    }
    root.setActive(false);
    return tour;
}

}  // namespace fb
